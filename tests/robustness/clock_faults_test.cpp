// The picture under a clock that misbehaves (clock_faults.h). Every picture
// draws, shows the readings the time model gives for the instant it was
// painted at, and names summer time exactly as that instant has it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "clock_faults.h"
#include "form/clock_settings.h"
#include "picture/clock_picture.h"
#include "picture_bounds.h"
#include "recording_canvas.h"
#include "support/named_case.h"
#include "time/central_european_time.h"
#include "time/clock_reading.h"
#include "time/clock_texts.h"
#include "time/day_division.h"
#include "time/local_moment.h"
#include "time/second_dial.h"

namespace quivendel {
namespace {

using robustness::ClockFault;
using robustness::kFaults;
using robustness::MillisecondOfDayAt;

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

// H = 24 and g = 60, so that every division text is an ordinary hh:mm:ss.
ClockSettings Conventional() {
  ClockSettings settings;
  settings.Grundzahl = "60";
  settings.Tagstunden = "24";
  return settings;
}

// The window's state around the picture: its settings with conventional
// hours, and the instant the clock shows.
class ClockFaultTest : public testing::TestWithParam<FaultParam> {
 protected:
  ClockFaultTest() : instant_(Fault().Before) {}

  const ClockFault& Fault() const { return std::get<0>(GetParam()); }
  SecondDialMode Mode() const { return std::get<1>(GetParam()); }

  PictureReport Paint() {
    settings_.Mode = Mode();
    const PictureFrame frame;
    RecordingCanvas canvas;
    const PictureReport report =
        PaintClockPicture(canvas, ReadPictureSettings(settings_), frame, instant_);
    EXPECT_FALSE(canvas.Ops().empty());
    EXPECT_FALSE(FirstPointOutside(canvas.Ops(), frame.Width, frame.Height));
    return report;
  }

  // What the time model says both dials show at the instant.
  PictureReport TimeModelReport() {
    const DayDivision division = MakeDayDivision(60, 24);
    const CentralEuropeanTime time = CentralEuropeanTimeAt(instant_);
    const ClockReading first = ReadClock(TimeOfDayValue(time.Wall.MillisecondOfDay), division);
    const ClockReading second = ReadClock(SecondDialValue(time, Mode(), 13), division);
    return {{time.SummerTime ? "MMESZ" : "MMEZ", DivisionText(first, division), CivilText(first)},
            DialReport{std::string(NamesOf(Mode()).Label), DivisionText(second, division),
                       CivilText(second)}};
  }

  void ExpectTimeModelReadings(const PictureReport& report) {
    const PictureReport expected = TimeModelReport();
    EXPECT_EQ(report.First, expected.First);
    ASSERT_TRUE(report.Second.has_value());
    EXPECT_EQ(*report.Second, *expected.Second);
  }

  // Independent of the time model: the label is the hand-checked one, the
  // first dial shows UTC one or two hours later, in world time the second
  // shows UTC itself, and local mean time at 13 degrees east is 52 minutes
  // after world time.
  void ExpectCivilReadings(const PictureReport& report, bool summerTime) {
    EXPECT_EQ(report.First.Label, summerTime ? "MMESZ" : "MMEZ");
    const std::int32_t wall = MillisecondOfDayAt(instant_, summerTime ? 2 : 1);
    EXPECT_EQ(report.First.DivisionText, CivilOf(wall));
    EXPECT_EQ(report.First.CivilText, CivilOf(wall));
    const std::int32_t utc = MillisecondOfDayAt(instant_, 0);
    if (Mode() == SecondDialMode::Weltzeit) {
      EXPECT_EQ(report.Second->CivilText, CivilOf(utc));
    }
    if (Mode() == SecondDialMode::Ortszeit) {
      EXPECT_EQ(report.Second->CivilText, CivilOf(utc + 52 * 60'000));
    }
  }

  void ExpectAll(const PictureReport& report, bool summerTime) {
    ExpectTimeModelReadings(report);
    ExpectCivilReadings(report, summerTime);
  }

  ClockSettings settings_ = Conventional();
  Instant instant_;
};

TEST_P(ClockFaultTest, EveryPictureShowsTheInstantAndItsSummerTime) {
  ExpectAll(Paint(), Fault().SummerBefore);
  instant_ = Fault().After;
  ExpectAll(Paint(), Fault().SummerAfter);
  instant_ = Fault().Before;
  ExpectAll(Paint(), Fault().SummerBefore);
}

// A picture never corrects fields that hold valid numbers, whatever the clock.
TEST_P(ClockFaultTest, ValidFieldsAreNeverWritten) {
  Paint();
  instant_ = Fault().After;
  Paint();
  ClockSettings expected = Conventional();
  expected.Mode = Mode();
  EXPECT_EQ(settings_, expected);
}

std::string FaultName(const testing::TestParamInfo<FaultParam>& info) {
  return std::string(std::get<0>(info.param).Name) + "_" +
         std::string(NamesOf(std::get<1>(info.param)).Caption);
}

std::vector<SecondDialMode> AllModes() {
  std::vector<SecondDialMode> modes;
  for (const SecondDialModeNames& names : kSecondDialModes) modes.push_back(names.Mode);
  return modes;
}

INSTANTIATE_TEST_SUITE_P(Faults, ClockFaultTest,
                         testing::Combine(testing::ValuesIn(kFaults),
                                          testing::ValuesIn(AllModes())),
                         FaultName);

}  // namespace
}  // namespace quivendel
