// A wall-clock reading: a calendar date and the millisecond of that day, as a
// clock a given offset ahead of UTC shows an instant.
#pragma once

#include <chrono>
#include <cstdint>

#include "time/clock_reading.h"
#include "time/utc_clock.h"

namespace quivendel {

struct LocalDate {
  std::int32_t Year = 2000;
  std::int32_t Month = 1;  // 1..12
  std::int32_t Day = 1;    // 1..31
};

struct LocalMoment {
  LocalDate Date;
  std::int32_t MillisecondOfDay = 0;  // 0..86 399 999
};

// What a clock `ahead` of UTC shows at the instant, and back: the instant at
// which such a clock shows the moment. Years -32767..32767.
LocalMoment MomentAt(Instant instant, std::chrono::minutes ahead);
Instant InstantAt(const LocalMoment& moment, std::chrono::minutes ahead);

// The platform's day count of a date: days since 30 December 1899.
std::int32_t DayCountOf(const LocalDate& date);

// The time of day as a fraction of a day, 0 <= t < 1.
ClockValue TimeOfDayValue(std::int32_t millisecondOfDay);

}  // namespace quivendel
