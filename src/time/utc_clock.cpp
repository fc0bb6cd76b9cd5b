#include "time/utc_clock.h"

namespace quivendel {

static_assert(sizeof(Instant::rep) == 8, "an instant is a 64-bit count of milliseconds");

// Each part becomes milliseconds on its own: a count of nanoseconds since
// 1970 would leave 64 bits before 1678 and after 2262, while milliseconds
// hold every year from 1 to 9999 many times over.
Instant InstantOfTimespec(std::int64_t seconds, std::int64_t nanoseconds) {
  const std::chrono::milliseconds whole = std::chrono::seconds{seconds};
  return Instant{
      whole + std::chrono::floor<std::chrono::milliseconds>(std::chrono::nanoseconds{nanoseconds})};
}

Instant InstantOfFileTime(std::int64_t ticks) {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  constexpr std::chrono::sys_days kFileTimeEpoch =
      std::chrono::year{1601} / std::chrono::January / 1;
  // Milliseconds first, so that no count of ticks can leave 64 bits.
  return kFileTimeEpoch + std::chrono::floor<std::chrono::milliseconds>(Ticks{ticks});
}

}  // namespace quivendel
