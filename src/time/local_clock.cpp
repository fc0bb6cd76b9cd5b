/*
 * Takes the system's time apart into a local date and a millisecond of the day, and turns these
 * into a day count and a fraction of a day. Now() derives both parts from one reading, so they
 * agree even at midnight. LocalDayCountNow and LocalTimeNow each call Now() for themselves; a date
 * and time that must belong together have to come from a single LocalMoment.
 */
#include "time/local_clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>

namespace quivendel {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the time of day is divided at extended precision");

constexpr std::int32_t kSecondsPerHour = 3600;
constexpr std::int32_t kSecondsPerMinute = 60;
constexpr std::int32_t kMillisecondsPerSecond = 1000;
constexpr long kNanosecondsPerMillisecond = 1'000'000;
constexpr std::int32_t kTmYearOrigin = 1900;
constexpr std::int32_t kLastMillisecondOfDay = kMillisecondsPerDay - 1;

// Day 0 of the platform's day count.
constexpr std::chrono::sys_days kDayCountEpoch =
    std::chrono::year{1899} / std::chrono::December / 30;

}  // namespace

LocalMoment SystemClock::Now() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  const std::int32_t seconds =
      local.tm_hour * kSecondsPerHour + local.tm_min * kSecondsPerMinute + local.tm_sec;
  LocalMoment moment;
  // tm counts years from 1900 and months from 0: 100 and 0 mean January 2000.
  moment.Date = {local.tm_year + kTmYearOrigin, local.tm_mon + 1, local.tm_mday};
  const std::int32_t milliseconds =
      seconds * kMillisecondsPerSecond +
      static_cast<std::int32_t>(now.tv_nsec / kNanosecondsPerMillisecond);
  // A leap second (tm_sec = 60) is held at the day's last millisecond.
  moment.MillisecondOfDay = std::min(milliseconds, kLastMillisecondOfDay);
  return moment;
}

std::int32_t DayCountOf(const LocalDate& date) {
  const std::chrono::year_month_day ymd{std::chrono::year{date.Year},
                                        std::chrono::month{static_cast<unsigned>(date.Month)},
                                        std::chrono::day{static_cast<unsigned>(date.Day)}};
  // Needs a month in 1..12; a day past the month's end runs on, so 31 April counts as 1 May.
  const std::chrono::sys_days day{ymd};
  return static_cast<std::int32_t>((day - kDayCountEpoch).count());
}

ClockValue TimeOfDayValue(std::int32_t millisecondOfDay) {
  // Converted before dividing, since integers would give 0 for every time of day; 43 200 000 gives
  // 0.5.
  return static_cast<ClockValue>(static_cast<long double>(millisecondOfDay) / kMillisecondsPerDay);
}

std::int32_t LocalDayCountNow(const LocalClock& clock) {
  return DayCountOf(clock.Now().Date);
}

ClockValue LocalTimeNow(const LocalClock& clock) {
  return TimeOfDayValue(clock.Now().MillisecondOfDay);
}

}  // namespace quivendel
