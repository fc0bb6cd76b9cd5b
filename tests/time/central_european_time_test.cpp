// Central European Time from an instant, against the system's zone data for
// Europe/Berlin: every change of summer time from 1980 to 2037 and random
// instants from 1950 to 2100; and the way back from a wall-clock time.
#include "time/central_european_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/berlin_zone.h"
#include "support/named_case.h"
#include "support/utc_day.h"
#include "time/summer_time.h"

namespace quivendel {
namespace {

using namespace std::chrono;
using testing_support::BerlinReading;
using testing_support::BerlinZone;

constexpr std::int32_t kMinute = 60'000;  // ms
constexpr std::int32_t kHour = 60 * kMinute;

std::string Printed(Instant instant) {
  return std::to_string(instant.time_since_epoch().count()) + " ms since 1970";
}

void ExpectSameAsBerlin(const BerlinZone& berlin, Instant instant) {
  const BerlinReading want = berlin.At(instant);
  const CentralEuropeanTime got = CentralEuropeanTimeAt(instant);
  EXPECT_EQ(got.Wall.Date.Year, want.Year) << Printed(instant);
  EXPECT_EQ(got.Wall.Date.Month, want.Month) << Printed(instant);
  EXPECT_EQ(got.Wall.Date.Day, want.Day) << Printed(instant);
  EXPECT_EQ(got.Wall.MillisecondOfDay, want.MillisecondOfDay) << Printed(instant);
  EXPECT_EQ(got.SummerTime, want.SummerTime) << Printed(instant);
}

class BerlinZoneTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!BerlinZone::kSystemReadsZoneFiles) GTEST_SKIP() << "no zone files on this system";
    ASSERT_TRUE(BerlinZone::Installed()) << "no zone data; scripts/install-deps installs tzdata";
  }
  BerlinZone berlin;
};

// The first second at or after `from` (and before `to`) whose summer-time
// flag in the zone data differs from the one at `from`; bisected.
sys_seconds ZoneChangeIn(const BerlinZone& berlin, sys_seconds from, sys_seconds to) {
  const bool before = berlin.At(from).SummerTime;
  while (to - from > seconds{1}) {
    const sys_seconds middle = from + (to - from) / 2;
    (berlin.At(middle).SummerTime == before ? from : to) = middle;
  }
  return to;
}

// The zone data's changes of the year, found hour by hour and bisected to
// the second.
std::vector<sys_seconds> ZoneChangesOf(const BerlinZone& berlin, int y) {
  std::vector<sys_seconds> changes;
  const sys_seconds end = sys_days{year{y + 1} / January / 1};
  for (sys_seconds t = sys_days{year{y} / January / 1}; t < end; t += hours{1}) {
    if (berlin.At(t).SummerTime != berlin.At(t + hours{1}).SummerTime) {
      changes.push_back(ZoneChangeIn(berlin, t, t + hours{1}));
    }
  }
  return changes;
}

TEST_F(BerlinZoneTest, EveryChangeFrom1980To2037IsTheZoneDatas) {
  for (int y = 1980; y <= 2037; ++y) {
    const std::vector<sys_seconds> changes = ZoneChangesOf(berlin, y);
    ASSERT_EQ(changes.size(), 2u) << y;
    const SummerTimeSpan span = *SummerTimeOf(y);
    EXPECT_EQ(span.Begins, changes[0]) << y;
    EXPECT_EQ(span.Ends, changes[1]) << y;
    for (const sys_seconds change : changes) {
      for (const milliseconds step : {-1000ms, -1ms, 0ms, 1000ms}) {
        ExpectSameAsBerlin(berlin, change + step);
      }
    }
  }
}

TEST_F(BerlinZoneTest, RandomInstantsFrom1950To2100AreTheZoneDatas) {
  std::mt19937_64 random(19800406);
  const sys_days from = 1950y / January / 1;
  const sys_days to = 2100y / December / 31;
  std::uniform_int_distribution<std::int64_t> instants(
      milliseconds{from.time_since_epoch()}.count(), milliseconds{to.time_since_epoch()}.count());
  for (int i = 0; i < 5000; ++i) {
    ExpectSameAsBerlin(berlin, Instant{milliseconds{instants(random)}});
  }
}

// An instant, and what a Central European clock shows then, by hand from
// the rule.
struct WallCase {
  const char* Name;
  sys_time<milliseconds> utc;
  LocalMoment wall;
  bool summerTime;
};

class CentralEuropeanTimeTest : public testing::TestWithParam<WallCase> {};

TEST_P(CentralEuropeanTimeTest, ShowsTheWallClock) {
  const WallCase& c = GetParam();
  const CentralEuropeanTime got = CentralEuropeanTimeAt(c.utc);
  EXPECT_EQ(got.Wall.Date.Year, c.wall.Date.Year);
  EXPECT_EQ(got.Wall.Date.Month, c.wall.Date.Month);
  EXPECT_EQ(got.Wall.Date.Day, c.wall.Date.Day);
  EXPECT_EQ(got.Wall.MillisecondOfDay, c.wall.MillisecondOfDay);
  EXPECT_EQ(got.SummerTime, c.summerTime);
}

