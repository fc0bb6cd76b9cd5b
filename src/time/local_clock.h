// The computer's local clock: the calendar date and the time of day to the
// millisecond, read afresh at every use.
#pragma once

#include <cstdint>

#include "time/clock_reading.h"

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

class LocalClock {
 public:
  virtual ~LocalClock() = default;
  virtual LocalMoment Now() const = 0;
};

// The operating system's clock in the computer's local time.
class SystemClock final : public LocalClock {
 public:
  LocalMoment Now() const override;
};

// A clock that always shows the same moment (tests, quivendel-render --at).
class FixedClock final : public LocalClock {
 public:
  explicit FixedClock(LocalMoment moment) : moment_(moment) {}
  LocalMoment Now() const override { return moment_; }
  void Set(LocalMoment moment) { moment_ = moment; }

 private:
  LocalMoment moment_;
};

// The platform's day count of a date: days since 30 December 1899.
std::int32_t DayCountOf(const LocalDate& date);

// The time of day as a fraction of a day, 0 <= t < 1.
ClockValue TimeOfDayValue(std::int32_t millisecondOfDay);

// Today's local date and time of day, each read anew from the clock.
std::int32_t LocalDayCountNow(const LocalClock& clock);
ClockValue LocalTimeNow(const LocalClock& clock);

}  // namespace quivendel
