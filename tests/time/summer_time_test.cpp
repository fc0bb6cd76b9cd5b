// Summer time by instant: the year's span against the last Sundays of
// std::chrono's calendar, and the instants either side of each change.
#include "time/summer_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "support/named_case.h"

namespace quivendel {
namespace {

using namespace std::chrono;

// 01:00 UTC on the last Sunday of the month, by std::chrono.
Instant LastSundayAtOneUtc(int y, month m) {
  return sys_days{year_month_weekday_last{year{y}, m, Sunday[last]}} + hours{1};
}

TEST(SummerTimeTest, EveryYearFrom1981To2400ChangesOnLastSundays) {
  for (int y = 1981; y <= 2400; ++y) {
    const std::optional<SummerTimeSpan> span = SummerTimeOf(y);
    ASSERT_TRUE(span) << y;
    EXPECT_EQ(span->Begins, LastSundayAtOneUtc(y, March)) << y;
    EXPECT_EQ(span->Ends, LastSundayAtOneUtc(y, y <= 1995 ? September : October)) << y;
  }
}

TEST(SummerTimeTest, NoYearBefore1980HasIt) {
  for (int y = -400; y < 1980; ++y) EXPECT_FALSE(SummerTimeOf(y)) << y;
}

// The instants around each change, one millisecond either side, for every
// year with summer time up to 2100; and mid-winter, mid-summer.
TEST(SummerTimeTest, InForceFromTheBeginningUpToTheEnd) {
  for (int y = 1980; y <= 2100; ++y) {
    const SummerTimeSpan span = *SummerTimeOf(y);
    EXPECT_FALSE(SummerTimeAt(span.Begins - milliseconds{1})) << y;
    EXPECT_TRUE(SummerTimeAt(span.Begins)) << y;
    EXPECT_TRUE(SummerTimeAt(span.Ends - milliseconds{1})) << y;
    EXPECT_FALSE(SummerTimeAt(span.Ends)) << y;
    EXPECT_FALSE(SummerTimeAt(sys_days{year{y} / January / 15})) << y;
    EXPECT_TRUE(SummerTimeAt(sys_days{year{y} / July / 15})) << y;
    EXPECT_FALSE(SummerTimeAt(sys_days{year{y} / December / 31} + hours{23})) << y;
  }
}

// A change and the UTC instant it happens at, from the calendar.
struct ChangeCase {
  const char* Name;
  int year;
  bool begins;  // or ends
  sys_time<hours> at;
};

class SummerTimeChangeTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(SummerTimeChangeTest, FallsAtOneUtcOnItsDay) {
  const ChangeCase& c = GetParam();
  const SummerTimeSpan span = *SummerTimeOf(c.year);
  EXPECT_EQ(c.begins ? span.Begins : span.Ends, c.at);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SummerTimeChangeTest,
    testing::Values(
        // 1980: the first Sunday of April, the last of September.
        ChangeCase{"Begins1980", 1980, true, sys_days{1980y / April / 6} + 1h},
        ChangeCase{"Ends1980", 1980, false, sys_days{1980y / September / 28} + 1h},
        ChangeCase{"Ends1995", 1995, false, sys_days{1995y / September / 24} + 1h},
        ChangeCase{"Ends1996", 1996, false, sys_days{1996y / October / 27} + 1h},
        ChangeCase{"Begins2024", 2024, true, sys_days{2024y / March / 31} + 1h},
        ChangeCase{"Ends2024", 2024, false, sys_days{2024y / October / 27} + 1h},
        ChangeCase{"Begins2025", 2025, true, sys_days{2025y / March / 30} + 1h},
        ChangeCase{"Ends2025", 2025, false, sys_days{2025y / October / 26} + 1h}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quivendel
