#include "time/summer_time.h"

#include <cstdint>

#include "time/calendar.h"

namespace quivendel {
namespace {

constexpr std::int32_t kFirstSummerTimeYear = 1980;
constexpr std::int32_t kMarch = 3;
constexpr std::int32_t kOctober = 10;
constexpr std::int32_t kLastDayOfMarchAndOctober = 31;
constexpr std::int32_t kDaysPerWeek = 7;
constexpr std::int32_t kSundayRemainder = 1;  // of day-of-year + weekday of 1 January

std::int32_t LastSunday(std::int32_t year, std::int32_t month) {
  const std::int32_t daysBefore = DaysBeforeMonth(GregorianLeap(year), month);
  const std::int32_t newYear = NewYearWeekday(year);
  std::int32_t d = kLastDayOfMarchAndOctober;
  while ((daysBefore + newYear + d) % kDaysPerWeek != kSundayRemainder) --d;
  return d;
}

}  // namespace

bool SummerTimeOn(const LocalDate& date) {
  if (date.Year < kFirstSummerTimeYear) return false;
  if (date.Month == kMarch) return date.Day >= LastSunday(date.Year, kMarch);
  if (date.Month == kOctober) return date.Day < LastSunday(date.Year, kOctober);
  return date.Month > kMarch && date.Month < kOctober;
}

bool SummerTimeToday(const LocalClock& clock) {
  return SummerTimeOn(clock.Now().Date);
}

}  // namespace quivendel
