#include "time/summer_time.h"

#include <chrono>

#include "time/calendar.h"
#include "time/local_moment.h"

namespace quivendel {
namespace {

constexpr std::int32_t kFirstSummerTimeYear = 1980;
// The last year whose summer time ended in September.
constexpr std::int32_t kLastSeptemberEnd = 1995;
constexpr LocalDate kFirstBeginning{1980, 4, 6};

constexpr std::int32_t kMarch = 3;
constexpr std::int32_t kSeptember = 9;
constexpr std::int32_t kOctober = 10;
constexpr std::int32_t kDaysPerWeek = 7;
constexpr std::int32_t kSundayRemainder = 1;  // of day-of-year + weekday of 1 January

// Both changes fall at 01:00 UTC.
constexpr std::int32_t kChangeMillisecond = 3'600'000;

// The last Sunday of a month from March to November: counting down from the
// month's last day to the first d with (days before it + weekday of 1 January)
// mod 7 = 1.
LocalDate LastSunday(std::int32_t year, std::int32_t month) {
  const bool leap = GregorianLeap(year);
  const std::int32_t daysBefore = DaysBeforeMonth(leap, month);
  const std::int32_t newYear = NewYearWeekday(year);
  std::int32_t d = DaysBeforeMonth(leap, month + 1) - daysBefore;  // [30, 31]
  while ((daysBefore + newYear + d) % kDaysPerWeek != kSundayRemainder) --d;
  return {year, month, d};
}

LocalDate FirstDay(std::int32_t year) {
  return year == kFirstBeginning.Year ? kFirstBeginning : LastSunday(year, kMarch);
}

LocalDate LastDay(std::int32_t year) {
  return LastSunday(year, year <= kLastSeptemberEnd ? kSeptember : kOctober);
}

Instant ChangeOn(const LocalDate& date) {
  return InstantAt({date, kChangeMillisecond}, std::chrono::minutes{0});
}

}  // namespace

std::optional<SummerTimeSpan> SummerTimeOf(std::int32_t year) {
  if (year < kFirstSummerTimeYear) return std::nullopt;
  return SummerTimeSpan{ChangeOn(FirstDay(year)), ChangeOn(LastDay(year))};
}

bool SummerTimeAt(Instant instant) {
  // Both changes lie inside the year of their UTC date.
  const std::optional<SummerTimeSpan> span =
      SummerTimeOf(MomentAt(instant, std::chrono::minutes{0}).Date.Year);
  return span && instant >= span->Begins && instant < span->Ends;
}

}  // namespace quivendel
