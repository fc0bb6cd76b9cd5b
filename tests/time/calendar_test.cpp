// The Gregorian calendar of the summer-time rule, against std::chrono's.
#include "time/calendar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

namespace quivendel {
namespace {

using namespace std::chrono;

// The range holds seven full 400-year cycles of the Gregorian calendar, so every century exception
// comes up, such as 1900 (common) and 2000 (leap).
constexpr int kFirstYear = 1;
constexpr int kLastYear = 3000;

TEST(CalendarTest, LeapYearsAgreeWithChrono) {
  for (int y = kFirstYear; y <= kLastYear; ++y) {
    ASSERT_EQ(GregorianLeap(y), year{y}.is_leap()) << y;
  }
}

TEST(CalendarTest, NewYearWeekdaysAgreeWithChrono) {
  // A fixed value pins the numbering, Sunday 0 to Saturday 6, which c_encoding uses too.
  EXPECT_EQ(NewYearWeekday(2000), 6);  // a Saturday
  for (int y = kFirstYear; y <= kLastYear; ++y) {
    const weekday newYear{sys_days{year{y} / January / 1}};
    ASSERT_EQ(NewYearWeekday(y), static_cast<std::int32_t>(newYear.c_encoding())) << y;
  }
}

TEST(CalendarTest, DaysBeforeEachMonthAgreeWithChrono) {
  for (const int y : {2023, 2024}) {  // a common and a leap year
    const sys_days newYear{year{y} / January / 1};
    for (unsigned m = 1; m <= 12; ++m) {
      const sys_days first{year{y} / month{m} / 1};
      // The distance from New Year is the number of days before the month: 0 for January, 31 for
      // February, and 59 or 60 for March.
      EXPECT_EQ(DaysBeforeMonth(year{y}.is_leap(), static_cast<std::int32_t>(m)),
                (first - newYear).count())
          << y << '-' << m;
    }
  }
}

}  // namespace
}  // namespace quivendel
