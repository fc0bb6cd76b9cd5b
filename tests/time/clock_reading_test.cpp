// A time of day read in a division of the day: the civil fields of a clock
// value, the units elapsed and their split, and the second hand.
#include "time/clock_reading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/named_case.h"
#include "time/clock_texts.h"
#include "time/day_division.h"

namespace quivendel {
namespace {

constexpr std::int64_t kDay = kMillisecondsPerDay;

// The clock value of a civil time of day, as the platform encodes it.
ClockValue ValueOf(int hour, int minute, int second, int millisecond) {
  const std::int64_t n = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
  return static_cast<double>(n) / static_cast<double>(kDay);
}

// A division, a civil time of day, and what the dial reads there: the unit
// count E and the two texts.
struct ReadingCase {
  const char* Name;
  std::int32_t dayHours;  // H
  std::int32_t base;      // g
  int hour, minute, second, millisecond;
  std::int32_t units;
  const char* divisionText;
  const char* civilText;
};

class ReadClockTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(ReadClockTest, CountsUnitsAndPrintsBothTexts) {
  const ReadingCase& c = GetParam();
  const DayDivision division = MakeDayDivision(c.base, c.dayHours);
  const ClockReading reading =
      ReadClock(ValueOf(c.hour, c.minute, c.second, c.millisecond), division);
  EXPECT_EQ(reading.CivilHour, c.hour);
  EXPECT_EQ(reading.CivilMinute, c.minute);
  EXPECT_EQ(reading.CivilSecond, c.second);
  EXPECT_EQ(reading.CivilMillisecond, c.millisecond);
  EXPECT_EQ(reading.Units, c.units);
  EXPECT_EQ(DivisionText(reading, division), c.divisionText);
  EXPECT_EQ(CivilText(reading), c.civilText);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ReadClockTest,
    testing::Values(
        ReadingCase{"DecimalMidnight", 100, 100, 0, 0, 0, 0, 0, "00:00:00", "00:00:00"},
        ReadingCase{"DecimalTenth", 100, 100, 2, 24, 0, 0, 100'000, "10:00:00", "02:24:00"},
        ReadingCase{"DecimalNoon", 100, 100, 12, 0, 0, 0, 500'000, "50:00:00", "12:00:00"},
        ReadingCase{"DecimalLastMillisecond", 100, 100, 23, 59, 59, 999, 999'999, "99:99:99",
                    "23:59:59"},
        ReadingCase{"OrdinaryCountsSeconds", 24, 60, 13, 45, 30, 250, 49'530, "13:45:30",
                    "13:45:30"},
        ReadingCase{"OrdinaryLastSecond", 24, 60, 23, 59, 59, 999, 86'399, "23:59:59", "23:59:59"},
        // Counted exactly, noon of a 150-hour day is a whole 75 hours.
        ReadingCase{"HundredFiftyHoursNoon", 150, 100, 12, 0, 0, 0, 750'000, "075:00:00",
                    "12:00:00"},
        ReadingCase{"HundredFiftyHoursAfterNoon", 150, 100, 12, 0, 0, 1, 750'000, "075:00:00",
                    "12:00:00"},
        ReadingCase{"HundredFiftyHoursBeforeNoon", 150, 100, 11, 59, 59, 999, 749'999, "074:99:99",
                    "11:59:59"},
        ReadingCase{"HundredFiftyBaseNoon", 100, 150, 12, 0, 0, 0, 1'125'000, "50:000:000",
                    "12:00:00"},
        ReadingCase{"ThreeDigitsEverywhere", 101, 101, 12, 0, 0, 0, 515'150, "050:050:050",
                    "12:00:00"},
        ReadingCase{"LargestLastMillisecond", 200, 200, 23, 59, 59, 999, 7'999'999, "199:199:199",
                    "23:59:59"},
        ReadingCase{"BaseOneCountsHours", 24, 1, 13, 45, 30, 250, 13, "13:00:00", "13:45:30"},
        ReadingCase{"OneUnitADay", 1, 1, 23, 59, 59, 999, 0, "00:00:00", "23:59:59"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A clock value and the civil time of day it decodes to.
struct DecodeCase {
  const char* Name;
  ClockValue value;
  int hour, minute, second, millisecond;
};

class DecodeClockValueTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeClockValueTest, WrapsIntoOneDay) {
  const DecodeCase& c = GetParam();
  const ClockReading reading = DecodeClockValue(c.value);
  EXPECT_EQ(reading.CivilHour, c.hour);
  EXPECT_EQ(reading.CivilMinute, c.minute);
  EXPECT_EQ(reading.CivilSecond, c.second);
  EXPECT_EQ(reading.CivilMillisecond, c.millisecond);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DecodeClockValueTest,
    testing::Values(DecodeCase{"Midnight", 0.0, 0, 0, 0, 0},
                    DecodeCase{"HourBeforeMidnight", -1.0 / 24, 23, 0, 0, 0},
                    DecodeCase{"HalfHourBeforeMidnight", -1.0 / 48, 23, 30, 0, 0},
                    DecodeCase{"OneDay", 1.0, 0, 0, 0, 0},
                    DecodeCase{"OneDayAndAFifth", 1.2, 4, 48, 0, 0},
                    DecodeCase{"DateAndTime", 45306.5, 12, 0, 0, 0},  // 2024-01-15 12:00
                    DecodeCase{"DayBeforeTheEpochEvening", -0.25, 18, 0, 0, 0},
                    DecodeCase{"DaysBack", -3.75, 6, 0, 0, 0},
                    // 23:59:59.999 and four tenths rounds down, six tenths up into the
                    // next day.
                    DecodeCase{"RoundsDown", 86'399'999.4 / 86'400'000, 23, 59, 59, 999},
                    DecodeCase{"RoundsUpIntoNextDay", 86'399'999.6 / 86'400'000, 0, 0, 0, 0},
                    DecodeCase{"RoundsUpAMillisecond", 1234.6 / 86'400'000, 0, 0, 1, 235}),
    [](const auto& info) { return std::string(info.param.Name); });

// A division, a civil time of day, and where the second hand stands.
struct FineSecondCase {
  const char* Name;
  std::int32_t dayHours;
  std::int32_t base;
  int hour, minute, second, millisecond;
  double fineSecond;
};

class FineSecondTest : public testing::TestWithParam<FineSecondCase> {};

TEST_P(FineSecondTest, MovesSmoothlyWithinTheDivisionSecond) {
  const FineSecondCase& c = GetParam();
  const DayDivision division = MakeDayDivision(c.base, c.dayHours);
  const ClockReading reading =
      ReadClock(ValueOf(c.hour, c.minute, c.second, c.millisecond), division);
  EXPECT_DOUBLE_EQ(FineSecond(reading, division), c.fineSecond);
  EXPECT_EQ(reading.DivSecond, static_cast<std::int32_t>(c.fineSecond));
}

INSTANTIATE_TEST_SUITE_P(
    Values, FineSecondTest,
    testing::Values(
        // With the defaults a division second is 86.4 ms.
        FineSecondCase{"DecimalAt432", 100, 100, 12, 0, 0, 432, 5.0},
        FineSecondCase{"DecimalHalfASecond", 100, 100, 12, 0, 0, 43, 43.0 / 86.4},
        FineSecondCase{"DecimalAlmostNext", 100, 100, 0, 0, 0, 86, 86.0 / 86.4},
        FineSecondCase{"OrdinaryIsCivil", 24, 60, 13, 45, 30, 250, 30.25},
        FineSecondCase{"OrdinaryLastMillisecond", 24, 60, 23, 59, 59, 999, 59.999},
        FineSecondCase{"HundredFiftyHoursNoon", 150, 100, 12, 0, 0, 0, 0.0},
        // With g = 1 the only second of a division hour is swept in one civil hour.
        FineSecondCase{"BaseOneSweepsTheHour", 24, 1, 13, 45, 30, 250, 2'730.25 / 3'600}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SplitUnitsTest, SplitsIntoHourMinuteAndSecondOfTheDivision) {
  // E = 1 234 567 with g = 150: 54 hours of 22 500 units, 130 minutes of
  // 150 units and 67 units.
  const DivisionSplit split = SplitUnits(1'234'567, 150);
  EXPECT_EQ(split.DivHour, 54);
  EXPECT_EQ(split.DivMinute, 130);
  EXPECT_EQ(split.DivSecond, 67);

  const DivisionSplit hours = SplitUnits(23, 1);
  EXPECT_EQ(hours.DivHour, 23);
  EXPECT_EQ(hours.DivMinute, 0);
  EXPECT_EQ(hours.DivSecond, 0);
}

}  // namespace
}  // namespace quivendel
