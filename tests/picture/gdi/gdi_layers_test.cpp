// The Windows window's layers in GDI bitmaps, fed as the running window
// feeds them: a whole picture, then each later one's changes worked out
// from what the two pictures show, the kept layer brought to them and the
// shown bitmap brought up to date in the changed boxes. After every step the
// shown bitmap equals, byte for byte, a fresh bitmap with the whole picture
// of that step drawn on it by GDI; a box left out or clipped too tightly
// leaves a trail of the old hands there.
#include "picture/gdi/gdi_layers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "form/clock_settings.h"
#include "picture/clock_picture.h"
#include "picture/gdi/gdi_canvas.h"
#include "picture/gdi/gdi_text_metrics.h"
#include "picture/gdi/memory_bitmap.h"
#include "picture/picture_layers.h"
#include "support/named_case.h"
// Last: windows.h defines many macros.
#include "picture/gdi/gdi_api.h"

namespace quivendel {
namespace {

using namespace std::chrono;

// 15 January 2025, 04:10:52 in Berlin.
constexpr Instant kMorning = sys_days{2025y / January / 15} + 3h + 10min + 52s;
// The last Sunday of March 2025: summer time from 01:00 UTC.
constexpr Instant kSpringChange = sys_days{2025y / March / 30} + 1h;

struct Key {
  ClockSettings Settings;
  PictureFrame Frame;
  double Ratio = 1;
};

PicturePlan PlanOf(const Key& key) {
  ClockSettings settings = key.Settings;
  return PlanPicture(ReadPictureSettings(settings), key.Frame);
}

// The whole picture on a fresh bitmap, GDI scaling its drawing by the ratio.
std::unique_ptr<MemoryBitmap> Whole(const Key& key, Instant at) {
  const PicturePlan plan = PlanOf(key);
  auto bitmap =
      std::make_unique<MemoryBitmap>(static_cast<int>(std::lround(key.Frame.Width * key.Ratio)),
                                     static_cast<int>(std::lround(key.Frame.Height * key.Ratio)));
  const HDC dc = gdi::ToHdc(bitmap->Dc());
  if (key.Ratio != 1) {
    SetGraphicsMode(dc, GM_ADVANCED);
    const auto ratio = static_cast<FLOAT>(key.Ratio);
    const XFORM scale{ratio, 0, 0, ratio, 0, 0};
    SetWorldTransform(dc, &scale);
  }
  {
    GdiCanvas canvas(bitmap->Dc(), nullptr);
    PaintPictureParts(canvas, plan, WhatPictureShows(plan, at), kWholePicture);
  }
  return bitmap;
}

// The first row where the two bitmaps differ; none when they are equal.
std::optional<int> FirstDifferentRow(const MemoryBitmap& a, const MemoryBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
  for (int y = 0; y < a.Height(); ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * a.Stride();
    if (std::memcmp(a.Bits() + row, b.Bits() + row, static_cast<std::size_t>(a.Width()) * 3) != 0)
      return y;
  }
  return std::nullopt;
}

ClockSettings Division(const char* grundzahl, const char* tagstunden, bool counterClockwise,
                       bool secondDial = true) {
  ClockSettings settings;
  settings.Grundzahl = grundzahl;
  settings.Tagstunden = tagstunden;
  settings.CounterClockwise = counterClockwise;
  settings.SecondDialShown = secondDial;
  return settings;
}

// name; the settings, paint box and ratio; from when, how far apart, how
// many steps.
struct StepsCase {
  const char* Name;
  Key Picture;
  Instant From;
  milliseconds Step;
  int Steps;
};

const StepsCase kCases[] = {
    {"DecimalSecondsTwoDials", {Division("100", "100", true), {940, 495}}, kMorning, 432ms, 12},
    {"DecimalClockwiseOneDial",
     {Division("100", "100", false, false), {472, 495}},
     kMorning,
     864ms,
     12},
    {"TwentyFourSixtyBySeconds", {Division("60", "24", true), {940, 495}}, kMorning, 1000ms, 12},
    {"TwentyFourSixtyByMinutes", {Division("60", "24", false), {940, 495}}, kMorning, 61s, 12},
    {"ManyMarks", {Division("200", "200", true), {940, 495}}, kMorning, 211ms, 12},
    {"ARefreshApart", {Division("100", "100", true), {940, 495}}, kMorning, 17ms, 40},
    {"SummerTimeBegins", {Division("100", "100", true), {940, 495}}, kSpringChange - 40ms, 17ms, 6},
    {"Tiny", {Division("100", "100", true), {41, 41}}, kMorning, 432ms, 12},
    {"AtRatio1_5", {Division("100", "100", true), {940, 495}, 1.5}, kMorning, 211ms, 12},
    {"AtRatio2", {Division("60", "24", false), {940, 495}, 2}, kMorning, 1000ms, 12},
    {"AtRatio0_75", {Division("100", "100", true), {940, 495}, 0.75}, kMorning, 211ms, 12},
    // The compact view at 240 and 470 pixels wide.
    {"Compact240", {Division("100", "100", true), {940, 495}, 240.0 / 940}, kMorning, 211ms, 12},
    {"Compact470", {Division("60", "24", true), {940, 495}, 0.5}, kMorning, 1000ms, 12},
};

class GdiLayersSteps : public testing::TestWithParam<StepsCase> {};

TEST_P(GdiLayersSteps, EachStepEqualsTheWholePicture) {
  const StepsCase& c = GetParam();
  const GdiTextMetrics metrics;
  const PicturePlan plan = PlanOf(c.Picture);
  Instant at = c.From;
  PictureShows shown = WhatPictureShows(plan, at);
  const PictureLayers layers(plan, c.Picture.Ratio, shown, metrics, kGdiLineReach);
  GdiLayers kept;
  ASSERT_TRUE(kept.Bring(layers, shown, {}, true));
  ASSERT_EQ(FirstDifferentRow(*kept.Shown(), *Whole(c.Picture, at)), std::nullopt);
  // Drawn at the ratio: the hub where the ratio puts the dial's centre.
  if (plan.First.R > kHubRadius) {
    EXPECT_EQ(kept.Shown()->At(static_cast<int>(plan.First.cx * c.Picture.Ratio),
                               static_cast<int>(plan.First.cy * c.Picture.Ratio)),
              kHandColor);
  }
  int changedSteps = 0;
  for (int step = 1; step <= c.Steps; ++step) {
    at += c.Step;
    const PictureShows next = WhatPictureShows(plan, at);
    const ChangedBoxes changed = layers.Changes(shown, next);
    if (!changed.Empty()) ++changedSteps;
    ASSERT_TRUE(kept.Bring(layers, next, changed.Texts, false));
    kept.Present(changed.All);
    ASSERT_EQ(FirstDifferentRow(*kept.Shown(), *Whole(c.Picture, at)), std::nullopt)
        << "step " << step;
    shown = next;
  }
  EXPECT_GT(changedSteps, c.Steps / 2) << "the hands hardly moved: the steps test nothing";
}

INSTANTIATE_TEST_SUITE_P(Cases, GdiLayersSteps, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Layers that cannot be made say so and hold nothing; the next whole
// picture makes them again.
TEST(GdiLayers, ASizeThatCannotBeMadeHoldsNoPicture) {
  const GdiTextMetrics metrics;
  const Key none{{}, {0, 495}};
  const Key some{{}, {940, 495}};
  const PicturePlan empty = PlanOf(none);
  const PicturePlan plan = PlanOf(some);
  GdiLayers kept;
  EXPECT_FALSE(
      kept.Bring(PictureLayers(empty, 1, WhatPictureShows(empty, kMorning), metrics, kGdiLineReach),
                 WhatPictureShows(empty, kMorning), {}, true));
  EXPECT_EQ(kept.Shown(), nullptr);
  const PictureShows shows = WhatPictureShows(plan, kMorning);
  EXPECT_TRUE(kept.Bring(PictureLayers(plan, 1, shows, metrics, kGdiLineReach), shows, {}, true));
  ASSERT_NE(kept.Shown(), nullptr);
  EXPECT_EQ(FirstDifferentRow(*kept.Shown(), *Whole(some, kMorning)), std::nullopt);
}

}  // namespace
}  // namespace quivendel
