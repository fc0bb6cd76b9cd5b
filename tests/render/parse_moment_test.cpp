/*
 * Fixes which texts ParseMoment accepts, what it reads from them, and how InstantOf turns the
 * result into a UTC instant. Parsing keeps the date and time as written and stores the offset
 * beside them unapplied; InstantOf applies it, or takes Central European time when there is none.
 * Two tables hold chosen texts, and two sweeps compare the parser with independent counts over
 * whole years and a whole day.
 */
#include "render/parse_moment.h"
#include "support/named_case.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

namespace quivendel {
namespace {

using namespace std::chrono;

// No designator is not the same as an offset of zero: 12:00 on 15 January 2024 is 11:00 UTC
// without one and 12:00 UTC with "Z".
constexpr std::optional<minutes> kWall = std::nullopt;  // no designator

// Columns: the text given with --at; whether it names a moment; and if so the
// date and the millisecond of the day as written, and the offset ahead of UTC
// its designator gives.
struct MomentCase {
  const char* Text;
  bool Accepted;
  // In rejected rows this and the following values are fillers that are not compared.
  LocalDate Date;
  // For 13:45:30.250 this is 13 * 3,600,000 + 45 * 60,000 + 30,250 = 49,530,250.
  std::int32_t MillisecondOfDay;
  // The default makes a row without a fifth value demand that no offset was read; it does not skip
  // the check.
  std::optional<minutes> Offset = kWall;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MomentCase. The quotes make a leading or trailing blank visible in a failure.
void PrintTo(const MomentCase& c, std::ostream* os) {
  *os << '"' << c.Text << '"';
}

// A fraction has exactly three digits or is absent along with its point. Offsets reach 23:59
// either way, which is 1439 minutes, and "-00:00" counts as zero. The rows with a sign or blank
// where a digit belongs catch number readers that would skip or accept them, as strtol does.
constexpr MomentCase kMomentCases[] = {
    {"2024-01-15T12:00:00.000", true, {2024, 1, 15}, 43'200'000},
    {"2024-01-15T12:00:00", true, {2024, 1, 15}, 43'200'000},
    {"2024-01-15T00:00:00.001", true, {2024, 1, 15}, 1},
    {"2024-01-15T23:59:59.999", true, {2024, 1, 15}, 86'399'999},
    {"2024-01-15T13:45:30.250", true, {2024, 1, 15}, 49'530'250},
    {"2024-02-29T08:00:00", true, {2024, 2, 29}, 28'800'000},  // leap year
    {"2000-02-29T00:00:00", true, {2000, 2, 29}, 0},           // divisible by 400
    {"1979-07-01T00:00:00", true, {1979, 7, 1}, 0},
    {"0000-01-01T00:00:00", true, {0, 1, 1}, 0},
    {"9999-12-31T23:59:59.999", true, {9999, 12, 31}, 86'399'999},
    // Zone designators.
    {"2024-01-15T12:00:00Z", true, {2024, 1, 15}, 43'200'000, 0min},
    {"2024-01-15T12:00:00.250Z", true, {2024, 1, 15}, 43'200'250, 0min},
    {"2024-01-15T12:00:00+01:00", true, {2024, 1, 15}, 43'200'000, 60min},
    {"2024-01-15T12:00:00.001-05:00", true, {2024, 1, 15}, 43'200'001, -300min},
    {"2024-01-15T12:00:00+05:30", true, {2024, 1, 15}, 43'200'000, 330min},
    {"2024-01-15T12:00:00-00:00", true, {2024, 1, 15}, 43'200'000, 0min},
    {"2024-01-15T12:00:00+23:59", true, {2024, 1, 15}, 43'200'000, 1439min},
    {"2024-01-15T12:00:00-23:59", true, {2024, 1, 15}, 43'200'000, -1439min},
    // Days that do not exist.
    {"2023-02-29T12:00:00", false, {}, 0},
    {"1900-02-29T12:00:00", false, {}, 0},  // divisible by 100, not by 400
    {"2024-04-31T12:00:00", false, {}, 0},
    {"2024-13-01T12:00:00", false, {}, 0},
    {"2024-00-10T12:00:00", false, {}, 0},
    {"2024-01-00T12:00:00", false, {}, 0},
    {"2024-01-32T12:00:00", false, {}, 0},
    // Times of day that do not exist on the clock.
    {"2024-01-15T24:00:00", false, {}, 0},
    {"2024-01-15T12:60:00", false, {}, 0},
    {"2024-12-31T23:59:60", false, {}, 0},  // no leap seconds
    // Malformed texts.
    {"", false, {}, 0},
    {"2024-01-15", false, {}, 0},
    {"2024-01-15T12:00", false, {}, 0},
    {"2024-01-15T12:00:00.", false, {}, 0},
    {"2024-01-15T12:00:00.00", false, {}, 0},
    {"2024-01-15T12:00:00.0000", false, {}, 0},
    {"2024-01-15T12:00:00,000", false, {}, 0},
    {"2024-01-15T12:00:00.00a", false, {}, 0},
    {"2024-01-15T12:00:00z", false, {}, 0},
    {"2024-01-15T12:00:00ZZ", false, {}, 0},
    {"2024-01-15T12:00:00.Z", false, {}, 0},
    {"2024-01-15T12:00:00.00Z", false, {}, 0},
    {"2024-01-15T12:00:00+24:00", false, {}, 0},
    {"2024-01-15T12:00:00+01:60", false, {}, 0},
    {"2024-01-15T12:00:00+0100", false, {}, 0},
    {"2024-01-15T12:00:00+01", false, {}, 0},
    {"2024-01-15T12:00:00+1:00", false, {}, 0},
    {"2024-01-15T12:00:00 +01:00", false, {}, 0},
    {"2024-01-15T12:00:00+01:00Z", false, {}, 0},
    {"2024-01-15T12:00:00*01:00", false, {}, 0},
    {"2024-01-15T12:00:00+0a:00", false, {}, 0},
    {"2024-01-15T12:00Z", false, {}, 0},
    {"2024-01-15T24:00:00Z", false, {}, 0},
    {"2024-01-15 12:00:00", false, {}, 0},
    {"2024-01-15t12:00:00", false, {}, 0},
    {"2024/01/15T12:00:00", false, {}, 0},
    {"2024-1-15T12:00:00.000", false, {}, 0},
    {"+2024-01-15T12:00:00", false, {}, 0},
    {"-024-01-15T12:00:00", false, {}, 0},
    {" 2024-01-15T12:00:00", false, {}, 0},
    {"2024-01-15T12:00:00 ", false, {}, 0},
    {"2024-01-15T1 :00:00", false, {}, 0},
    {"20240115T120000000000", false, {}, 0},
};

class ParseMomentTest : public testing::TestWithParam<MomentCase> {};

TEST_P(ParseMomentTest, ReadsOnlyRealMoments) {
  const MomentCase& c = GetParam();
  const std::optional<WrittenMoment> moment = ParseMoment(c.Text);
  // Acceptance is settled first, because the lines below dereference the optional.
  ASSERT_EQ(moment.has_value(), c.Accepted) << c.Text;
  if (!c.Accepted) return;
  EXPECT_EQ(moment->Wall.Date.Year, c.Date.Year);
  EXPECT_EQ(moment->Wall.Date.Month, c.Date.Month);
  EXPECT_EQ(moment->Wall.Date.Day, c.Date.Day);
  EXPECT_EQ(moment->Wall.MillisecondOfDay, c.MillisecondOfDay);
  // Both sides are optionals, so a missing offset equals only a missing offset, and 0 minutes in
  // its place fails.
  EXPECT_EQ(moment->Offset, c.Offset);
}

// The rows get their index as name, since the texts contain characters that test names do not
// allow.
INSTANTIATE_TEST_SUITE_P(Texts, ParseMomentTest, testing::ValuesIn(kMomentCases));

// Columns: a name; the text given with --at; the UTC instant it names, or
// none for a wall time that does not exist.
struct InstantCase {
  const char* Name;
  const char* Text;
  std::optional<sys_time<milliseconds>> Utc;
};

class InstantOfMomentTest : public testing::TestWithParam<InstantCase> {};

TEST_P(InstantOfMomentTest, NamesTheInstant) {
  const InstantCase& c = GetParam();
  const std::optional<WrittenMoment> moment = ParseMoment(c.Text);
  // Even the skipped hours must parse: whether a wall time exists on the day the clocks change is
  // decided by InstantOf, not by ParseMoment.
  ASSERT_TRUE(moment) << c.Text;
  EXPECT_EQ(InstantOf(*moment), c.Utc);
}

// Wall times lose one hour in winter and two in summer. On 26 October 2025, 02:30 occurs twice:
// +02:00 gives 00:30 UTC, +01:00 gives 01:30 UTC, and without an offset the first is taken. On 30
// March the wall times from 02:00 up to 03:00 have no instant, but 02:30+01:00 is still 01:30 UTC,
// because an offset makes the local clock irrelevant.
INSTANTIATE_TEST_SUITE_P(
    Texts, InstantOfMomentTest,
    testing::Values(
        InstantCase{"WinterWallTime", "2024-01-15T12:00:00", sys_days{2024y / January / 15} + 11h},
        InstantCase{"SummerWallTime", "2024-07-15T12:00:00", sys_days{2024y / July / 15} + 10h},
        InstantCase{"Utc", "2024-07-15T12:00:00.500Z", sys_days{2024y / July / 15} + 12h + 500ms},
        InstantCase{"NewYork", "2024-01-15T06:00:00-05:00", sys_days{2024y / January / 15} + 11h},
        InstantCase{"Tokyo", "2024-01-15T20:00:00+09:00", sys_days{2024y / January / 15} + 11h},
        InstantCase{"OffsetIntoThePreviousDay", "2024-01-01T00:30:00+01:00",
                    sys_days{2023y / December / 31} + 23h + 30min},
        InstantCase{"SkippedHour", "2025-03-30T02:00:00", std::nullopt},
        InstantCase{"SkippedHoursLastMillisecond", "2025-03-30T02:59:59.999", std::nullopt},
        InstantCase{"SkippedHourWithAnOffsetIsAnInstant", "2025-03-30T02:30:00+01:00",
                    sys_days{2025y / March / 30} + 1h + 30min},
        InstantCase{"RepeatedHourIsSummerTime", "2025-10-26T02:30:00",
                    sys_days{2025y / October / 26} + 30min},
        InstantCase{"RepeatedHourFirstPass", "2025-10-26T02:30:00+02:00",
                    sys_days{2025y / October / 26} + 30min},
        InstantCase{"RepeatedHourSecondPass", "2025-10-26T02:30:00+01:00",
                    sys_days{2025y / October / 26} + 1h + 30min}),
    [](const auto& info) { return std::string(info.param.Name); });

// Formats without checking, so days such as 30 February reach the parser. The padding matters, as
// one-digit months are rejected. A four-digit year gives 19 characters, which fit the buffer.
std::string DateText(int year, unsigned month, unsigned day) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT06:30:00", year, month, day);
  return text;
}

// Every month/day pair 01..12/01..31 of every year from 1600 to 2400: the
// accepted ones are exactly the days the year has (counted by stepping
// through std::chrono's day numbers), and each reads back as its own date.
TEST(ParseMomentSweep, AcceptsExactlyTheDaysOfEachYear) {
  // The range holds leap centuries (1600, 2000, 2400) as well as the common ones between them,
  // such as 1700 and 1900.
  for (int y = 1600; y <= 2400; ++y) {
    const sys_days newYear{year{y} / January / 1};
    const sys_days nextNewYear{year{y + 1} / January / 1};
    const auto daysInYear = (nextNewYear - newYear).count();  // 365 or 366
    int accepted = 0;
    for (unsigned m = 1; m <= 12; ++m) {
      for (unsigned d = 1; d <= 31; ++d) {
        const std::optional<WrittenMoment> moment = ParseMoment(DateText(y, m, d));
        // Of the 372 pairs tried in a year, 7 must end here, or 6 in a leap year.
        if (!moment) continue;
        ++accepted;
        // The count alone would not notice a date read wrongly, such as month and day exchanged.
        ASSERT_EQ(moment->Wall.Date.Year, y);
        ASSERT_EQ(moment->Wall.Date.Month, static_cast<int>(m));
        ASSERT_EQ(moment->Wall.Date.Day, static_cast<int>(d));
      }
    }
    ASSERT_EQ(accepted, daysInYear) << y;
  }
}

// Every second of a day, stepped one by one: the millisecond of the day grows
// by exactly 1000 from one second to the next, from 0 up to 86 399 000.
TEST(ParseMomentSweep, EverySecondOfTheDayStepsByOneThousand) {
  // One step before midnight, so that the first text, 00:00:00, has to give -1000 + 1000 = 0
  // without a special case.
  std::int32_t previous = -1000;
  for (int h = 0; h < 24; ++h) {
    for (int m = 0; m < 60; ++m) {
      for (int s = 0; s < 60; ++s) {
        char text[32];
        std::snprintf(text, sizeof text, "2024-06-01T%02d:%02d:%02d.000", h, m, s);
        const std::optional<WrittenMoment> moment = ParseMoment(text);
        ASSERT_TRUE(moment) << text;
        // Stops at the first wrong second; going on would report follow-up failures, since each
        // value is the base for the next.
        ASSERT_EQ(moment->Wall.MillisecondOfDay, previous + 1000) << text;
        previous = moment->Wall.MillisecondOfDay;
      }
    }
  }
  // The last of 86,400 steps is 23:59:59, or 86,400,000 - 1000.
  EXPECT_EQ(previous, 86'399'000);
}

}  // namespace
}  // namespace quivendel
