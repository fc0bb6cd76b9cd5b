// The values a division of the day derives from g and H.
#include "time/day_division.h"
#include "support/named_case.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace quivendel {
namespace {

// g and H, and the widths of the hour and minute/second texts, the step of
// the hour numbers and the units of a day they give.
struct DivisionCase {
  const char* Name;
  std::int32_t base;
  std::int32_t dayHours;
  std::int32_t hourDigits;
  std::int32_t minSecDigits;
  std::int32_t labelStep;
  std::int32_t unitsPerDay;
};

class DayDivisionTest : public testing::TestWithParam<DivisionCase> {};

TEST_P(DayDivisionTest, DerivesWidthsStepAndDayLength) {
  const DivisionCase& c = GetParam();
  const DayDivision division = MakeDayDivision(c.base, c.dayHours);
  EXPECT_EQ(division.Base, c.base);
  EXPECT_EQ(division.DayHours, c.dayHours);
  EXPECT_EQ(division.HourDigits, c.hourDigits);
  EXPECT_EQ(division.MinSecDigits, c.minSecDigits);
  EXPECT_EQ(division.LabelStep, c.labelStep);
  EXPECT_EQ(UnitsPerDay(division), c.unitsPerDay);
}

// Rows sit on both sides of every bound of the LabelStep table and of the
// two-digit widths.
INSTANTIATE_TEST_SUITE_P(
    Bounds, DayDivisionTest,
    testing::Values(DivisionCase{"OneHourOneBase", 1, 1, 2, 2, 1, 1},
                    DivisionCase{"Ordinary", 60, 24, 2, 2, 1, 86'400},
                    DivisionCase{"ThirtyHours", 10, 30, 2, 2, 1, 3'000},
                    DivisionCase{"ThirtyOneHours", 10, 31, 2, 2, 2, 3'100},
                    DivisionCase{"SixtyHours", 10, 60, 2, 2, 2, 6'000},
                    DivisionCase{"SixtyOneHours", 10, 61, 2, 2, 5, 6'100},
                    DivisionCase{"Decimal", 100, 100, 2, 2, 5, 1'000'000},
                    DivisionCase{"HundredOneHours", 100, 101, 3, 2, 10, 1'010'000},
                    DivisionCase{"HundredOneBase", 101, 100, 2, 3, 5, 1'020'100},
                    DivisionCase{"Largest", 200, 200, 3, 3, 10, 8'000'000}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quivendel
