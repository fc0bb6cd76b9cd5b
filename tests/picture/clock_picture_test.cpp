// The whole picture on a recording canvas: background, layout of one or two
// dials, the labels, and the readings of its dials for an instant, against
// the system's zone data too.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dial_ops.h"
#include "picture/clock_picture.h"
#include "picture/null_canvas.h"
#include "picture/picture_settings.h"
#include "recording_canvas.h"
#include "support/berlin_zone.h"
#include "support/named_case.h"
#include "time/summer_time.h"
#include "time/utc_clock.h"

namespace quivendel {
namespace {

using namespace std::chrono;

// 15 January 2024, 12:00 in Berlin, winter; 15 July 2024, 12:00, summer.
constexpr Instant kWinterNoon = sys_days{2024y / January / 15} + 11h;
constexpr Instant kSummerNoon = sys_days{2024y / July / 15} + 10h;

// The operations of one picture, split into background, dials and labels.
struct PictureOps {
  CanvasOp Background;
  std::vector<DialOps> Dials;
  std::vector<CanvasOp> Labels;
};

// A dial runs from its face to its hub, the two ellipses; the texts after
// the last hub are the labels.
testing::AssertionResult ParsePicture(const std::vector<CanvasOp>& ops, int g,
                                      PictureOps* picture) {
  if (ops.empty() || ops[0].Kind != OpKind::Rectangle) {
    return testing::AssertionFailure() << "no background first";
  }
  picture->Background = ops[0];
  std::size_t i = 1;
  while (i < ops.size() && ops[i].Kind == OpKind::Ellipse) {
    std::size_t hub = i + 1;
    while (hub < ops.size() && ops[hub].Kind != OpKind::Ellipse) ++hub;
    if (hub == ops.size()) return testing::AssertionFailure() << "a dial without a hub";
    DialOps dial;
    const auto result = ParseDial(std::span(ops).subspan(i, hub + 1 - i), g, &dial);
    if (!result) return result;
    picture->Dials.push_back(dial);
    i = hub + 1;
  }
  for (; i < ops.size(); ++i) {
    if (ops[i].Kind != OpKind::Text)
      return testing::AssertionFailure() << "op " << i << " after the dials";
    picture->Labels.push_back(ops[i]);
  }
  return testing::AssertionSuccess();
}

TPoint CentreOf(const DialOps& dial) {
  return {dial.Hub.P1.X + 7, dial.Hub.P1.Y + 7};
}

int RadiusOf(const DialOps& dial) {
  return CentreOf(dial).X - dial.Face.P1.X - 2;
}

// The window's start settings at a winter noon, at the design size.
constexpr PictureSettings kStartSettings{.Base = 100,
                                         .DayHours = 100,
                                         .Longitude = 13,
                                         .Mode = SecondDialMode::Weltzeit,
                                         .SecondDialShown = true,
                                         .CounterClockwise = true,
                                         .LabelsShown = true};

class ClockPictureTest : public testing::Test {
 protected:
  PictureOps Paint() {
    report = PaintClockPicture(canvas, settings, frame, instant);
    PictureOps picture;
    EXPECT_TRUE(ParsePicture(canvas.Ops(), settings.Base, &picture));
    return picture;
  }

