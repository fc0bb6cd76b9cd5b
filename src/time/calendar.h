// The Gregorian calendar as the summer-time rule needs it.
#pragma once

#include <cstdint>

namespace quivendel {

bool GregorianLeap(std::int32_t year);

// Weekday of 1 January: 0 = Sunday .. 6 = Saturday (2000 gives 6).
std::int32_t NewYearWeekday(std::int32_t year);

// Days of the months 1..month-1.
std::int32_t DaysBeforeMonth(bool leap, std::int32_t month);

}  // namespace quivendel
