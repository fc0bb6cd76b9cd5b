// The times of the second dial: world time, local sidereal time and local
// mean time, and how the dial's value follows from the first dial's time
// and the field.
#include "time/second_dial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/named_case.h"
#include "time/central_european_time.h"
#include "time/clock_reading.h"
#include "time/clock_texts.h"
#include "time/local_moment.h"

namespace quivendel {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64);

constexpr std::int32_t kHour = 3'600'000;  // ms
constexpr long double kSecondsPerDay = 86'400;
constexpr long double kJ2000 = 2451545.0L;  // 2000 January 1, 12 h, Julian date

// hh:mm:ss of a clock value, as the dial prints it.
std::string ShownAs(ClockValue v) {
  return CivilText(DecodeClockValue(v));
}

// Greenwich mean sidereal time of the IAU 1982 expression (Aoki et al.),
// seconds, at utHours after 0 h UT of the Julian date jd0, plus the
// longitude's hours: T in Julian centuries of UT since J2000.0,
//   GMST(0 h) = 24110.54841 + 8640184.812866 T + 0.093104 T^2 - 6.2e-6 T^3,
// advancing 1.002737909350795 + 5.9006e-11 T - 5.9e-15 T^2 sidereal
// seconds per second of UT. Taken into one sidereal day.
long double ReferenceSiderealSeconds(long double jd0, long double utHours, int longitude) {
  const long double t = (jd0 - kJ2000) / 36525;
  const long double atZero =
      24110.54841L + 8640184.812866L * t + 0.093104L * t * t - 6.2e-6L * t * t * t;
  const long double rate = 1.002737909350795L + 5.9006e-11L * t - 5.9e-15L * t * t;
  const long double lst = atZero + rate * utHours * 3600 + longitude * 240.0L;
  const long double wrapped = std::fmod(lst, kSecondsPerDay);
  return wrapped < 0 ? wrapped + kSecondsPerDay : wrapped;
}

// Seconds between two times of one sidereal day, the shorter way round.
long double CircularGap(long double a, long double b) {
  const long double gap = std::fabs(a - b);
  return std::fmin(gap, kSecondsPerDay - gap);
}

// A moment, and the sidereal time an almanac prints for it.
struct PublishedCase {
  const char* Name;
  long double jd0;      // Julian date at 0 h UT
  long double utHours;  // world time after 0 h
  long double seconds;  // Greenwich mean sidereal time, seconds of the day
  long double tolerance;
};

class PublishedSiderealTest : public testing::TestWithParam<PublishedCase> {};

TEST_P(PublishedSiderealTest, AgreesWithThePrintedValue) {
  const PublishedCase& c = GetParam();
  const long double got = SiderealDayFraction(c.jd0, c.utHours, 0) * kSecondsPerDay;
  EXPECT_LE(CircularGap(got, c.seconds), c.tolerance) << static_cast<double>(got);
}

INSTANTIATE_TEST_SUITE_P(
    Almanac, PublishedSiderealTest,
    testing::Values(
        // 2000 January 1, 0 h UT: 6 h 39 m 52.27 s, printed to 0.01 s.
        PublishedCase{"Millennium", 2451544.5L, 0, 6 * 3600 + 39 * 60 + 52.27L, 0.005L},
        // Meeus, Astronomical Algorithms, examples 12.a and 12.b: 1987 April
        // 10 at 0 h UT, 13 h 10 m 46.3668 s; at 19 h 21 m UT, 8 h 34 m 57.0896 s.
        PublishedCase{"Meeus12a", 2446895.5L, 0, 13 * 3600 + 10 * 60 + 46.3668L, 0.001L},
        PublishedCase{"Meeus12b", 2446895.5L, 19.35L, 8 * 3600 + 34 * 60 + 57.0896L, 0.001L}),
    [](const auto& info) { return std::string(info.param.Name); });

// A moment and a longitude, checked against the IAU expression above to
// 1 ms (the clock's rate of 0.06570982442 h a day is rounded, which moves it
// about 0.1 ms a century from J2000.0); rows near midnight give negative world-time hours and sums
// that wrap below 0 or beyond 24 hours.
struct SiderealCase {
  const char* Name;
  long double jd0;
  long double utHours;
  std::int32_t longitude;
};

class SiderealTest : public testing::TestWithParam<SiderealCase> {};

constexpr long double kReferenceTolerance = 1e-3L;  // seconds

