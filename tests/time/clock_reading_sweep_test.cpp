// Every millisecond of a day, read in a table of divisions. The reference
// count is kept incrementally, without any multiplication or division: each
// millisecond adds H*g*g to a remainder, and every full 86 400 000 in it is
// one unit more. The civil fields and the split of the count are carried
// the same way, digit by digit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

#include "support/named_case.h"
#include "time/clock_reading.h"
#include "time/clock_texts.h"
#include "time/day_division.h"
#include "time/local_moment.h"

namespace quivendel {
namespace {

constexpr std::int64_t kDay = kMillisecondsPerDay;

// One millisecond on, with the carries of a civil clock.
void AdvanceCivil(ClockReading& r) {
  if (++r.CivilMillisecond < 1000) return;
  r.CivilMillisecond = 0;
  if (++r.CivilSecond < 60) return;
  r.CivilSecond = 0;
  if (++r.CivilMinute < 60) return;
  r.CivilMinute = 0;
  ++r.CivilHour;
}

// One unit on, with the carries of the division.
void AdvanceDivision(ClockReading& r, std::int32_t base) {
  ++r.Units;
  if (++r.DivSecond < base) return;
  r.DivSecond = 0;
  if (++r.DivMinute < base) return;
  r.DivMinute = 0;
  ++r.DivHour;
}

// The division text as printf pads it.
std::string PaddedText(const ClockReading& r, const DayDivision& division) {
  char text[32];
  std::snprintf(text, sizeof text, "%0*d:%0*d:%0*d", division.HourDigits, r.DivHour,
                division.MinSecDigits, r.DivMinute, division.MinSecDigits, r.DivSecond);
  return text;
}

std::string Describe(const char* what, std::int64_t n, const ClockReading& r) {
  std::ostringstream out;
  out << what << " at millisecond " << n << " (expected units " << r.Units << ", split "
      << r.DivHour << ':' << r.DivMinute << ':' << r.DivSecond << ")";
  return out.str();
}

// The split and the division text of a reading whose unit count is right.
std::string CheckTexts(std::int64_t n, const ClockReading& r, const DayDivision& division) {
  const DivisionSplit split = SplitUnits(r.Units, division.Base);
  if (split.DivHour != r.DivHour || split.DivMinute != r.DivMinute ||
      split.DivSecond != r.DivSecond) {
    return Describe("wrong split", n, r);
  }
  const std::string text = DivisionText(r, division);
  const std::size_t width = division.HourDigits + 2 * division.MinSecDigits + 2;
  if (text.size() != width || text != PaddedText(r, division)) {
    return Describe(("wrong text " + text).c_str(), n, r);
  }
  return {};
}

// The second hand of a reading whose unit count is right: with the
// reference remainder r of n * H*g*g over D, w = DivSecond + r / D, rounded
// once; it stays in 0 <= w < g and its whole part is DivSecond.
std::string CheckSecondHand(std::int64_t n, const ClockReading& r, std::int64_t remainder,
                            const DayDivision& division) {
  const double fine = FineSecond(r, division);
  const double want =
      static_cast<double>(r.DivSecond * kDay + remainder) / static_cast<double>(kDay);
  if (fine != want || fine < 0 || fine >= division.Base || static_cast<int>(fine) != r.DivSecond) {
    return Describe("wrong second hand", n, r);
  }
  return {};
}

// The first disagreement with the reference over one day, or nothing.
// CountUnits is checked at every millisecond. The split, the texts and the
// second hand are checked at every unit of the first division hour, which
// shows every minute and second of the division, and on both sides of every
// division minute of the day, which shows every hour and minute next to the
// seconds 0 and g - 1, and the second hand on both sides of its wrap.
std::string SweepDay(const DayDivision& division) {
  const std::int64_t unitsPerDay = UnitsPerDay(division);
  const std::int32_t g = division.Base;
  ClockReading expected;       // civil fields of n, reference count and split
  ClockReading before;         // the same one millisecond earlier
  std::int64_t remainder = 0;  // n * H*g*g - Units * D, in [0, D)
  std::int64_t remainderBefore = 0;
  std::string fault = CheckTexts(0, expected, division) + CheckSecondHand(0, expected, 0, division);
  for (std::int64_t n = 1; n < kDay && fault.empty(); ++n) {
    before = expected;
    remainderBefore = remainder;
    AdvanceCivil(expected);
    remainder += unitsPerDay;
    const bool nextUnit = remainder >= kDay;  // H*g*g < D: at most one unit a millisecond
    if (nextUnit) {
      remainder -= kDay;
      AdvanceDivision(expected, g);
    }
    const std::int32_t units = CountUnits(expected, division);
    if (units != expected.Units) return Describe("wrong count", n, expected);
    if (units < before.Units) return Describe("count went back", n, expected);
    if (units >= unitsPerDay) return Describe("count beyond the day", n, expected);
    if (!nextUnit) continue;
    if (expected.DivHour == 0) {
      fault = CheckTexts(n, expected, division) + CheckSecondHand(n, expected, remainder, division);
    }
    if (expected.DivSecond == 0) {
      fault += CheckTexts(n - 1, before, division) + CheckTexts(n, expected, division) +
               CheckSecondHand(n - 1, before, remainderBefore, division) +
               CheckSecondHand(n, expected, remainder, division);
    }
  }
  if (fault.empty() && expected.Units != unitsPerDay - 1) {
    return Describe("day ended early", kDay, expected);
  }
  return fault;
}

struct SweptDivision {
  const char* Name;
  std::int32_t dayHours;  // H
  std::int32_t base;      // g
};

class DaySweepTest : public testing::TestWithParam<SweptDivision> {};

TEST_P(DaySweepTest, EveryMillisecondCountsExactlyAndPrintsAtFixedWidth) {
  const SweptDivision& c = GetParam();
  EXPECT_EQ(SweepDay(MakeDayDivision(c.base, c.dayHours)), "");
}

INSTANTIATE_TEST_SUITE_P(Divisions, DaySweepTest,
                         testing::Values(SweptDivision{"Decimal", 100, 100},
                                         SweptDivision{"Ordinary", 24, 60},
                                         SweptDivision{"HundredFiftyHours", 150, 100},
                                         SweptDivision{"Largest", 200, 200},
                                         SweptDivision{"OneUnit", 1, 1}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The window's road from the clock: the time of day as a clock value, then
// decoded, comes back as itself, and the values rise. Every seventh
// millisecond: 7 is prime to the 60 000 ms of a minute, so every millisecond
// of the minute comes up in every hour of the day.
TEST(DaySweepTest, MillisecondsDecodeBackFromTheirClockValues) {
  constexpr std::int32_t kStride = 7;
  ClockReading expected;
  ClockValue previous = -1;
  std::int64_t failures = 0;
  for (std::int32_t n = 0; n < kDay; ++n) {
    if (n > 0) AdvanceCivil(expected);
    if (n % kStride != 0) continue;
    const ClockValue value = TimeOfDayValue(n);
    const ClockReading r = DecodeClockValue(value);
    if (r.CivilHour != expected.CivilHour || r.CivilMinute != expected.CivilMinute ||
        r.CivilSecond != expected.CivilSecond || r.CivilMillisecond != expected.CivilMillisecond ||
        !(value > previous) || !(value < 1)) {
      ADD_FAILURE() << "millisecond " << n << " decodes to " << CivilText(r) << "."
                    << r.CivilMillisecond;
      if (++failures == 10) return;
    }
    previous = value;
  }
}

}  // namespace
}  // namespace quivendel
