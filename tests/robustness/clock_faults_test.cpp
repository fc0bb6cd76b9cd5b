// The picture under a clock that misbehaves (clock_faults.h). Every picture draws,
// shows the readings the time model gives for the moment it was painted at,
// and names summer time only as the last activation decided it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <tuple>

#include "bounded_canvas.h"
#include "clock_faults.h"
#include "picture/clock_picture.h"
#include "support/named_case.h"
#include "time/clock_reading.h"
#include "time/clock_texts.h"
#include "time/day_division.h"
#include "time/local_clock.h"
#include "time/second_dial.h"
#include "time/summer_time.h"
#include "time/text_field.h"

namespace quivendel {
namespace {

using robustness::ClockFault;
using robustness::kFaults;

// hh:mm:ss of a millisecond of the day, shifted by whole hours and wrapped
// into the day with std::chrono.
std::string CivilOf(std::int32_t ms, int shiftHours = 0) {
  using namespace std::chrono;
  const auto day = milliseconds(kMillisecondsPerDay);
  auto t = (milliseconds(ms) - hours(shiftHours)) % day;
  if (t < milliseconds(0)) t += day;
  const hh_mm_ss<milliseconds> parts(t);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(parts.hours().count()),
                int(parts.minutes().count()), int(parts.seconds().count()));
  return text;
}

using FaultParam = std::tuple<ClockFault, SecondDialMode>;

// The window's state around the picture: its three fields, with H = 24 and
// g = 60 so that every division text is an ordinary hh:mm:ss, the injected
// clock and the summer-time flag as the last activation left it.
class ClockFaultTest : public testing::TestWithParam<FaultParam> {
 protected:
  ClockFaultTest() : clock_(Fault().Before) {}

  const ClockFault& Fault() const { return std::get<0>(GetParam()); }
  SecondDialMode Mode() const { return std::get<1>(GetParam()); }

  void Activate() { summerTime_ = SummerTimeToday(clock_); }

  PictureReport Paint() {
    PictureSettings settings;
    settings.Grundzahl = &grundzahl_;
    settings.Tagstunden = &tagstunden_;
    settings.Laenge = &laenge_;
    settings.Clock = &clock_;
    settings.SummerTime = summerTime_;
    settings.Mode = Mode();
    fuzz::BoundedCanvas canvas(settings.Width, settings.Height);
    const PictureReport report = PaintClockPicture(canvas, settings);
    EXPECT_GT(canvas.Operations(), 0);
    EXPECT_TRUE(canvas.AllInBounds());
    return report;
  }

  // What the time model says both dials show now.
  PictureReport TimeModelReport() {
    const DayDivision division = MakeDayDivision(60, 24);
    const ClockReading first = ReadClock(TimeOfDayValue(clock_.Now().MillisecondOfDay), division);
    StringField longitude("13");
    const ClockReading second =
        ReadClock(SecondDialValue(clock_, summerTime_, Mode(), longitude), division);
    return {{summerTime_ ? "MMESZ" : "MMEZ", DivisionText(first, division), CivilText(first)},
            DialReport{ModeLabel(), DivisionText(second, division), CivilText(second)}};
  }

  const char* ModeLabel() const {
    switch (Mode()) {
      case SecondDialMode::Sternzeit:
        return "MSZ";
      case SecondDialMode::Ortszeit:
        return "MOZ";
      default:
        return "MWZ";
    }
  }

  void ExpectTimeModelReadings(const PictureReport& report) {
    const PictureReport expected = TimeModelReport();
    EXPECT_EQ(report.First, expected.First);
    ASSERT_TRUE(report.Second.has_value());
    EXPECT_EQ(*report.Second, *expected.Second);
  }

  // Independent of the time model: the first dial shows the clock's hh:mm:ss,
  // in world time the second shows it one or two hours earlier.
  void ExpectCivilReadings(const PictureReport& report) {
    const std::int32_t ms = clock_.Now().MillisecondOfDay;
    EXPECT_EQ(report.First.DivisionText, CivilOf(ms));
    EXPECT_EQ(report.First.CivilText, CivilOf(ms));
    if (Mode() != SecondDialMode::Weltzeit) return;
    EXPECT_EQ(report.Second->CivilText, CivilOf(ms, summerTime_ ? 2 : 1));
  }

  void ExpectAll(const PictureReport& report) {
    ExpectTimeModelReadings(report);
    ExpectCivilReadings(report);
  }

  StringField grundzahl_{"60"};
  StringField tagstunden_{"24"};
  StringField laenge_{"13"};
  FixedClock clock_;
  bool summerTime_ = false;
};

TEST_P(ClockFaultTest, EveryPictureShowsTheClockAndKeepsTheActivationsSummerTime) {
  Activate();
  ASSERT_EQ(summerTime_, Fault().SummerBefore);
  ExpectAll(Paint());

  clock_.Set(Fault().After);
  const PictureReport afterJump = Paint();
  EXPECT_EQ(summerTime_, Fault().SummerBefore) << "changed without an activation";
  EXPECT_EQ(afterJump.First.Label, Fault().SummerBefore ? "MMESZ" : "MMEZ");
  ExpectAll(afterJump);

  Activate();
  EXPECT_EQ(summerTime_, Fault().SummerAfter);
  const PictureReport afterActivation = Paint();
  EXPECT_EQ(afterActivation.First.Label, Fault().SummerAfter ? "MMESZ" : "MMEZ");
  ExpectAll(afterActivation);
}

// A picture never corrects fields that hold valid numbers, whatever the clock.
TEST_P(ClockFaultTest, ValidFieldsAreNeverWritten) {
  Activate();
  Paint();
  clock_.Set(Fault().After);
  Paint();
  EXPECT_EQ(grundzahl_.Writes() + tagstunden_.Writes() + laenge_.Writes(), 0);
}

std::string FaultName(const testing::TestParamInfo<FaultParam>& info) {
  constexpr const char* kModes[] = {"Weltzeit", "Sternzeit", "Ortszeit"};
  return std::string(std::get<0>(info.param).Name) + "_" +
         kModes[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Faults, ClockFaultTest,
                         testing::Combine(testing::ValuesIn(kFaults),
                                          testing::Values(SecondDialMode::Weltzeit,
                                                          SecondDialMode::Sternzeit,
                                                          SecondDialMode::Ortszeit)),
                         FaultName);

}  // namespace
}  // namespace quivendel