TEST_P(SiderealTest, AgreesWithTheIauExpression) {
  const SiderealCase& c = GetParam();
  const double fraction = SiderealDayFraction(c.jd0, c.utHours, c.longitude);
  EXPECT_GE(fraction, 0.0);
  EXPECT_LE(fraction, 1.0);
  const long double want = ReferenceSiderealSeconds(c.jd0, c.utHours, c.longitude);
  EXPECT_LE(CircularGap(fraction * kSecondsPerDay, want), kReferenceTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, SiderealTest,
    testing::Values(SiderealCase{"Millennium", 2451544.5L, 0, 0},
                    SiderealCase{"MillenniumBerlin", 2451544.5L, 0, 13},
                    SiderealCase{"HalfHourBeforeUtMidnight", 2451545.5L, -0.5L, 0},
                    SiderealCase{"WrapsUpFromBelowZero", 2451545.5L, -0.5L, -180},
                    SiderealCase{"WrapsDownFromBeyondADay", 2451545.5L, 23, 180},
                    SiderealCase{"TwoHoursBeforeUtMidnightFarWest", 2460000.5L, -2, -180},
                    SiderealCase{"Year1980", 2444239.5L, 6.25L, 13},
                    SiderealCase{"Year2100", 2488069.5L, 18, -75}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SiderealTest, NegativeHoursContinueThePreviousDay) {
  // 23:30 UT on 1 January 2000 read from 2 January with -0.5 hours.
  const double fromNextDay = SiderealDayFraction(2451545.5L, -0.5L, 0);
  const double fromSameDay = SiderealDayFraction(2451544.5L, 23.5L, 0);
  EXPECT_NEAR(fromNextDay * kSecondsPerDay, fromSameDay * kSecondsPerDay, 1e-6);
}

TEST(SiderealTest, ExactlyADayStaysAFullDay) {
  // At J2000.0 the polynomial is its constant term, held as a double; u is
  // then chosen so that the sum rounds to exactly 24 hours.
  const double atEpoch = 6.6973745583;
  const long double u = (24.0L - atEpoch) / 1.00273790935L;
  EXPECT_EQ(SiderealDayFraction(kJ2000, u, 0), 1.0);
  EXPECT_EQ(ShownAs(SiderealDayFraction(kJ2000, u, 0)), "00:00:00");
  EXPECT_LT(SiderealDayFraction(kJ2000, u - 1e-6L, 0), 1.0);
  EXPECT_LT(SiderealDayFraction(kJ2000, u + 1e-6L, 0), 1e-6);
}

TEST(SiderealTest, MillenniumDialShowsItsCivilText) {
  EXPECT_EQ(ShownAs(SiderealDayFraction(JulianDateOf(36'526), 0, 0)), "06:39:52");
}

// A day count and the Julian date at its 0 h.
struct JulianCase {
  const char* Name;
  std::int32_t dayCount;
  long double julianDate;
};

class JulianDateTest : public testing::TestWithParam<JulianCase> {};

TEST_P(JulianDateTest, IsTheJulianDateAtMidnight) {
  const JulianCase& c = GetParam();
  EXPECT_EQ(JulianDateOf(c.dayCount), c.julianDate);
}

INSTANTIATE_TEST_SUITE_P(Dates, JulianDateTest,
                         testing::Values(JulianCase{"Millennium", 36'526, 2451544.5L},
                                         JulianCase{"ModifiedJulianEpoch", -15'018,
                                                    2400000.5L},                      // 1858-11-17
                                         JulianCase{"DayCountEpoch", 0, 2415018.5L},  // 1899-12-30
                                         JulianCase{"January2024", 45'306, 2460324.5L}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A local time of day (ms), the summer-time flag or longitude, and the time
// of day the dial shows.
struct ShiftCase {
  const char* Name;
  std::int32_t localMs;
  bool summerTime;
  std::int32_t longitude;
  const char* shown;
};

class WorldTimeTest : public testing::TestWithParam<ShiftCase> {};

TEST_P(WorldTimeTest, LagsOneHourOrTwoInSummer) {
  const ShiftCase& c = GetParam();
  EXPECT_EQ(ShownAs(WorldTimeValue(TimeOfDayValue(c.localMs), c.summerTime)), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Times, WorldTimeTest,
    testing::Values(ShiftCase{"WinterNoon", 12 * kHour, false, 0, "11:00:00"},
                    ShiftCase{"SummerNoon", 12 * kHour, true, 0, "10:00:00"},
                    ShiftCase{"WinterAfterMidnight", kHour / 2, false, 0, "23:30:00"},
                    ShiftCase{"SummerAfterMidnight", kHour + kHour / 2, true, 0, "23:30:00"},
                    ShiftCase{"WinterOneOClock", kHour, false, 0, "00:00:00"},
                    ShiftCase{"SummerLastMillisecond", 86'399'999, true, 0, "21:59:59"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(WorldTimeTest, ShortlyAfterMidnightIsNegative) {
  EXPECT_DOUBLE_EQ(WorldTimeValue(TimeOfDayValue(kHour / 2), false), -1.0 / 48);
  EXPECT_DOUBLE_EQ(WorldTimeValue(0.5, true), 0.5 - 2.0 / 24);
}

class LocalMeanTimeTest : public testing::TestWithParam<ShiftCase> {};

TEST_P(LocalMeanTimeTest, WorldTimePlusOneHourPerFifteenDegreesEast) {
  const ShiftCase& c = GetParam();
  EXPECT_EQ(ShownAs(LocalMeanTimeValue(TimeOfDayValue(c.localMs), c.longitude, c.summerTime)),
            c.shown);
}

// In winter the local time is world time + 1 h, in summer world time + 2 h;
// local mean time is world time + L/15 h in both.
INSTANTIATE_TEST_SUITE_P(
    Longitudes, LocalMeanTimeTest,
    testing::Values(ShiftCase{"ZoneMeridian", 12 * kHour, false, 15, "12:00:00"},
                    ShiftCase{"DefaultLongitude", 12 * kHour, false, 13, "11:52:00"},
                    ShiftCase{"DefaultAfterMidnight", 5 * kHour / 60, false, 13, "23:57:00"},
                    ShiftCase{"Greenwich", 12 * kHour, false, 0, "11:00:00"},
                    ShiftCase{"DateLineEast", 12 * kHour, false, 180, "23:00:00"},
                    ShiftCase{"DateLineWest", 12 * kHour, false, -180, "23:00:00"},
                    ShiftCase{"Quarter", 12 * kHour + 1, false, 14, "11:56:00"},
                    ShiftCase{"SummerZoneMeridian", 12 * kHour, true, 15, "11:00:00"},
                    ShiftCase{"SummerDefaultLongitude", 12 * kHour, true, 13, "10:52:00"},
                    ShiftCase{"SummerGreenwich", 12 * kHour, true, 0, "10:00:00"},
                    ShiftCase{"SummerAfterMidnight", kHour / 2, true, 15, "23:30:00"},
                    ShiftCase{"SummerDateLineEast", 12 * kHour, true, 180, "22:00:00"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Every longitude, both seasons, times of day all round the clock: local
// mean time is world time (the local time less 1 h, or 2 h in summer) plus
// 4 minutes a degree, to the millisecond, counted in whole milliseconds.
TEST(LocalMeanTimeSweep, IsWorldTimePlusFourMinutesADegree) {
  constexpr std::int64_t kDayMs = 86'400'000;
  for (const bool summerTime : {false, true}) {
    const std::int64_t aheadOfUtc = summerTime ? 2 * kHour : kHour;
    for (std::int32_t longitude = kMinLongitude; longitude <= kMaxLongitude; ++longitude) {
      for (std::int32_t localMs = 0; localMs < kDayMs; localMs += 7 * 60'000 + 13'001) {
        const std::int64_t want =
            ((localMs - aheadOfUtc + longitude * 240'000LL) % kDayMs + kDayMs) % kDayMs;
        const ClockValue v = LocalMeanTimeValue(TimeOfDayValue(localMs), longitude, summerTime);
        ASSERT_EQ(MillisecondOfDay(DecodeClockValue(v)), want)
            << localMs << " ms, " << longitude << " degrees, summer " << summerTime;
      }
    }
  }
}

// The dial's value at an instant: the mode, the longitude and the time shown.
struct DialCase {
  const char* Name;
  std::chrono::sys_time<std::chrono::milliseconds> utc;
  SecondDialMode mode;
  std::int32_t longitude;
  const char* shown;
};

class SecondDialValueTest : public testing::TestWithParam<DialCase> {};

TEST_P(SecondDialValueTest, ShowsTheModesTimeAndTheLongitudeOnlyWhereItCounts) {
  const DialCase& c = GetParam();
  EXPECT_EQ(ShownAs(SecondDialValue(CentralEuropeanTimeAt(c.utc), c.mode, c.longitude)), c.shown);
}

using enum SecondDialMode;
using namespace std::chrono_literals;
using std::chrono::January;
using std::chrono::July;
using std::chrono::sys_days;

// Sidereal rows, by the IAU expression: 2000-01-01 0 h UT is 06:39:52 at
// Greenwich and 07:31:52 at 13 degrees east; 23:30 UT is 06:13:43 at Greenwich.
INSTANTIATE_TEST_SUITE_P(
    Modes, SecondDialValueTest,
    testing::Values(
        DialCase{"WorldTimeWhateverTheLongitude", sys_days{2024y / January / 15} + 11h, Weltzeit,
                 -180, "11:00:00"},
        DialCase{"WorldTimeInSummer", sys_days{2024y / July / 15} + 10h, Weltzeit, 180, "10:00:00"},
        DialCase{"WorldTimeAfterMidnight", sys_days{2024y / January / 14} + 23h + 30min, Weltzeit,
                 13, "23:30:00"},
        DialCase{"MeanTimeDefault", sys_days{2024y / January / 15} + 11h, Ortszeit, 13, "11:52:00"},
        DialCase{"MeanTimeInSummer", sys_days{2024y / July / 15} + 10h, Ortszeit, 13, "10:52:00"},
        DialCase{"MeanTimeFarthestWest", sys_days{2024y / January / 15} + 11h, Ortszeit, -180,
                 "23:00:00"},
        DialCase{"SiderealAtMillennium", sys_days{2000y / January / 1}, Sternzeit, 13, "07:31:52"},
        DialCase{"SiderealAtGreenwich", sys_days{2000y / January / 1}, Sternzeit, 0, "06:39:52"},
        DialCase{"SiderealShortlyAfterMidnight", sys_days{2000y / January / 1} + 23h + 30min,
                 Sternzeit, 0, "06:13:43"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quivendel
