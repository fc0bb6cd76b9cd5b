// The window's kept GDI bitmap, fed as the running window feeds it: a whole
// picture, then each later recording drawn again only in the boxes where it
// differs. After every step the bitmap equals, byte for byte, a fresh
// bitmap with the whole of that recording drawn on it; a box left out or
// clipped too tightly leaves a trail of the old hands there.
#include "picture/gdi/kept_bitmap.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "form/clock_settings.h"
#include "picture/clock_picture.h"
#include "picture/damage.h"
#include "picture/gdi/gdi_canvas.h"
#include "picture/gdi/gdi_text_metrics.h"
#include "picture/gdi/memory_bitmap.h"
#include "picture/picture_ops.h"
#include "support/named_case.h"
#include "test_picture.h"

namespace quivendel {
namespace {

using namespace std::chrono;

// Recorded as the window records it, with GDI's text widths.
std::vector<PictureOp> PictureAt(const ClockSettings& settings, const PictureFrame& frame,
                                 Instant instant) {
  const GdiTextMetrics metrics;
  return TestPicture{settings, frame, instant}.Recorded(metrics);
}

// The first row where the two bitmaps differ; none when they are equal.
std::optional<int> FirstDifferentRow(const MemoryBitmap& a, const MemoryBitmap& b) {
  for (int y = 0; y < a.Height(); ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * a.Stride();
    if (std::memcmp(a.Bits() + row, b.Bits() + row, static_cast<std::size_t>(a.Width()) * 3) != 0)
      return y;
  }
  return std::nullopt;
}

std::optional<int> DiffersFromWhole(const KeptBitmap& kept, const std::vector<PictureOp>& ops,
                                    const PictureFrame& frame) {
  const MemoryBitmap whole(frame.Width, frame.Height);
  {
    GdiCanvas canvas(whole.Dc(), nullptr);
    for (const PictureOp& op : ops) Replay(op, canvas);
  }
  return FirstDifferentRow(*kept.Bitmap(), whole);
}

// name; the division; the clock's direction; the paint box; the steps
// between the pictures.
struct KeptCase {
  const char* Name;
  const char* Grundzahl;
  const char* Tagstunden;
  bool CounterClockwise;
  int Width;
  milliseconds Step;
};

const KeptCase kCases[] = {
    {"DecimalSecondsTwoDials", "100", "100", true, 940, 432ms},
    {"DecimalClockwiseOneDial", "100", "100", false, 472, 864ms},
    {"TwentyFourSixtyBySeconds", "60", "24", true, 940, 1000ms},
    {"TwentyFourSixtyByMinutes", "60", "24", false, 940, 61s},
    {"ManyMarks", "200", "200", true, 940, 211ms},
};

class KeptBitmapSteps : public testing::TestWithParam<KeptCase> {};

TEST_P(KeptBitmapSteps, EachStepEqualsTheWholePicture) {
  const KeptCase& c = GetParam();
  ClockSettings settings;
  settings.Grundzahl = c.Grundzahl;
  settings.Tagstunden = c.Tagstunden;
  settings.CounterClockwise = c.CounterClockwise;
  settings.SecondDialShown = c.Width == 940;
  const PictureFrame frame{c.Width, 495, kAngleOffset};
  // 15 January 2025, 04:10:52 in Berlin, and on through hands in every
  // direction.
  Instant at = sys_days{2025y / January / 15} + 3h + 10min + 52s;
  KeptBitmap kept;
  std::vector<PictureOp> shown = PictureAt(settings, frame, at);
  ASSERT_TRUE(kept.ShowWhole(shown, frame.Width, frame.Height, 1));
  ASSERT_EQ(DiffersFromWhole(kept, shown, frame), std::nullopt);
  int changedSteps = 0;
  for (int step = 1; step <= 12; ++step) {
    at += c.Step;
    std::vector<PictureOp> next = PictureAt(settings, frame, at);
    const std::optional<std::vector<DeviceBox>> changed = ChangedPixels(shown, next, 1);
    ASSERT_TRUE(changed) << "step " << step << ": the layout changed";
    if (!changed->empty()) ++changedSteps;
    kept.ShowChanges(next, *changed);
    ASSERT_EQ(DiffersFromWhole(kept, next, frame), std::nullopt) << "step " << step;
    shown = std::move(next);
  }
  EXPECT_GT(changedSteps, 6) << "the hands hardly moved: the steps test nothing";
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptBitmapSteps, testing::ValuesIn(kCases));

// A bitmap that cannot be made says so and holds nothing; the next whole
// picture makes one again.
TEST(KeptBitmap, ASizeThatCannotBeMadeHoldsNoPicture) {
  KeptBitmap kept;
  const PictureFrame frame{940, 495, kAngleOffset};
  const std::vector<PictureOp> ops = PictureAt({}, frame, Instant{});
  EXPECT_FALSE(kept.ShowWhole(ops, 0, 495, 1));
  EXPECT_EQ(kept.Bitmap(), nullptr);
  kept.ShowChanges(ops, {{0, 0, 10, 10}});
  EXPECT_EQ(kept.Bitmap(), nullptr);
  EXPECT_TRUE(kept.ShowWhole(ops, 940, 495, 1));
  EXPECT_EQ(DiffersFromWhole(kept, ops, frame), std::nullopt);
}

}  // namespace
}  // namespace quivendel
