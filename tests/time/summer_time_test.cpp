// Summer time by calendar day, against the last Sundays of std::chrono's
// calendar.
#include "time/summer_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "support/named_case.h"
#include "time/local_clock.h"

namespace quivendel {
namespace {

using namespace std::chrono;

LocalDate DateOf(const year_month_day& ymd) {
  return {static_cast<int>(ymd.year()), static_cast<std::int32_t>(unsigned{ymd.month()}),
          static_cast<std::int32_t>(unsigned{ymd.day()})};
}

// From the whole last Sunday of March to the end of the Saturday before the
// last Sunday of October.
std::string Printed(const LocalDate& d) {
  return std::to_string(d.Year) + '-' + std::to_string(d.Month) + '-' + std::to_string(d.Day);
}

bool ChronoSummerTime(const year_month_day& ymd) {
  const sys_days day{ymd};
  const sys_days begins{year_month_weekday_last{ymd.year(), March, Sunday[last]}};
  const sys_days ends{year_month_weekday_last{ymd.year(), October, Sunday[last]}};
  return day >= begins && day < ends;
}

TEST(SummerTimeTest, EveryDayFrom1980To2100AgreesWithChrono) {
  const sys_days last{year{2100} / December / 31};
  for (sys_days day{year{1980} / January / 1}; day <= last; day += days{1}) {
    const year_month_day ymd{day};
    ASSERT_EQ(SummerTimeOn(DateOf(ymd)), ChronoSummerTime(ymd)) << Printed(DateOf(ymd));
  }
}

TEST(SummerTimeTest, NoDayBefore1980HasIt) {
  const sys_days last{year{1979} / December / 31};
  for (sys_days day{year{1900} / January / 1}; day <= last; day += days{1}) {
    const year_month_day ymd{day};
    ASSERT_FALSE(SummerTimeOn(DateOf(ymd))) << Printed(DateOf(ymd));
  }
}

// A date and whether it has summer time, checked against a printed calendar.
struct DayCase {
  const char* name;
  LocalDate date;
  bool summerTime;
};

class SummerTimeDayTest : public testing::TestWithParam<DayCase> {};

TEST_P(SummerTimeDayTest, TodayOnAFixedClock) {
  const DayCase& c = GetParam();
  EXPECT_EQ(SummerTimeOn(c.date), c.summerTime);
  const FixedClock clock({c.date, 12 * 3'600'000});
  EXPECT_EQ(SummerTimeToday(clock), c.summerTime);
}

INSTANTIATE_TEST_SUITE_P(Dates, SummerTimeDayTest,
                         testing::Values(DayCase{"Saturday30March2024", {2024, 3, 30}, false},
                                         DayCase{"Sunday31March2024", {2024, 3, 31}, true},
                                         DayCase{"Saturday26October2024", {2024, 10, 26}, true},
                                         DayCase{"Sunday27October2024", {2024, 10, 27}, false},
                                         DayCase{"Saturday29March2025", {2025, 3, 29}, false},
                                         DayCase{"Sunday30March2025", {2025, 3, 30}, true},
                                         DayCase{"Saturday25October2025", {2025, 10, 25}, true},
                                         DayCase{"Sunday26October2025", {2025, 10, 26}, false},
                                         DayCase{"July1979", {1979, 7, 15}, false},
                                         DayCase{"Last1979", {1979, 12, 31}, false},
                                         DayCase{"First1980", {1980, 1, 1}, false},
                                         DayCase{"April1980", {1980, 4, 6}, true},
                                         DayCase{"January", {2024, 1, 15}, false},
                                         DayCase{"December", {2024, 12, 31}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quivendel
