// Ways a computer's clock misbehaves: it steps back, jumps a day, runs over
// midnight, over the changes of summer time and over the midnights before
// them, and crosses into 1980, the first year with summer time.
#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>

#include "support/utc_day.h"
#include "time/utc_clock.h"

namespace quivendel::robustness {

using namespace std::chrono_literals;
using std::chrono::sys_days;

// One fault: the clock shows Before, then jumps to After, both UTC. The
// summer-time columns are the rule's answer for each instant, checked by
// hand; the comments give the Central European wall clock.
struct ClockFault {
  const char* Name;
  Instant Before;
  bool SummerBefore;
  Instant After;
  bool SummerAfter;
};

inline const ClockFault kFaults[] = {
    // 12:00 to 11:00 MESZ.
    {"StepBackAnHour", Day(2024, 6, 15) + 10h, true, Day(2024, 6, 15) + 9h, true},
    // 16 January 00:00 to 15 January 23:00 MEZ.
    {"StepBackOverMidnight", Day(2024, 1, 15) + 23h, false, Day(2024, 1, 15) + 22h, false},
    {"JumpADayForward", Day(2024, 5, 1) + 8h, true, Day(2024, 5, 2) + 8h, true},
    {"JumpADayBack", Day(2024, 3, 31) + 8h, true, Day(2024, 3, 30) + 8h, false},
    // 23:59:59.999 on New Year's Eve to 00:00 MEZ.
    {"OverMidnightNewYear", Day(2024, 12, 31) + 23h - 1ms, false, Day(2024, 12, 31) + 23h, false},
    // 00:59:59.999 to 01:00 MEZ, when world time passes midnight.
    {"WinterMidnightWorldTimeWraps", Day(2024, 1, 15) - 1ms, false, Day(2024, 1, 15), false},
    // 00:00 on the Sunday summer time begins is still winter time.
    {"MidnightBeforeSpring", Day(2024, 3, 30) + 23h - 1ms, false, Day(2024, 3, 30) + 23h, false},
    // 01:59:59.999 MEZ to 03:00 MESZ.
    {"SpringChange", Day(2024, 3, 31) + 1h - 1ms, false, Day(2024, 3, 31) + 1h, true},
    // Saturday 23:00 MEZ to Sunday 03:00 MESZ.
    {"OverSpringChange2025", Day(2025, 3, 29) + 22h, false, Day(2025, 3, 30) + 1h, true},
    // 00:00 on the Sunday summer time ends is still summer time.
    {"MidnightBeforeAutumn", Day(2024, 10, 26) + 22h - 1ms, true, Day(2024, 10, 26) + 22h, true},
    // 02:59:59.999 MESZ back to 02:00 MEZ.
    {"AutumnChange", Day(2024, 10, 27) + 1h - 1ms, true, Day(2024, 10, 27) + 1h, false},
    // Saturday 23:00 MESZ to Sunday 03:00 MEZ.
    {"OverAutumnChange2025", Day(2025, 10, 25) + 21h, true, Day(2025, 10, 26) + 2h, false},
    // 1981 to 1995 summer time ended on the last Sunday of September.
    {"AutumnChange1985", Day(1985, 9, 29) + 1h - 1ms, true, Day(1985, 9, 29) + 1h, false},
    {"Into1980", Day(1979, 12, 31) + 23h - 1ms, false, Day(1979, 12, 31) + 23h, false},
    {"SummerOf1979HasNone", Day(1979, 7, 1) + 11h, false, Day(1980, 7, 1) + 10h, true},
    {"BackTo1979", Day(1979, 12, 31) + 23h, false, Day(1979, 12, 31) + 23h - 1ms, false},
};

inline void PrintTo(const ClockFault& fault, std::ostream* os) {
  *os << fault.Name;
}

// The millisecond of the day of a clock `hoursAhead` of UTC at the instant.
inline std::int32_t MillisecondOfDayAt(Instant instant, int hoursAhead) {
  constexpr std::int64_t kDay = 86'400'000;
  const std::int64_t ms = instant.time_since_epoch().count() + hoursAhead * 3'600'000LL;
  return static_cast<std::int32_t>((ms % kDay + kDay) % kDay);
}

}  // namespace quivendel::robustness
