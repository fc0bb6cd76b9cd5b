// The computer's clock, as each system reports it, turned into an instant:
// every year from 1 to 9999, before 1970 as after, down to the millisecond.
#include "time/utc_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "support/named_case.h"

namespace quivendel {
namespace {

using namespace std::chrono;

// A UTC instant as the calendar names it (the standard library's civil
// calendar is the oracle), and the same instant as a POSIX clock reading
// and as a Windows file time (both from `date -u +%s` and Python's datetime).
struct ClockCase {
  const char* Name;
  year_month_day Day;
  milliseconds TimeOfDay;
  std::int64_t Seconds;      // tv_sec
  std::int64_t Nanoseconds;  // tv_nsec
  std::int64_t Ticks;        // 100 ns since 1601
};

constexpr milliseconds At(int h, int m, int s, int ms = 0) {
  return hours{h} + minutes{m} + seconds{s} + milliseconds{ms};
}

const ClockCase kClockCases[] = {
    {"FirstOfYearOne", year{1} / 1 / 1, At(0, 0, 0), -62135596800, 0, -504911232000000000},
    {"In1600", year{1600} / 6 / 15, At(11, 0, 0), -11661714000, 0, -172404000000000},
    {"FileTimeEpoch", year{1601} / 1 / 1, At(0, 0, 0), -11644473600, 0, 0},
    // Where a count of nanoseconds since 1970 leaves 64 bits.
    {"BeforeNanosecondsBegin", year{1677} / 9 / 21, At(0, 12, 43, 145), -9223372037, 145224191,
     24211015631452241},
    {"AfterNanosecondsEnd", year{2262} / 4 / 11, At(23, 47, 16, 854), 9223372036, 854775808,
     208678456368547758},
    {"LastNanosecondBefore1970", year{1969} / 12 / 31, At(23, 59, 59, 999), -1, 999999999,
     116444735999999999},
    {"PosixEpoch", year{1970} / 1 / 1, At(0, 0, 0), 0, 0, 116444736000000000},
    {"AnHourBeforeTheEnd", year{9999} / 12 / 31, At(22, 59, 59), 253402297199, 0,
     2650467707990000000},
    {"LastMillisecondOf9999", year{9999} / 12 / 31, At(23, 59, 59, 999), 253402300799, 999999999,
     2650467743999999999},
};

class ClockReadings : public testing::TestWithParam<ClockCase> {};

TEST_P(ClockReadings, GiveTheInstantTheCalendarNames) {
  const ClockCase& c = GetParam();
  const Instant expected = sys_days{c.Day} + c.TimeOfDay;
  EXPECT_EQ(InstantOfTimespec(c.Seconds, c.Nanoseconds), expected);
  EXPECT_EQ(InstantOfFileTime(c.Ticks), expected);
}

INSTANTIATE_TEST_SUITE_P(Instants, ClockReadings, testing::ValuesIn(kClockCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quivendel
