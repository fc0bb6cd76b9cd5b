// Setting the process's TZ variable for a test, on Linux and under the
// Windows C runtime alike.
#pragma once

#include <cstdlib>
#include <ctime>

namespace quivendel::testing_support {

// The zone variable as the C runtime reads it; nullptr removes it.
inline void SetZoneVariable(const char* tz) {
#if defined(_WIN32)
  _putenv_s("TZ", tz != nullptr ? tz : "");
  _tzset();
#else
  if (tz != nullptr) {
    setenv("TZ", tz, 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
#endif
}

}  // namespace quivendel::testing_support
