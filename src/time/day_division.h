// How the user divides a day: H hours of g minutes of g seconds.
#pragma once

#include <cstdint>
#include <limits>

namespace quivendel {

inline constexpr std::int32_t kMinBase = 1;
inline constexpr std::int32_t kMaxBase = 200;
inline constexpr std::int32_t kMinDayHours = 1;
inline constexpr std::int32_t kMaxDayHours = 200;

// The largest day, 200 * 200 * 200 units, fits the 32-bit unit count.
static_assert(std::int64_t{kMaxDayHours} * kMaxBase * kMaxBase <=
              std::numeric_limits<std::int32_t>::max());

struct DayDivision {
  std::int32_t Base = 100;        // g: minutes per hour and seconds per minute, 1..200
  std::int32_t DayHours = 100;    // H: hours per day, 1..200
  std::int32_t HourDigits = 2;    // width of the hour in the division text: 2 or 3
  std::int32_t MinSecDigits = 2;  // width of minute and second: 2 or 3
  std::int32_t LabelStep = 5;     // every how many hour positions a number is drawn
};

// The division for base g and H hours a day, both already within 1..200.
DayDivision MakeDayDivision(std::int32_t base, std::int32_t dayHours);

// H * g * g, the units of one day.
std::int32_t UnitsPerDay(const DayDivision& division);

}  // namespace quivendel
