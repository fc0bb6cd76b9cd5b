// Wall-clock readings of instants: day counts, the time of day as a clock
// value, the reading of a clock some offset ahead of UTC and back, and the
// operating system's clock as an instant.
#include "time/local_moment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <random>
#include <string>

#include "support/named_case.h"
#include "support/zone_variable.h"
#include "time/utc_clock.h"

namespace quivendel {
namespace {

using namespace std::chrono;

// A date and its day count, days since 30 December 1899, as spreadsheets
// and the Delphi run-time print them (both agree from March 1900 on).
struct DayCountCase {
  const char* Name;
  LocalDate date;
  std::int32_t dayCount;
};

class DayCountTest : public testing::TestWithParam<DayCountCase> {};

TEST_P(DayCountTest, CountsDaysFromTheEpoch) {
  const DayCountCase& c = GetParam();
  EXPECT_EQ(DayCountOf(c.date), c.dayCount);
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
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(TimeOfDayValueTest, IsTheFractionOfTheDay) {
  EXPECT_EQ(TimeOfDayValue(0), 0.0);
  EXPECT_EQ(TimeOfDayValue(21'600'000), 0.25);
  EXPECT_EQ(TimeOfDayValue(12 * 3'600'000), 0.5);
  EXPECT_LT(TimeOfDayValue(86'399'999), 1.0);
}

// An instant, an offset ahead of UTC, and the reading of such a clock; the
// instants are published ones or plain arithmetic on the Unix epoch.
struct MomentCase {
  const char* Name;
  std::int64_t unixMs;
  std::int32_t aheadMinutes;
  LocalMoment shown;
};

class MomentAtTest : public testing::TestWithParam<MomentCase> {};

TEST_P(MomentAtTest, ReadsTheInstantAndBack) {
  const MomentCase& c = GetParam();
  const Instant instant{milliseconds{c.unixMs}};
  const LocalMoment shown = MomentAt(instant, minutes{c.aheadMinutes});
  EXPECT_EQ(shown.Date.Year, c.shown.Date.Year);
  EXPECT_EQ(shown.Date.Month, c.shown.Date.Month);
  EXPECT_EQ(shown.Date.Day, c.shown.Date.Day);
  EXPECT_EQ(shown.MillisecondOfDay, c.shown.MillisecondOfDay);
  EXPECT_EQ(InstantAt(c.shown, minutes{c.aheadMinutes}), instant);
}

constexpr std::int32_t kHour = 3'600'000;  // ms

INSTANTIATE_TEST_SUITE_P(
    Instants, MomentAtTest,
    testing::Values(MomentCase{"UnixEpoch", 0, 0, {{1970, 1, 1}, 0}},
                    MomentCase{
                        "LastMillisecondBeforeTheEpoch", -1, 0, {{1969, 12, 31}, 24 * kHour - 1}},
                    MomentCase{"EpochInBerlinWinter", 0, 60, {{1970, 1, 1}, kHour}},
                    MomentCase{"EpochInNewYork", 0, -300, {{1969, 12, 31}, 19 * kHour}},
                    // 10^12 ms: 2001-09-09T01:46:40Z.
                    MomentCase{"Billennium", 1'000'000'000'000, 0, {{2001, 9, 9}, 6'400'000}},
                    // 2^31 s, where 32-bit clocks end: 2038-01-19T03:14:08Z.
                    MomentCase{"End32Bit", 2'147'483'648'000, 0, {{2038, 1, 19}, 11'648'000}},
                    MomentCase{"IntoTheNextDay",
                               1'000'000'000'000,
                               23 * 60 + 59,
                               {{2001, 9, 10}, 6'400'000 + 23 * kHour + 59 * 60'000 - 24 * kHour}},
                    // 0000-01-01T00:00:00Z is 719 528 days before the epoch.
                    MomentCase{"YearZero", -719'528LL * 86'400'000, 0, {{0, 1, 1}, 0}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The C library's calendar as the oracle: random instants from 1900 (1970
// on Windows) to 2100 at random whole-minute offsets read as gmtime_r reads
// them.
TEST(MomentAtTest, AgreesWithTheCLibrarysCalendar) {
  std::mt19937_64 random(20240115);
#if defined(_WIN32)
  // The Windows C runtime's gmtime knows no instant before 1970.
  const std::int64_t from = 86'400'000;  // 1970-01-02T00:00:00Z
#else
  const std::int64_t from = -2'208'988'800'000;  // 1900-01-01T00:00:00Z
#endif
  const std::int64_t to = 4'102'444'800'000;     // 2100-01-01T00:00:00Z
  std::uniform_int_distribution<std::int64_t> instants(from, to);
  std::uniform_int_distribution<std::int32_t> offsets(-24 * 60 + 1, 24 * 60 - 1);
  for (int i = 0; i < 20'000; ++i) {
    const std::int64_t unixMs = instants(random);
    const std::int32_t ahead = offsets(random);
    const std::int64_t shiftedMs = unixMs + std::int64_t{ahead} * 60'000;
    const std::int64_t msOfSecond = ((shiftedMs % 1000) + 1000) % 1000;
    const std::time_t seconds = static_cast<std::time_t>((shiftedMs - msOfSecond) / 1000);
    std::tm utc{};
    ASSERT_NE(gmtime_r(&seconds, &utc), nullptr);
    const LocalMoment shown = MomentAt(Instant{milliseconds{unixMs}}, minutes{ahead});
    ASSERT_EQ(shown.Date.Year, utc.tm_year + 1900) << unixMs << " " << ahead;
    ASSERT_EQ(shown.Date.Month, utc.tm_mon + 1) << unixMs << " " << ahead;
    ASSERT_EQ(shown.Date.Day, utc.tm_mday) << unixMs << " " << ahead;
    ASSERT_EQ(shown.MillisecondOfDay,
              ((utc.tm_hour * 60 + utc.tm_min) * 60 + utc.tm_sec) * 1000 + msOfSecond)
        << unixMs << " " << ahead;
  }
}

// The system clock is an instant whatever zone the process is told: the
// same within the time of the call under UTC, far east and far west.
class SystemClockTest : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
  }
  void TearDown() override { testing_support::SetZoneVariable(saved_ ? saved_->c_str() : nullptr); }
  static void UseZone(const char* tz) { testing_support::SetZoneVariable(tz); }

 private:
  std::optional<std::string> saved_;
};

TEST_F(SystemClockTest, IsUtcWhateverTheZone) {
  for (const char* tz : {"UTC0", "ZONE-5", "ZONE+9", "Europe/Berlin", "America/New_York"}) {
    UseZone(tz);
    const auto before = floor<milliseconds>(system_clock::now());
    const Instant now = SystemClock().Now();
    const auto after = floor<milliseconds>(system_clock::now());
    EXPECT_GE(now, before) << tz;
    EXPECT_LE(now, after) << tz;
  }
}

}  // namespace
}  // namespace quivendel
