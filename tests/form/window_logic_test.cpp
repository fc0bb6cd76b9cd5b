// The window's rules that need no window: spin-arrow steps, the pacing of
// redraws, the copy's physical size, the readings line, the window's place
// on the screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "form/copy_frame.h"
#include "form/placement.h"
#include "form/readings_text.h"
#include "form/refresh_schedule.h"
#include "form/up_down.h"
#include "support/named_case.h"
#include "support/screen_cases.h"

namespace quivendel {
namespace {

// --- Spin arrows --------------------------------------------------------

// min, max: the field's range; text: what the field holds; steps: arrow
// clicks (negative: down); stepped: the number they give.
struct StepCase {
  std::int32_t min;
  std::int32_t max;
  const char* text;
  int steps;
  std::int32_t stepped;
};

class UpDownSteps : public testing::TestWithParam<StepCase> {};

TEST_P(UpDownSteps, StepsFromTheNumberAsThePictureReadsIt) {
  const StepCase c = GetParam();
  EXPECT_EQ(UpDown(c.min, c.max).Stepped(c.text, c.steps), c.stepped);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, UpDownSteps,
    testing::Values(StepCase{1, 200, "100", 1, 101}, StepCase{1, 200, "199", 1, 200},
                    StepCase{1, 200, "200", 1, 200}, StepCase{1, 200, "2", -1, 1},
                    StepCase{1, 200, "1", -1, 1}, StepCase{1, 200, "250", -1, 199},
                    StepCase{1, 200, "abc", 1, 2}, StepCase{1, 200, "", -1, 1},
                    StepCase{1, 200, "$10", 1, 17}, StepCase{1, 200, "195", 10, 200},
                    StepCase{1, 200, "99999999999999", 1, 200},
                    StepCase{-180, 180, "-179", -1, -180}, StepCase{-180, 180, "-180", -1, -180},
                    StepCase{-180, 180, "180", 1, 180}, StepCase{-180, 180, "abc", 1, 1},
                    StepCase{-180, 180, "-999", 1, -179}, StepCase{-180, 180, "13", -1, 12},
                    StepCase{-180, 180, "-13a", 1, -12}, StepCase{-180, 180, "-", 1, 1}));

TEST(UpDown, ArrowsAreEnabledExactlyInsideTheRange) {
  const UpDown arrows(1, 200);
  for (int n = -5; n <= 205; ++n) {
    const std::string text = std::to_string(n);
    EXPECT_EQ(arrows.CanStepUp(text), n < 200) << n;
    EXPECT_EQ(arrows.CanStepDown(text), n > 1) << n;
  }
}

// --- Pacing of the redraws ----------------------------------------------

using std::chrono::nanoseconds;

// A timer like Qt's precise one: it fires the requested whole milliseconds
// after it was started, or later by up to lateNs, or, for a clock that runs a
// little apart from the timer's, early by up to earlyNs.
struct TimerModel {
  double refreshRate;
  std::int64_t lateNs;
  std::int64_t earlyNs;
};

class PacedRedraws : public testing::TestWithParam<TimerModel> {};

// Ten simulated seconds: no refresh gets two pictures, and nearly every
// refresh gets one.
TEST_P(PacedRedraws, OnePicturePerRefreshAndNoMore) {
  const TimerModel model = GetParam();
  RefreshSchedule schedule(model.refreshRate);
  const long double period = 1e9L / schedule.RefreshRate();
  std::mt19937_64 random(7);
  std::uniform_int_distribution<std::int64_t> jitter(-model.earlyNs, model.lateNs);
  constexpr std::int64_t kRunNs = 10'000'000'000;
  std::set<std::int64_t> paintedRefreshes;
  int pictures = 0;
  for (std::int64_t now = 0; now < kRunNs;) {
    const RefreshSchedule::Tick tick = schedule.OnTick(nanoseconds(now));
    ASSERT_GT(tick.Wait.count(), 0);
    if (tick.Paint) {
      ++pictures;
      const auto refresh = static_cast<std::int64_t>(std::floor(now / period));
      EXPECT_TRUE(paintedRefreshes.insert(refresh).second) << "two pictures in refresh " << refresh;
    }
    const auto waitMs = std::chrono::ceil<std::chrono::milliseconds>(tick.Wait);
    now += nanoseconds(waitMs).count() + jitter(random);
  }
  const double refreshes = schedule.RefreshRate() * 10;
  EXPECT_LE(pictures, refreshes + 1);
  EXPECT_GE(pictures, refreshes * 0.9);
}

INSTANTIATE_TEST_SUITE_P(Screens, PacedRedraws,
                         testing::Values(TimerModel{60, 0, 0}, TimerModel{60, 2'000'000, 200'000},
                                         TimerModel{59.94, 500'000, 100'000},
                                         TimerModel{144, 300'000, 50'000}, TimerModel{30, 0, 0},
                                         TimerModel{75, 1'000'000, 0}));

// refreshRate: what the screen says; used: the rate the schedule keeps.
struct RateCase {
  double refreshRate;
  double used;
};

class ScreenRates : public testing::TestWithParam<RateCase> {};

TEST_P(ScreenRates, UnknownRatesFallBackToSixty) {
  EXPECT_EQ(RefreshSchedule(GetParam().refreshRate).RefreshRate(), GetParam().used);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenRates,
                         testing::Values(RateCase{60, 60}, RateCase{144, 144}, RateCase{0, 60},
                                         RateCase{-1, 60},
                                         RateCase{std::numeric_limits<double>::quiet_NaN(), 60},
                                         RateCase{std::numeric_limits<double>::infinity(), 60}));

TEST(RefreshSchedule, WaitsForTheStartOfTheNextRefresh) {
  RefreshSchedule schedule(50);  // one refresh every 20 ms
  const RefreshSchedule::Tick first = schedule.OnTick(nanoseconds(0));
  EXPECT_TRUE(first.Paint);
  EXPECT_EQ(first.Wait, nanoseconds(20'000'000));
  const RefreshSchedule::Tick early = schedule.OnTick(nanoseconds(19'999'000));
  EXPECT_FALSE(early.Paint);
  EXPECT_EQ(early.Wait, nanoseconds(1'000));
  const RefreshSchedule::Tick late = schedule.OnTick(nanoseconds(47'000'000));
  EXPECT_TRUE(late.Paint);  // refresh 2; refresh 1 had no tick and is lost
  EXPECT_EQ(late.Wait, nanoseconds(13'000'000));
}

TEST(RefreshSchedule, ANewRateStartsAfterTheRefreshInProgress) {
  RefreshSchedule schedule(60);
  EXPECT_TRUE(schedule.OnTick(nanoseconds(0)).Paint);
  schedule.SetRefreshRate(100, nanoseconds(5'000'000));
  EXPECT_EQ(schedule.RefreshRate(), 100);
  const RefreshSchedule::Tick tick = schedule.OnTick(nanoseconds(6'000'000));
  EXPECT_FALSE(tick.Paint);
  EXPECT_EQ(tick.Wait, nanoseconds(9'000'000));
  EXPECT_TRUE(schedule.OnTick(nanoseconds(15'000'000)).Paint);
}

// The screen's rate, told before the first tick, does not hold the first
// picture back.
TEST(RefreshSchedule, ARateToldBeforeTheFirstPicturePaintsAtOnce) {
  RefreshSchedule schedule(60);
  schedule.SetRefreshRate(50, nanoseconds(3'000'000));
  const RefreshSchedule::Tick first = schedule.OnTick(nanoseconds(3'000'000));
  EXPECT_TRUE(first.Paint);
  EXPECT_EQ(first.Wait, nanoseconds(20'000'000));
}

TEST(RefreshSchedule, TheSameRateAgainChangesNothing) {
  RefreshSchedule schedule(60);
  EXPECT_TRUE(schedule.OnTick(nanoseconds(0)).Paint);
  schedule.SetRefreshRate(0, nanoseconds(16'000'000));  // still the fallback 60
  EXPECT_TRUE(schedule.OnTick(nanoseconds(16'700'000)).Paint);
}

// --- Physical size of the copy -----------------------------------------

// Paint boxes of the window: two dials, one dial, and a small one.
constexpr int kBoxes[][2] = {{940, 495}, {472, 495}, {200, 120}};

class CopyScale : public testing::TestWithParam<ScreenCase> {};

// Each side is its pixels at the screen's one scale, to the hundredth of a
// millimetre: across and down agree with each other and with the pixels
// an inch worked out by hand, to 0.1 %.
TEST_P(CopyScale, BothSidesAtTheScreensOneScale) {
  const ScreenCase& c = GetParam();
  EXPECT_NEAR(25.4 / static_cast<double>(MillimetresPerPixel(c.Screen)), c.PixelsPerInch,
              c.PixelsPerInch * 1e-9);
  for (const auto& box : kBoxes) {
    const PhysicalSize size = CopySizeOf(box[0], box[1], c.Screen);
    const double across = box[0] * 25.4e6 / static_cast<double>(size.Width);
    const double down = box[1] * 25.4e6 / static_cast<double>(size.Height);
    EXPECT_NEAR(across, c.PixelsPerInch, c.PixelsPerInch * 1e-3) << box[0] << " x " << box[1];
    EXPECT_NEAR(down, c.PixelsPerInch, c.PixelsPerInch * 1e-3) << box[0] << " x " << box[1];
    EXPECT_EQ(size.Width % kNanometresPerHundredthOfMm, 0);
    EXPECT_EQ(size.Height % kNanometresPerHundredthOfMm, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, CopyScale, testing::ValuesIn(kScreenCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Whole hundredths to nearest, ties to even: 1024 px on 256.5 mm make a
// pixel 25.048828125 hundredths exactly, so 256 px are 6412.5 and 768 px
// 19237.5.
TEST(CopyScale, RoundsToNearestHundredthTiesToEven) {
  EXPECT_EQ(CopySizeOf(256, 768, {{1024, 256.5}, {768, 0}}), OfHundredthsOfMm(6412, 19238));
  // 96 an inch: 940 px are 248.708 mm, 495 px 130.969 mm.
  EXPECT_EQ(CopySizeOf(940, 495, {}), OfHundredthsOfMm(24871, 13097));
  EXPECT_EQ(CopySizeOf(940, 495, {{1920, 508}, {1080, 286}}), OfHundredthsOfMm(24871, 13097));
}

// --- The readings line ---------------------------------------------------

TEST(ReadingsText, NamesEveryDialWithBothTexts) {
  PictureReport report;
  report.First = {"MMEZ", "50:00:00", "12:00:00"};
  EXPECT_EQ(ReadingsText(report), "MMEZ 50:00:00, 12:00:00");
  report.Second = DialReport{"MWZ", "45:83:33", "11:00:00"};
  EXPECT_EQ(ReadingsText(report), "MMEZ 50:00:00, 12:00:00; MWZ 45:83:33, 11:00:00");
}

// --- The window's place on the screens ---------------------------------

// area: a screen's available area; frame: the window's frame where it is
// wanted; placed: where it goes.
struct PlaceCase {
  const char* Name;
  Box area;
  Box frame;
  Box placed;
};

class FrameOnArea : public testing::TestWithParam<PlaceCase> {};

TEST_P(FrameOnArea, MovesAsLittleAsItMustAndShrinksToTheArea) {
  EXPECT_EQ(OnArea(GetParam().area, GetParam().frame), GetParam().placed);
}

// The design's window with openbox's frame: 942 x 586.
INSTANTIATE_TEST_SUITE_P(
    Screens, FrameOnArea,
    testing::Values(
        PlaceCase{"AlreadyOnIt", {0, 0, 1280, 1024}, {100, 50, 942, 586}, {100, 50, 942, 586}},
        PlaceCase{"OffTheLeftAndTop", {0, 0, 1280, 1024}, {-150, -37, 942, 586}, {0, 0, 942, 586}},
        PlaceCase{
            "OffTheRightAndBottom", {0, 0, 1280, 1024}, {900, 900, 942, 586}, {338, 438, 942, 586}},
        PlaceCase{"SmallScreenTopLeft", {0, 0, 640, 480}, {-150, -37, 942, 586}, {0, 0, 640, 480}},
        PlaceCase{"PanelAtTheTop", {0, 24, 640, 456}, {10, 10, 942, 586}, {0, 24, 640, 456}},
        PlaceCase{"OnlyTooWide", {0, 0, 800, 1024}, {30, 100, 942, 586}, {0, 100, 800, 586}},
        PlaceCase{"LeftOfThePrimary",
                  {-1280, 0, 1280, 1024},
                  {-1300, 10, 942, 586},
                  {-1280, 10, 942, 586}},
        PlaceCase{"FarOut",
                  {0, 0, 1280, 1024},
                  {2'000'000'000, -2'000'000'000, 942, 586},
                  {338, 0, 942, 586}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Every wanted place of every frame on a small area: the result lies on
// the area, keeps the frame's size where it fits, and no place on the area
// is nearer to the wanted one (counting each side's distance).
TEST(FrameOnArea, NoPlaceOnTheAreaIsNearer) {
  const Box area{-3, 5, 12, 9};
  for (int w = 1; w <= 15; ++w) {
    for (int h = 1; h <= 11; ++h) {
      for (int x = -20; x <= 20; ++x) {
        for (int y = -20; y <= 20; ++y) {
          const Box placed = OnArea(area, {x, y, w, h});
          ASSERT_EQ(placed.Width, std::min(w, area.Width));
          ASSERT_EQ(placed.Height, std::min(h, area.Height));
          ASSERT_GE(placed.X, area.X);
          ASSERT_GE(placed.Y, area.Y);
          ASSERT_LE(placed.X + placed.Width, area.X + area.Width);
          ASSERT_LE(placed.Y + placed.Height, area.Y + area.Height);
          if (w > area.Width || h > area.Height) continue;
          int nearest = std::numeric_limits<int>::max();
          for (int px = area.X; px + w <= area.X + area.Width; ++px) {
            for (int py = area.Y; py + h <= area.Y + area.Height; ++py) {
              nearest = std::min(nearest, std::abs(px - x) + std::abs(py - y));
            }
          }
          ASSERT_EQ(std::abs(placed.X - x) + std::abs(placed.Y - y), nearest)
              << w << "x" << h << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST(FrameOnArea, CentredIsInTheMiddleOrAtTheTopLeft) {
  EXPECT_EQ(CentredOnArea({0, 0, 1280, 1024}, 942, 586), (Box{169, 219, 942, 586}));
  EXPECT_EQ(CentredOnArea({1280, 0, 1920, 1080}, 942, 586), (Box{1769, 247, 942, 586}));
  EXPECT_EQ(CentredOnArea({0, 0, 640, 480}, 942, 586), (Box{0, 0, 640, 480}));
}

// frame: where the window's frame would stand; area: the index of the
// screen its title bar is grabbed on, none when it is off every screen.
struct TitleBarCase {
  const char* Name;
  Box frame;
  std::optional<std::size_t> area;
};

class TitleBar : public testing::TestWithParam<TitleBarCase> {};

// Two screens side by side, the right one with a panel along its top.
TEST_P(TitleBar, IsFoundOnTheScreenThatHoldsMostOfIt) {
  const Box areas[] = {{0, 0, 1280, 1024}, {1280, 30, 1920, 1050}};
  EXPECT_EQ(AreaOfTitleBar(areas, GetParam().frame), GetParam().area);
}

INSTANTIATE_TEST_SUITE_P(
    Places, TitleBar,
    testing::Values(TitleBarCase{"OnTheFirst", {100, 100, 942, 586}, 0},
                    TitleBarCase{"OnTheSecond", {2000, 500, 942, 586}, 1},
                    TitleBarCase{"MostlyOnTheSecond", {1000, 100, 942, 586}, 1},
                    TitleBarCase{"HalfUnderThePanel", {2000, 18, 942, 586}, 1},
                    TitleBarCase{"UnderThePanel", {2000, 10, 942, 586}, std::nullopt},
                    TitleBarCase{"AboveTheScreens", {100, -21, 942, 586}, std::nullopt},
                    TitleBarCase{"ItsLowerEdgeOnly", {100, -13, 942, 586}, std::nullopt},
                    TitleBarCase{"EnoughOfItsHeight", {100, -12, 942, 586}, 0},
                    TitleBarCase{"BelowTheScreens", {100, 1080, 942, 586}, std::nullopt},
                    TitleBarCase{"ASliverAtTheLeftEdge", {-903, 100, 942, 586}, std::nullopt},
                    TitleBarCase{"EnoughAtTheLeftEdge", {-902, 100, 942, 586}, 0},
                    TitleBarCase{"FarOut", {-2'000'000'000, 100, 942, 586}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.Name); });

// Where the window opens: at least as large as the least frame; the kept
// corner when its title bar is then on a screen (moved onto it as little
// as it must), else the nearest place on a screen; the middle of home when
// nothing was kept; a cascade step aside for each clock running already.
// Columns: the kept corner; the frame's size as kept; the least frame;
// how many clocks run already; where it opens.
struct OpeningCase {
  const char* Name;
  std::optional<FrameCorner> kept;
  int width;
  int height;
  int leastWidth;
  int leastHeight;
  int before;
  Box opened;
};

class OpeningFrameTest : public testing::TestWithParam<OpeningCase> {};

// Two screens side by side, the right one with a panel along its top.
const Box kTwoScreens[] = {{0, 0, 1280, 1024}, {1280, 30, 1920, 1050}};

Opening OpeningOf(const OpeningCase& c) {
  Opening opening;
  opening.Width = c.width;
  opening.Height = c.height;
  opening.LeastWidth = c.leastWidth;
  opening.LeastHeight = c.leastHeight;
  opening.Kept = c.kept;
  opening.Before = c.before;
  return opening;
}

// Home is the right screen.
TEST_P(OpeningFrameTest, AtTheKeptCornerOrTheNearestPlaceOrInTheMiddleOfHome) {
  EXPECT_EQ(OpeningFrame(kTwoScreens, kTwoScreens[1], OpeningOf(GetParam())), GetParam().opened);
}

// Windows' frame around the least client area of 369 x 281 with a menu bar.
constexpr int kLeastFrameWidth = 385;
constexpr int kLeastFrameHeight = 339;

INSTANTIATE_TEST_SUITE_P(
    Places, OpeningFrameTest,
    testing::Values(
        OpeningCase{"NothingKept", std::nullopt, 942, 586, 0, 0, 0, {1769, 262, 942, 586}},
        OpeningCase{"OnTheFirst", FrameCorner{100, 100}, 942, 586, 0, 0, 0, {100, 100, 942, 586}},
        OpeningCase{
            "OverTheFirstsBottom", FrameCorner{100, 900}, 942, 586, 0, 0, 0, {100, 438, 942, 586}},
        OpeningCase{
            "MostlyOnTheSecond", FrameCorner{1000, 100}, 942, 586, 0, 0, 0, {1280, 100, 942, 586}},
        OpeningCase{
            "UnderThePanel", FrameCorner{2000, 10}, 942, 586, 0, 0, 0, {2000, 30, 942, 586}},
        OpeningCase{
            "OffEveryScreen", FrameCorner{5000, 5000}, 942, 586, 0, 0, 0, {2258, 494, 942, 586}},
        OpeningCase{
            "AboveTheFirst", FrameCorner{100, -3000}, 942, 586, 0, 0, 0, {100, 0, 942, 586}},
        OpeningCase{"LeftOfBoth", FrameCorner{-5000, 300}, 942, 586, 0, 0, 0, {0, 300, 942, 586}},
        OpeningCase{"KeptOneByOne",
                    FrameCorner{100, 100},
                    124,
                    59,
                    kLeastFrameWidth,
                    kLeastFrameHeight,
                    0,
                    {100, 100, kLeastFrameWidth, kLeastFrameHeight}},
        OpeningCase{"OnlyTooLow",
                    FrameCorner{100, 100},
                    700,
                    59,
                    kLeastFrameWidth,
                    kLeastFrameHeight,
                    0,
                    {100, 100, 700, kLeastFrameHeight}},
        OpeningCase{"NothingKeptTooSmall",
                    std::nullopt,
                    100,
                    100,
                    kLeastFrameWidth,
                    kLeastFrameHeight,
                    0,
                    {2047, 385, kLeastFrameWidth, kLeastFrameHeight}},
        OpeningCase{"Second", FrameCorner{100, 100}, 942, 586, 0, 0, 1, {130, 130, 942, 586}},
        OpeningCase{"Third", FrameCorner{100, 100}, 942, 586, 0, 0, 2, {160, 160, 942, 586}},
        OpeningCase{"SecondOfNothingKept", std::nullopt, 942, 586, 0, 0, 1, {1799, 292, 942, 586}},
        OpeningCase{"SecondAtTheBottomRight",
                    FrameCorner{338, 438},
                    942,
                    586,
                    0,
                    0,
                    1,
                    {308, 408, 942, 586}},
        OpeningCase{"SecondOfOneFillingTheScreen",
                    FrameCorner{0, 0},
                    1280,
                    1024,
                    0,
                    0,
                    1,
                    {0, 0, 1280, 1024}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Wherever the frame was left and however many clocks run, it opens wholly
// on one screen, at least as large as the least frame where that fits.
TEST(OpeningFrame, AlwaysOnAScreenAndNeverTooSmall) {
  for (int x = -6000; x <= 7000; x += 125) {
    for (int y = -4000; y <= 5000; y += 125) {
      for (int before = 0; before <= 40; before += 7) {
        Opening opening;
        opening.Width = 124;
        opening.Height = 59;
        opening.LeastWidth = kLeastFrameWidth;
        opening.LeastHeight = kLeastFrameHeight;
        opening.Kept = FrameCorner{x, y};
        opening.Before = before;
        const Box opened = OpeningFrame(kTwoScreens, kTwoScreens[1], opening);
        ASSERT_EQ(opened.Width, kLeastFrameWidth);
        ASSERT_EQ(opened.Height, kLeastFrameHeight);
        const bool onOne =
            std::any_of(std::begin(kTwoScreens), std::end(kTwoScreens),
                        [&](const Box& area) { return OnArea(area, opened) == opened; });
        ASSERT_TRUE(onOne) << x << "," << y << " after " << before;
      }
    }
  }
}

}  // namespace
}  // namespace quivendel
