#include "time/calendar.h"

namespace quivendel {
namespace {

constexpr std::int32_t kDaysPerWeek = 7;

// Lengths of January to November in a common year.
constexpr std::int32_t kMonthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30};
constexpr std::int32_t kFebruary = 2;

}  // namespace

bool GregorianLeap(std::int32_t year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::int32_t NewYearWeekday(std::int32_t year) {
  const std::int32_t before = year - 1;
  const std::int32_t days = year + before / 4 - before / 100 + before / 400;
  // Taken into 0..6 also for the years before 1 A.D., where days < 0.
  return (days % kDaysPerWeek + kDaysPerWeek) % kDaysPerWeek;
}

std::int32_t DaysBeforeMonth(bool leap, std::int32_t month) {
  std::int32_t days = 0;
  for (std::int32_t m = 1; m < month; ++m) {
    days += kMonthLengths[m - 1];
    if (m == kFebruary && leap) ++days;
  }
  return days;
}

}  // namespace quivendel
