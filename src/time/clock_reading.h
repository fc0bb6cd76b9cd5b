// A time of day as the dials read it: civil hh:mm:ss.mmm and the units of
// the division elapsed since the start of that day.
#pragma once

#include <cstdint>

#include "time/day_division.h"

namespace quivendel {

// The platform's date-time value: days since 30 December 1899; its fraction
// is the time of day. Shifted times of day may be negative or reach 1.
using ClockValue = double;

inline constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

struct ClockReading {
  std::uint16_t CivilHour = 0;         // 0..23
  std::uint16_t CivilMinute = 0;       // 0..59
  std::uint16_t CivilSecond = 0;       // 0..59
  std::uint16_t CivilMillisecond = 0;  // 0..999
  std::int32_t Units = 0;              // E: 0..H*g*g-1
  std::int32_t DivHour = 0;            // E div (g*g): 0..H-1
  std::int32_t DivMinute = 0;          // (E mod (g*g)) div g: 0..g-1
  std::int32_t DivSecond = 0;          // E mod g: 0..g-1
};

struct DivisionSplit {
  std::int32_t DivHour = 0;
  std::int32_t DivMinute = 0;
  std::int32_t DivSecond = 0;
};

// The civil fields of a clock value, wrapped into one day (-1/24 is 23:00).
// Only the civil fields of the result are set.
ClockReading DecodeClockValue(ClockValue v);

// Milliseconds since the start of the reading's day, 0..86 399 999.
std::int64_t MillisecondOfDay(const ClockReading& reading);

// Whole units of the division elapsed at the reading, counted exactly.
std::int32_t CountUnits(const ClockReading& reading, const DayDivision& division);

// The hour, minute and second of the division in a unit count.
DivisionSplit SplitUnits(std::int32_t units, std::int32_t base);

// DecodeClockValue, then CountUnits and SplitUnits: every field set.
ClockReading ReadClock(ClockValue v, const DayDivision& division);

// Position of the second hand in seconds of the division, 0 <= w < g;
// it moves smoothly while DivSecond steps.
double FineSecond(const ClockReading& reading, const DayDivision& division);

}  // namespace quivendel
