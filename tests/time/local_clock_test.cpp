// The computer's clock as the time model reads it: day counts, the time of
// day as a clock value, and the operating system's local time.
#include "time/local_clock.h"
#include "support/named_case.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <utility>

namespace quivendel {
namespace {

using namespace std::chrono;

// A date and its day count, days since 30 December 1899, as spreadsheets
// and the Delphi run-time print them (both agree from March 1900 on).
struct DayCountCase {
  const char* name;
  LocalDate date;
  std::int32_t dayCount;
};

class DayCountTest : public testing::TestWithParam<DayCountCase> {};

TEST_P(DayCountTest, CountsDaysFromTheEpoch) {
  const DayCountCase& c = GetParam();
  EXPECT_EQ(DayCountOf(c.date), c.dayCount);
  const FixedClock clock({c.date, 0});
  EXPECT_EQ(LocalDayCountNow(clock), c.dayCount);
}

INSTANTIATE_TEST_SUITE_P(Dates, DayCountTest,
                         testing::Values(DayCountCase{"Epoch", {1899, 12, 30}, 0},
                                         DayCountCase{"DayBeforeEpoch", {1899, 12, 29}, -1},
                                         DayCountCase{"First1900", {1900, 1, 1}, 2},
                                         DayCountCase{"March1900", {1900, 3, 1}, 61},
                                         DayCountCase{
                                             "ModifiedJulianEpoch", {1858, 11, 17}, -15'018},
                                         DayCountCase{"Millennium", {2000, 1, 1}, 36'526},
                                         DayCountCase{"LeapDay2024", {2024, 2, 29}, 45'351},
                                         DayCountCase{"January2024", {2024, 1, 15}, 45'306}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LocalClockTest, TimeOfDayOfAFixedClock) {
  FixedClock clock({{2024, 1, 15}, 12 * 3'600'000});
  EXPECT_EQ(LocalTimeNow(clock), 0.5);
  clock.Set({{2024, 1, 15}, 86'399'999});
  EXPECT_LT(LocalTimeNow(clock), 1.0);
  EXPECT_EQ(TimeOfDayValue(0), 0.0);
  EXPECT_EQ(TimeOfDayValue(21'600'000), 0.25);
}

// Runs the system clock under a fixed POSIX time zone and puts the zone the
// process had back afterwards.
class SystemClockTest : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
  }
  void TearDown() override {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  static void UseZone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

sys_time<milliseconds> AsUtc(const LocalMoment& m, hours zoneAhead) {
  const sys_days date{year{m.Date.Year} / month{static_cast<unsigned>(m.Date.Month)} /
                      day{static_cast<unsigned>(m.Date.Day)}};
  return date + milliseconds{m.MillisecondOfDay} - zoneAhead;
}

TEST_F(SystemClockTest, ShowsTheOperatingSystemsTimeInTheLocalZone) {
  // POSIX writes zones west-positive: "ZONE-5" is five hours ahead of UTC.
  for (const auto& [tz, ahead] : {std::pair{"UTC0", hours{0}}, std::pair{"ZONE-5", hours{5}},
                                  std::pair{"ZONE+9", hours{-9}}}) {
    UseZone(tz);
    const auto before = floor<milliseconds>(system_clock::now());
    const LocalMoment moment = SystemClock().Now();
    const auto after = floor<milliseconds>(system_clock::now());
    EXPECT_GE(AsUtc(moment, ahead), before) << tz;
    EXPECT_LE(AsUtc(moment, ahead), after) << tz;
    EXPECT_GE(moment.MillisecondOfDay, 0);
    EXPECT_LT(moment.MillisecondOfDay, 86'400'000);
  }
}

}  // namespace
}  // namespace quivendel
