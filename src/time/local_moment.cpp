/*
 * Converts between an instant and the date and time shown by a clock that runs a given number of
 * minutes ahead. MomentAt adds the offset before splitting at midnight and InstantAt subtracts it
 * after joining, so with the same offset they undo each other for valid dates. The other functions
 * express a date and a time of day in the platform's day count.
 */
#include "time/local_moment.h"

#include <limits>

namespace quivendel {
namespace {

using namespace std::chrono;

static_assert(std::numeric_limits<long double>::digits == 64,
              "the time of day is divided at extended precision");

// Day 0 of the platform's day count.
constexpr sys_days kDayCountEpoch = year{1899} / December / 30;

sys_days DayOf(const LocalDate& date) {
  return year_month_day{year{date.Year}, month{static_cast<unsigned>(date.Month)},
                        day{static_cast<unsigned>(date.Day)}};
}

}  // namespace

LocalMoment MomentAt(Instant instant, minutes ahead) {
  const Instant shown = instant + ahead;
  // Before 1970 a truncating cast would give the following midnight and a negative time of day.
  // 23:30 with 60 minutes ahead becomes 00:30 of the next day, 1 800 000.
  const sys_days day = floor<days>(shown);  // the shown date's midnight, at or before
  const year_month_day date{day};
  return {{static_cast<int>(date.year()), static_cast<std::int32_t>(unsigned{date.month()}),
           static_cast<std::int32_t>(unsigned{date.day()})},
          static_cast<std::int32_t>((shown - day).count())};  // [0, 86 399 999]
}

Instant InstantAt(const LocalMoment& moment, minutes ahead) {
  return DayOf(moment.Date) + milliseconds{moment.MillisecondOfDay} - ahead;
}

// Dates before the epoch give negative counts; 1 January 1900 gives 2.
std::int32_t DayCountOf(const LocalDate& date) {
  return static_cast<std::int32_t>((DayOf(date) - kDayCountEpoch).count());
}

ClockValue TimeOfDayValue(std::int32_t millisecondOfDay) {
  return static_cast<ClockValue>(static_cast<long double>(millisecondOfDay) / kMillisecondsPerDay);
}

}  // namespace quivendel