const WallCase kWalls[] = {
    {"WinterNoon", Day(2024, 1, 15) + 11h, {{2024, 1, 15}, 12 * kHour}, false},
    {"SummerNoon", Day(2024, 7, 15) + 10h, {{2024, 7, 15}, 12 * kHour}, true},
    // New Year's Eve in UTC is already New Year in Berlin.
    {"NewYear", Day(2024, 12, 31) + 23h + 30min, {{2025, 1, 1}, kHour / 2}, false},
    // The Sunday summer time begins: 01:59:59.999 is followed by 03:00.
    {"SpringLastWinterMs", Day(2025, 3, 30) + 1h - 1ms, {{2025, 3, 30}, 2 * kHour - 1}, false},
    {"SpringFirstSummerMs", Day(2025, 3, 30) + 1h, {{2025, 3, 30}, 3 * kHour}, true},
    // The Sunday it ends: 02:30 twice, first in summer time.
    {"AutumnFirstHalfPastTwo", Day(2025, 10, 26) + 30min, {{2025, 10, 26}, 150 * kMinute}, true},
    {"AutumnSecondHalfPastTwo", Day(2025, 10, 26) + 90min, {{2025, 10, 26}, 150 * kMinute}, false},
    // 1980 to 1995 it ended on the last Sunday of September.
    {"LateSeptember1985", Day(1985, 9, 29) + 11h, {{1985, 9, 29}, 12 * kHour}, false},
    {"October1995", Day(1995, 10, 1) + 11h, {{1995, 10, 1}, 12 * kHour}, false},
    {"October1996", Day(1996, 10, 1) + 10h, {{1996, 10, 1}, 12 * kHour}, true},
    {"Summer1979", Day(1979, 7, 1) + 11h, {{1979, 7, 1}, 12 * kHour}, false},
    {"BeforeTheUnixEpoch", Day(1969, 12, 31) + 23h + 59min, {{1970, 1, 1}, 59 * kMinute}, false},
};

INSTANTIATE_TEST_SUITE_P(Instants, CentralEuropeanTimeTest, testing::ValuesIn(kWalls),
                         [](const auto& info) { return std::string(info.param.Name); });

// A wall-clock time and the instant it names, or none.
struct InstantCase {
  const char* Name;
  LocalMoment wall;
  std::optional<sys_time<milliseconds>> utc;
};

class InstantOfWallTimeTest : public testing::TestWithParam<InstantCase> {};

TEST_P(InstantOfWallTimeTest, NamesTheInstantOrNone) {
  const InstantCase& c = GetParam();
  EXPECT_EQ(InstantOfWallTime(c.wall), c.utc);
}

const InstantCase kWallTimes[] = {
    {"Winter", {{2024, 1, 15}, 12 * kHour}, Day(2024, 1, 15) + 11h},
    {"Summer", {{2024, 7, 15}, 12 * kHour}, Day(2024, 7, 15) + 10h},
    {"BeforeTheGap", {{2025, 3, 30}, 2 * kHour - 1}, Day(2025, 3, 30) + 1h - 1ms},
    {"GapBegins", {{2025, 3, 30}, 2 * kHour}, std::nullopt},
    {"InTheGap", {{2025, 3, 30}, 150 * kMinute}, std::nullopt},
    {"GapEnds", {{2025, 3, 30}, 3 * kHour - 1}, std::nullopt},
    {"AfterTheGap", {{2025, 3, 30}, 3 * kHour}, Day(2025, 3, 30) + 1h},
    {"RepeatedHourIsItsFirstPass", {{2025, 10, 26}, 150 * kMinute}, Day(2025, 10, 26) + 30min},
    {"AfterTheRepeatedHour", {{2025, 10, 26}, 3 * kHour}, Day(2025, 10, 26) + 2h},
    {"Gap1980", {{1980, 4, 6}, 2 * kHour}, std::nullopt},
    {"NoGapIn1979", {{1979, 4, 1}, 2 * kHour}, Day(1979, 4, 1) + 1h},
};

INSTANTIATE_TEST_SUITE_P(WallTimes, InstantOfWallTimeTest, testing::ValuesIn(kWallTimes),
                         [](const auto& info) { return std::string(info.param.Name); });

// Every minute of every day summer time begins or ends, 1980 to 2037: a
// wall time names an instant that shows it again, except in the skipped
// hour; in the repeated hour that instant is the first pass.
TEST(InstantOfWallTimeSweep, EveryMinuteOfEveryChangeDay) {
  for (int y = 1980; y <= 2037; ++y) {
    const SummerTimeSpan span = *SummerTimeOf(y);
    for (const Instant change : {span.Begins, span.Ends}) {
      const LocalDate day = CentralEuropeanTimeAt(change).Wall.Date;
      const bool spring = change == span.Begins;
      for (std::int32_t ms = 0; ms < 24 * kHour; ms += 60'000) {
        const LocalMoment wall{day, ms};
        const std::optional<Instant> instant = InstantOfWallTime(wall);
        const bool skipped = spring && ms >= 2 * kHour && ms < 3 * kHour;
        ASSERT_EQ(instant.has_value(), !skipped) << y << " " << ms;
        if (skipped) continue;
        const CentralEuropeanTime shown = CentralEuropeanTimeAt(*instant);
        ASSERT_EQ(shown.Wall.MillisecondOfDay, ms) << y << " " << ms;
        ASSERT_EQ(shown.Wall.Date.Day, day.Day) << y << " " << ms;
        const bool repeated = !spring && ms >= 2 * kHour && ms < 3 * kHour;
        if (repeated) {
          ASSERT_TRUE(shown.SummerTime) << y << " " << ms;
        }
      }
    }
  }
}

}  // namespace
}  // namespace quivendel
