// The computer's clock on Windows, read as a file time and converted here:
// the C runtime's clock_gettime wraps the years before 1970.
#include <windows.h>

#include <cstdint>

#include "time/utc_clock.h"

namespace quivendel {

Instant SystemClock::Now() const {
  FILETIME now{};
  GetSystemTimePreciseAsFileTime(&now);
  ULARGE_INTEGER ticks{};
  ticks.LowPart = now.dwLowDateTime;
  ticks.HighPart = now.dwHighDateTime;
  // Windows keeps its clock from 1601 on; wine hands on an earlier host
  // clock as a count with the top bit set, that is a negative one.
  return InstantOfFileTime(static_cast<std::int64_t>(ticks.QuadPart));
}

}  // namespace quivendel
