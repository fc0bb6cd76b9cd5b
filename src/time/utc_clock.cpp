/*
 * Reads the system's real-time clock and rounds it down to a whole-millisecond Instant.
 */
#include "time/utc_clock.h"

#include <ctime>

namespace quivendel {

static_assert(sizeof(Instant::rep) == 8, "an instant is a 64-bit count of milliseconds");

Instant SystemClock::Now() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // With tv_sec -1 and tv_nsec 999500000 the sum is -500000 ns, which floors to -1 ms.
  const auto sinceEpoch = std::chrono::seconds{now.tv_sec} + std::chrono::nanoseconds{now.tv_nsec};
  // Whole milliseconds, also for instants before 1970.
  return Instant{std::chrono::floor<std::chrono::milliseconds>(sinceEpoch)};
}

}  // namespace quivendel
