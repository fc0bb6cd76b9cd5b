// Ways a computer's clock misbehaves: it steps back, jumps a day, runs over
// midnight and over the days summer time begins and ends, and crosses into
// 1980, the first year with summer time.
#pragma once

#include <cstdint>
#include <ostream>

#include "time/local_clock.h"

namespace quivendel::robustness {

constexpr std::int32_t kHour = 3'600'000;
constexpr std::int32_t kLastMillisecond = 86'399'999;

constexpr LocalMoment At(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t ms) {
  return {{year, month, day}, ms};
}

// One fault: the clock shows Before, then jumps to After. The summer-time
// columns are the calendar's answer for each date, checked by hand.
struct ClockFault {
  const char* Name;
  LocalMoment Before;
  bool SummerBefore;
  LocalMoment After;
  bool SummerAfter;
};

inline const ClockFault kFaults[] = {
    {"StepBackAnHour", At(2024, 6, 15, 12 * kHour), true, At(2024, 6, 15, 11 * kHour), true},
    {"StepBackOverMidnight", At(2024, 1, 16, 0), false, At(2024, 1, 15, 23 * kHour), false},
    {"JumpADayForward", At(2024, 5, 1, 10 * kHour), true, At(2024, 5, 2, 10 * kHour), true},
    {"JumpADayBack", At(2024, 3, 31, 10 * kHour), true, At(2024, 3, 30, 10 * kHour), false},
    {"OverMidnightNewYear", At(2024, 12, 31, kLastMillisecond), false, At(2025, 1, 1, 0), false},
    {"WinterMidnightWorldTimeWraps", At(2024, 1, 15, kHour - 1), false, At(2024, 1, 15, kHour),
     false},
    {"LastSundayOfMarch", At(2024, 3, 30, kLastMillisecond), false, At(2024, 3, 31, 0), true},
    {"LastSundayOfMarch2025", At(2025, 3, 29, 23 * kHour), false, At(2025, 3, 30, 2 * kHour), true},
    {"LastSundayOfOctober", At(2024, 10, 26, kLastMillisecond), true, At(2024, 10, 27, 0), false},
    {"LastSundayOfOctober2025", At(2025, 10, 25, 23 * kHour), true, At(2025, 10, 26, 3 * kHour),
     false},
    {"Into1980", At(1979, 12, 31, kLastMillisecond), false, At(1980, 1, 1, 0), false},
    {"SummerOf1979HasNone", At(1979, 7, 1, 12 * kHour), false, At(1980, 7, 1, 12 * kHour), true},
    {"BackTo1979", At(1980, 1, 1, 0), false, At(1979, 12, 31, kLastMillisecond), false},
};

inline void PrintTo(const ClockFault& fault, std::ostream* os) {
  *os << fault.Name;
}

}  // namespace quivendel::robustness
