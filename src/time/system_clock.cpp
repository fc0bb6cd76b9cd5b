// The computer's clock on a POSIX system.
#include <ctime>

#include "time/utc_clock.h"

namespace quivendel {

Instant SystemClock::Now() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return InstantOfTimespec(now.tv_sec, now.tv_nsec);
}

}  // namespace quivendel