  PictureSettings settings = kStartSettings;
  PictureFrame frame;
  Instant instant = kWinterNoon;
  RecordingCanvas canvas;
  PictureReport report;
};

// Picture sizes and where their dials stand.
struct LayoutCase {
  const char* Name;
  int width;
  int height;
  bool secondDial;
  std::vector<int> centresX;
  int cy;
  int radius;
};

class PictureLayoutTest : public ClockPictureTest,
                          public testing::WithParamInterface<LayoutCase> {};

TEST_P(PictureLayoutTest, DialsStandWhereTheSizeAllows) {
  const LayoutCase& c = GetParam();
  frame.Width = c.width;
  frame.Height = c.height;
  settings.SecondDialShown = c.secondDial;
  const PictureOps picture = Paint();

  EXPECT_EQ(picture.Background.P1, (TPoint{-1, -1}));
  EXPECT_EQ(picture.Background.P2, (TPoint{c.width + 1, c.height + 1}));
  ASSERT_EQ(picture.Dials.size(), c.centresX.size());
  for (std::size_t k = 0; k < c.centresX.size(); ++k) {
    EXPECT_EQ(CentreOf(picture.Dials[k]), (TPoint{c.centresX[k], c.cy})) << "dial " << k;
    EXPECT_EQ(RadiusOf(picture.Dials[k]), c.radius) << "dial " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, PictureLayoutTest,
    testing::Values(LayoutCase{"DesignSize", 940, 495, true, {235, 705}, 247, 215},
                    LayoutCase{"Narrowed", 472, 495, false, {236}, 247, 216},
                    LayoutCase{"WideSingle", 940, 495, false, {470}, 247, 227},
                    LayoutCase{"RadiusOne", 84, 495, true, {21, 63}, 247, 1},
                    LayoutCase{"RadiusZeroWide", 83, 495, true, {20, 62}, 247, 0},
                    LayoutCase{"RadiusZeroLow", 940, 41, true, {235, 705}, 20, 0},
                    LayoutCase{"RadiusZeroSingle", 41, 495, false, {20}, 247, 0},
                    LayoutCase{"OnePixel", 1, 1, true, {0, 0}, 0, -20},
                    LayoutCase{"Empty", 0, 0, false, {0}, 0, -20}),
    [](const auto& info) { return std::string(info.param.Name); });

// The state each part of the picture is drawn in at the design size.
TEST_F(ClockPictureTest, BackgroundFacesAndLabelsTakeTheStateTheirStepsLeave) {
  const PictureOps picture = Paint();
  ASSERT_EQ(picture.Dials.size(), 2u);

  EXPECT_EQ(picture.Background.Brush.Color, clWhite);
  EXPECT_EQ(picture.Background.Brush.Style, TBrushStyle::bsSolid);
  EXPECT_EQ(picture.Background.Pen.Color, clBlack);
  EXPECT_EQ(picture.Background.Pen.Width, 1);

  // The first face has the fresh canvas's pen, the second the blue one the
  // first dial left; both are white inside.
  const TColor outline[] = {clBlack, clBlue};
  for (std::size_t k = 0; k < 2; ++k) {
    const DialOps& dial = picture.Dials[k];
    EXPECT_EQ(dial.Face.Pen.Color, outline[k]) << "dial " << k;
    EXPECT_EQ(dial.Face.Pen.Width, 1) << "dial " << k;
    EXPECT_EQ(dial.Face.Brush.Color, clWhite) << "dial " << k;
    EXPECT_EQ(dial.Face.Brush.Style, TBrushStyle::bsSolid) << "dial " << k;
    EXPECT_EQ(dial.DivisionText.Font.Name, "Verdana") << "dial " << k;
    EXPECT_EQ(dial.DivisionText.Font.Size, 18) << "dial " << k;
    EXPECT_TRUE(dial.DivisionText.Font.Bold) << "dial " << k;
    EXPECT_EQ(dial.DivisionText.Font.Color, clBlack) << "dial " << k;
  }

  ASSERT_EQ(picture.Labels.size(), 2u);
  for (const CanvasOp& label : picture.Labels) {
    EXPECT_EQ(label.Font.Name, "Verdana");
    EXPECT_EQ(label.Font.Size, 16);
    EXPECT_TRUE(label.Font.Bold);
    EXPECT_EQ(label.Font.Color, clRed);
    EXPECT_EQ(label.Brush.Style, TBrushStyle::bsClear);
  }
}

// Which labels are drawn, and where (texts 10 px a character).
struct LabelCase {
  const char* Name;
  bool secondDial;
  bool labelsShown;
  SecondDialMode mode;
  bool summerTime;
  std::vector<std::pair<std::string, TPoint>> drawn;
  const char* firstLabel;
  const char* secondLabel;  // nullptr: no second dial
};

class PictureLabelTest : public ClockPictureTest, public testing::WithParamInterface<LabelCase> {};

TEST_P(PictureLabelTest, LabelsOnlyWhenShownAndTheSecondOnlyWithItsDial) {
  const LabelCase& c = GetParam();
  settings.SecondDialShown = c.secondDial;
  settings.LabelsShown = c.labelsShown;
  settings.Mode = c.mode;
  instant = c.summerTime ? kSummerNoon : kWinterNoon;
  const PictureOps picture = Paint();

  ASSERT_EQ(picture.Labels.size(), c.drawn.size());
  for (std::size_t k = 0; k < c.drawn.size(); ++k) {
    EXPECT_EQ(picture.Labels[k].Text, c.drawn[k].first);
    EXPECT_EQ(picture.Labels[k].P1, c.drawn[k].second);
    EXPECT_EQ(picture.Labels[k].Brush.Style, TBrushStyle::bsClear);
  }
  // The report names the time systems even when the picture does not.
  EXPECT_EQ(report.First.Label, c.firstLabel);
  ASSERT_EQ(report.Second.has_value(), c.secondLabel != nullptr);
  if (c.secondLabel) {
    EXPECT_EQ(report.Second->Label, c.secondLabel);
  }
}

using M = SecondDialMode;
INSTANTIATE_TEST_SUITE_P(
    Labels, PictureLabelTest,
    testing::Values(
        LabelCase{"WorldWinter",
                  true,
                  true,
                  M::Weltzeit,
                  false,
                  {{"MWZ", {890, 20}}, {"MMEZ", {20, 20}}},
                  "MMEZ",
                  "MWZ"},
        LabelCase{"SiderealSummer",
                  true,
                  true,
                  M::Sternzeit,
                  true,
                  {{"MSZ", {890, 20}}, {"MMESZ", {20, 20}}},
                  "MMESZ",
                  "MSZ"},
        LabelCase{"LocalMean",
                  true,
                  true,
                  M::Ortszeit,
                  false,
                  {{"MOZ", {890, 20}}, {"MMEZ", {20, 20}}},
                  "MMEZ",
                  "MOZ"},
        LabelCase{"Hidden", true, false, M::Sternzeit, true, {}, "MMESZ", "MSZ"},
        LabelCase{
            "OneDial", false, true, M::Ortszeit, false, {{"MMEZ", {20, 20}}}, "MMEZ", nullptr},
        LabelCase{"OneDialHidden", false, false, M::Weltzeit, true, {}, "MMESZ", nullptr}),
    [](const auto& info) { return std::string(info.param.Name); });

// What the dials show at an instant.
struct ReadingCase {
  const char* Name;
  std::int32_t g;
  std::int32_t h;
  sys_time<milliseconds> utc;
  SecondDialMode mode;
  std::int32_t longitude;
  DialReport first;
  DialReport second;
};

class PictureReadingTest : public ClockPictureTest,
                           public testing::WithParamInterface<ReadingCase> {};

TEST_P(PictureReadingTest, DialsShowCentralEuropeanTimeAndTheChosenSecondTime) {
  const ReadingCase& c = GetParam();
  settings.Base = c.g;
  settings.DayHours = c.h;
  instant = c.utc;
  settings.Mode = c.mode;
  settings.Longitude = c.longitude;
  Paint();
  EXPECT_EQ(report.First, c.first);
  ASSERT_TRUE(report.Second.has_value());
  EXPECT_EQ(*report.Second, c.second);
}

// Readings the rules of the time model keep from the earlier clock, which
// took the computer's wall clock for Central European Time and decided
// summer time by calendar day. 11/24 of a day is 458 333.3 decimal units,
// 10/24 is 416 666.7. Sidereal time at 0 h world time on 1 January 2000 at
// Greenwich is 06:39:52, or 0.277 688 3 of a day.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    KeptReadings, PictureReadingTest,
    testing::Values(
        ReadingCase{"WinterWorld", 100, 100, kWinterNoon, M::Weltzeit, 13,
                    {"MMEZ", "50:00:00", "12:00:00"}, {"MWZ", "45:83:33", "11:00:00"}},
        ReadingCase{"SummerWorld", 100, 100, kSummerNoon, M::Weltzeit, 13,
                    {"MMESZ", "50:00:00", "12:00:00"}, {"MWZ", "41:66:66", "10:00:00"}},
        ReadingCase{"ConventionalHours", 60, 24, sys_days{2024y / January / 15} + 12h + 45min + 30s + 250ms,
                    M::Weltzeit, 13,
                    {"MMEZ", "13:45:30", "13:45:30"}, {"MWZ", "12:45:30", "12:45:30"}},
        ReadingCase{"WinterWorldAfterMidnight", 100, 100, sys_days{2024y / January / 14} + 23h + 30min,
                    M::Weltzeit, 13,
                    {"MMEZ", "02:08:33", "00:30:00"}, {"MWZ", "97:91:66", "23:30:00"}},
        ReadingCase{"MeanTimeAtZoneMeridian", 100, 100, kWinterNoon, M::Ortszeit, 15,
                    {"MMEZ", "50:00:00", "12:00:00"}, {"MOZ", "50:00:00", "12:00:00"}},
        ReadingCase{"MeanTimeEightMinutesWest", 100, 100, kWinterNoon, M::Ortszeit, 13,
                    {"MMEZ", "50:00:00", "12:00:00"}, {"MOZ", "49:44:44", "11:52:00"}},
        ReadingCase{"SiderealAtEpoch", 100, 100, sys_days{2000y / January / 1}, M::Sternzeit, 0,
                    {"MMEZ", "04:16:66", "01:00:00"}, {"MSZ", "27:76:88", "06:39:52"}},
        ReadingCase{"SiderealInSummer", 100, 100, sys_days{2000y / July / 1}, M::Sternzeit, 0,
                    {"MMESZ", "08:33:33", "02:00:00"}, {"MSZ", "77:59:87", "18:37:25"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Readings that change: the hours of the days summer time begins and ends,
// which the calendar day decided before; the autumns of 1980 to 1995, when
// summer time ended in September; and local mean time in summer, which is
// world time + L/15 h as in winter, one hour less than before.
INSTANTIATE_TEST_SUITE_P(
    ChangedReadings, PictureReadingTest,
    testing::Values(
        // 30 March 2025, 00:30 and 01:59:59 in winter time, before the change.
        ReadingCase{"SpringSundayHalfPastMidnight", 100, 100, sys_days{2025y / March / 29} + 23h + 30min,
                    M::Weltzeit, 13,
                    {"MMEZ", "02:08:33", "00:30:00"}, {"MWZ", "97:91:66", "23:30:00"}},
        ReadingCase{"SpringSundayBeforeTheChange", 60, 24, sys_days{2025y / March / 30} + 1h - 1s,
                    M::Weltzeit, 13,
                    {"MMEZ", "01:59:59", "01:59:59"}, {"MWZ", "00:59:59", "00:59:59"}},
        ReadingCase{"SpringSundayAtTheChange", 60, 24, sys_days{2025y / March / 30} + 1h,
                    M::Weltzeit, 13,
                    {"MMESZ", "03:00:00", "03:00:00"}, {"MWZ", "01:00:00", "01:00:00"}},
        // 26 October 2025: 00:30 to 02:59 still summer time, 02:00 to 02:59 twice.
        ReadingCase{"AutumnSundayHalfPastMidnight", 60, 24, sys_days{2025y / October / 25} + 22h + 30min,
                    M::Weltzeit, 13,
                    {"MMESZ", "00:30:00", "00:30:00"}, {"MWZ", "22:30:00", "22:30:00"}},
        ReadingCase{"AutumnSundayFirstHalfPastTwo", 60, 24, sys_days{2025y / October / 26} + 30min,
                    M::Weltzeit, 13,
                    {"MMESZ", "02:30:00", "02:30:00"}, {"MWZ", "00:30:00", "00:30:00"}},
        ReadingCase{"AutumnSundaySecondHalfPastTwo", 60, 24, sys_days{2025y / October / 26} + 1h + 30min,
                    M::Weltzeit, 13,
                    {"MMEZ", "02:30:00", "02:30:00"}, {"MWZ", "01:30:00", "01:30:00"}},
        // 1985 summer time ended on 29 September; in October it is winter.
        ReadingCase{"October1985", 60, 24, sys_days{1985y / October / 15} + 11h,
                    M::Weltzeit, 13,
                    {"MMEZ", "12:00:00", "12:00:00"}, {"MWZ", "11:00:00", "11:00:00"}},
        ReadingCase{"LastSundayOfSeptember1985", 60, 24, sys_days{1985y / September / 29} + 11h,
                    M::Weltzeit, 13,
                    {"MMEZ", "12:00:00", "12:00:00"}, {"MWZ", "11:00:00", "11:00:00"}},
        // 15 July 2025, 12:00 MESZ is 10:00 world time: 11:00 at 15 degrees east.
        ReadingCase{"SummerMeanTimeAtZoneMeridian", 60, 24, sys_days{2025y / July / 15} + 10h,
                    M::Ortszeit, 15,
                    {"MMESZ", "12:00:00", "12:00:00"}, {"MOZ", "11:00:00", "11:00:00"}},
        ReadingCase{"SummerMeanTimeDefault", 100, 100, kSummerNoon, M::Ortszeit, 13,
                    {"MMESZ", "50:00:00", "12:00:00"}, {"MOZ", "45:27:77", "10:52:00"}},
        ReadingCase{"SummerMeanTimeWrapsBeforeMidnight", 60, 24, sys_days{2024y / July / 14} + 22h + 30min,
                    M::Ortszeit, 0,
                    {"MMESZ", "00:30:00", "00:30:00"}, {"MOZ", "22:30:00", "22:30:00"}}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

// hh:mm:ss of a broken-down time.
std::string CivilOf(int hour, int minute, int second) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour, minute, second);
  return text;
}

// The first dial against the zone data of Europe/Berlin, the second dial's
// world time against the C library's UTC, with H = 24 and g = 60 so that
// both texts of a dial are hh:mm:ss.
class ZoneDataPictureTest : public ClockPictureTest {
 protected:
  void SetUp() override {
    if (!testing_support::BerlinZone::kSystemReadsZoneFiles) GTEST_SKIP() << "no zone files here";
    ASSERT_TRUE(testing_support::BerlinZone::Installed()) << "no zone data (tzdata)";
    settings.Base = 60;
    settings.DayHours = 24;
  }

  void ExpectZoneData(Instant at) {
    NullCanvas nothing;
    const PictureReport shown = PaintClockPicture(nothing, settings, frame, at);
    const testing_support::BerlinReading wall = berlin.At(at);
    const std::int32_t s = wall.MillisecondOfDay / 1000;
    const std::string civil = CivilOf(s / 3600, s / 60 % 60, s % 60);
    const auto label = wall.SummerTime ? "MMESZ" : "MMEZ";
    EXPECT_EQ(shown.First, (DialReport{label, civil, civil}))
        << at.time_since_epoch().count() << " ms";

    const std::time_t seconds = floor<std::chrono::seconds>(at).time_since_epoch().count();
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    const std::string world = CivilOf(utc.tm_hour, utc.tm_min, utc.tm_sec);
    ASSERT_TRUE(shown.Second.has_value());
    EXPECT_EQ(*shown.Second, (DialReport{"MWZ", world, world}))
        << at.time_since_epoch().count() << " ms";
  }

  testing_support::BerlinZone berlin;
};

TEST_F(ZoneDataPictureTest, EveryChangeFrom1980To2037ASecondEitherSide) {
  for (int y = 1980; y <= 2037; ++y) {
    const SummerTimeSpan span = *SummerTimeOf(y);
    for (const Instant change : {span.Begins, span.Ends}) {
      for (const milliseconds step : {-1000ms, -1ms, 0ms, 1000ms}) ExpectZoneData(change + step);
    }
  }
}

TEST_F(ZoneDataPictureTest, RandomInstantsFrom1950To2100) {
  std::mt19937_64 random(20250330);
  std::uniform_int_distribution<std::int64_t> instants(
      milliseconds{sys_days{1950y / January / 1}.time_since_epoch()}.count(),
      milliseconds{sys_days{2100y / December / 31}.time_since_epoch()}.count());
  for (int i = 0; i < 3000; ++i) ExpectZoneData(Instant{milliseconds{instants(random)}});
}

// Direction and AngleOffset reach both dials: clockwise, the quarter of the
// day stands at six o'clock.
TEST_F(ClockPictureTest, DirectionReachesBothDials) {
  settings.CounterClockwise = false;
  const PictureOps picture = Paint();
  ASSERT_EQ(picture.Dials.size(), 2u);
  for (const DialOps& dial : picture.Dials) {
    const TPoint centre = CentreOf(dial);
    bool found = false;
    for (const CanvasOp& number : dial.Numbers) {
      if (number.Text != "25") continue;
      found = true;
      EXPECT_EQ(number.P1, (TPoint{centre.X - 10, centre.Y + 155 - 10}));
    }
    EXPECT_TRUE(found);
  }
}

// Each part of the picture drawn alone, on a canvas that drew something
// else before, draws what it draws in the whole picture, with the same
// tools (a shape's brush and pen, a line's pen, a text's font and brush):
// the parts set their own, so that the running
// picture's layers can draw any of them by itself. Over pictures of other
// sizes, divisions, directions and labels, at moments whose hands point
// every way.
TEST(PictureParts, AloneDrawWhatTheyDrawInTheWholePicture) {
  struct Key {
    const char* Name;
    PictureSettings Settings;
    PictureFrame Frame;
  };
  PictureSettings defaults{100, 100, 13, SecondDialMode::Weltzeit, true, true, true};
  PictureSettings clockwise24 = defaults;
  clockwise24.Base = 60;
  clockwise24.DayHours = 24;
  clockwise24.CounterClockwise = false;
  PictureSettings oneDial = defaults;
  oneDial.SecondDialShown = false;
  PictureSettings plain = defaults;
  plain.LabelsShown = false;
  plain.Mode = SecondDialMode::Ortszeit;
  const Key keys[] = {
      {"Defaults", defaults, {}},       {"Clockwise24", clockwise24, {}},
      {"OneDial", oneDial, {472, 495}}, {"NoLabels", plain, {300, 200}},
      {"Tiny", defaults, {41, 41}},     {"Large", defaults, {3840, 2100}},
  };
  // Each operation with the tools it draws with.
  const auto text = [](const std::vector<CanvasOp>& ops) {
    std::vector<std::string> lines;
    for (CanvasOp op : ops) {
      if (op.Kind == OpKind::Line) op.Brush = {};
      if (op.Brush.Style == TBrushStyle::bsClear) op.Brush.Color = {};
      if (op.Kind != OpKind::Text) op.Font = {};
      if (op.Kind == OpKind::Text) op.Pen = {};
      std::ostringstream line;
      line << op;
      lines.push_back(line.str());
    }
    return lines;
  };
  for (const Key& key : keys) {
    const PicturePlan plan = PlanPicture(key.Settings, key.Frame);
    for (int moment = 0; moment < 8; ++moment) {
      const Instant at = kWinterNoon + moment * 3h + moment * 517s;
      RecordingCanvas whole;
      PaintClockPicture(whole, key.Settings, key.Frame, at);
      const PictureShows shows = WhatPictureShows(plan, at);
      std::vector<CanvasOp> parts;
      for (int bit = 0; bit < 32; ++bit) {
        RecordingCanvas alone;
        // Tools a part must not rely on.
        alone.SetFontName("Courier");
        alone.SetFontColor(clGray);
        alone.SetBrushStyle(TBrushStyle::bsClear);
        alone.SetPenWidth(9);
        alone.SetPenColor(clRed);
        PaintPictureParts(alone, plan, shows, PictureParts{1} << bit);
        parts.insert(parts.end(), alone.Ops().begin(), alone.Ops().end());
      }
      ASSERT_EQ(text(parts), text(whole.Ops())) << key.Name << ", moment " << moment;
    }
  }
}

}  // namespace
}  // namespace quivendel
