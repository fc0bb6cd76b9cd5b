// A picture's recorded operations and the pixels that change between two
// recordings: replaying a recording draws what the picture drew, and the
// changed boxes hold every pixel the changed operations can reach.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "form/clock_settings.h"
#include "picture/clock_picture.h"
#include "picture/damage.h"
#include "picture/picture_ops.h"
#include "recording_canvas.h"
#include "support/named_case.h"
#include "test_picture.h"
#include "time/utc_clock.h"

namespace quivendel {
namespace {

using namespace std::chrono;

constexpr Instant kWinterMorning = sys_days{2025y / January / 15} + 3h + 10min + 52s;

const FixedTextMetrics kMetrics;

std::vector<PictureOp> Recorded(TestPicture picture, Instant at) {
  picture.At = at;
  return picture.Recorded(kMetrics);
}

bool SameOp(const CanvasOp& a, const CanvasOp& b) {
  return a.Kind == b.Kind && a.P1 == b.P1 && a.P2 == b.P2 && a.Text == b.Text &&
         a.Font.Name == b.Font.Name && a.Font.Size == b.Font.Size && a.Font.Bold == b.Font.Bold &&
         a.Font.Color == b.Font.Color && a.Brush.Color == b.Brush.Color &&
         a.Brush.Style == b.Brush.Style && a.Pen.Color == b.Pen.Color && a.Pen.Width == b.Pen.Width;
}

// Columns: name; Direction; whether the second dial is shown; the mode.
struct ReplayCase {
  const char* Name;
  int Direction;
  bool SecondDial;
  SecondDialMode Mode;
};

class ReplayTest : public testing::TestWithParam<ReplayCase> {};

// Replayed one by one on a fresh canvas, the recorded operations reach it
// with the fonts, brushes and pens the picture drew them in.
TEST_P(ReplayTest, DrawsWhatThePictureDrew) {
  TestPicture picture;
  picture.At = kWinterMorning;
  picture.Settings.CounterClockwise = GetParam().Direction > 0;
  picture.Settings.SecondDialShown = GetParam().SecondDial;
  picture.Settings.Mode = GetParam().Mode;
  RecordingCanvas direct;
  picture.Paint(direct);

  RecordingCanvas replayed;
  for (const PictureOp& op : picture.Recorded(kMetrics)) Replay(op, replayed);

  ASSERT_EQ(replayed.Ops().size(), direct.Ops().size());
  for (std::size_t i = 0; i < direct.Ops().size(); ++i) {
    EXPECT_TRUE(SameOp(replayed.Ops()[i], direct.Ops()[i]))
        << "op " << i << ": " << replayed.Ops()[i] << " instead of " << direct.Ops()[i];
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, ReplayTest,
                         testing::Values(ReplayCase{"TwoDials", 1, true, SecondDialMode::Weltzeit},
                                         ReplayCase{"Clockwise", -1, true,
                                                    SecondDialMode::Sternzeit},
                                         ReplayCase{"OneDial", 1, false, SecondDialMode::Ortszeit}),
                         [](const auto& info) { return std::string(info.param.Name); });

bool Covered(const std::vector<DeviceBox>& boxes, int x, int y) {
  const DeviceBox pixel{x, y, x + 1, y + 1};
  for (const DeviceBox& box : boxes) {
    if (box.Meets(pixel)) return true;
  }
  return false;
}

// The device pixels under the path of a line from pixel centre to pixel
// centre, a sample every tenth of a pixel.
std::vector<std::pair<int, int>> PixelsAlong(TPoint from, TPoint to, double ratio) {
  std::vector<std::pair<int, int>> pixels;
  const int samples = 10 * (std::abs(to.X - from.X) + std::abs(to.Y - from.Y)) + 1;
  for (int i = 0; i <= samples; ++i) {
    const double t = static_cast<double>(i) / samples;
    const double x = (from.X + 0.5 + (to.X - from.X) * t) * ratio;
    const double y = (from.Y + 0.5 + (to.Y - from.Y) * t) * ratio;
    pixels.emplace_back(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
  }
  return pixels;
}

PictureOp LineOp(TPoint from, TPoint to, int width) {
  PictureOp op;
  op.What = PictureOp::Kind::Line;
  op.P1 = from;
  op.P2 = to;
  op.Pen.Width = width;
  return op;
}

// The number of device pixels in the union of the boxes.
long Area(const std::vector<DeviceBox>& boxes) {
  std::set<std::pair<int, int>> pixels;
  for (const DeviceBox& b : boxes) {
    for (int y = b.Y1; y < b.Y2; ++y) {
      for (int x = b.X1; x < b.X2; ++x) pixels.emplace(x, y);
    }
  }
  return static_cast<long>(pixels.size());
}

// Columns: name; the line moves from (from, to) to (from, newTo); pen
// width; device pixel ratio.
struct MovedLineCase {
  const char* Name;
  TPoint From;
  TPoint To;
  TPoint NewTo;
  int Width;
  double Ratio;
};

class MovedLineTest : public testing::TestWithParam<MovedLineCase> {};

// Both the old and the new place of a moved line are claimed, in short
// boxes that together stay far smaller than the lines' bounding box, and
// the place the mirrored line would stand is not.
TEST_P(MovedLineTest, ClaimsBothPlacesAndLittleElse) {
  const MovedLineCase& c = GetParam();
  const std::vector<PictureOp> before{LineOp(c.From, c.To, c.Width)};
  const std::vector<PictureOp> after{LineOp(c.From, c.NewTo, c.Width)};
  const auto changed = ChangedPixels(before, after, c.Ratio);
  ASSERT_TRUE(changed.has_value());
  for (const TPoint end : {c.To, c.NewTo}) {
    for (const auto& [x, y] : PixelsAlong(c.From, end, c.Ratio)) {
      EXPECT_TRUE(Covered(*changed, x, y))
          << "(" << x << ", " << y << ") towards " << end.X << ", " << end.Y;
    }
  }
  // The line mirrored about the vertical through its start.
  const TPoint mirrored{2 * c.From.X - c.To.X, c.To.Y};
  const auto far = PixelsAlong(c.From, mirrored, c.Ratio);
  for (std::size_t i = far.size() / 2; i < far.size(); ++i) {
    EXPECT_FALSE(Covered(*changed, far[i].first, far[i].second));
  }
  const double span =
      (std::abs(c.To.X - c.From.X) + 8) * (std::abs(c.To.Y - c.From.Y) + 8) * c.Ratio * c.Ratio;
  EXPECT_LT(Area(*changed), 0.6 * span);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MovedLineTest,
    testing::Values(
        MovedLineCase{"SecondHandUpRight", {235, 247}, {387, 95}, {389, 97}, 1, 1},
        MovedLineCase{"SecondHandDownLeft", {235, 247}, {83, 399}, {81, 397}, 1, 1},
        MovedLineCase{"HourHandUpLeft", {705, 247}, {614, 156}, {613, 158}, 3, 1},
        MovedLineCase{"MinuteHandDownRightAtTwo", {235, 247}, {387, 399}, {388, 397}, 3, 2},
        MovedLineCase{"SecondHandAtOneAndAQuarter", {235, 247}, {100, 130}, {99, 133}, 1, 1.25},
        MovedLineCase{"SecondHandAtOneAndAHalf", {235, 247}, {370, 130}, {372, 133}, 1, 1.5}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ChangedPixelsTest, TheSameRecordingChangesNothing) {
  const TestPicture picture;
  const auto changed =
      ChangedPixels(Recorded(picture, kWinterMorning), Recorded(picture, kWinterMorning), 1);
  ASSERT_TRUE(changed.has_value());
  EXPECT_TRUE(changed->empty());
}

// A picture with another layout has other operations: only a whole new
// picture follows it.
TEST(ChangedPixelsTest, AnotherLayoutHasNoAnswer) {
  const TestPicture twoDials;
  TestPicture oneDial;
  oneDial.Settings.SecondDialShown = false;
  EXPECT_FALSE(
      ChangedPixels(Recorded(twoDials, kWinterMorning), Recorded(oneDial, kWinterMorning), 1)
          .has_value());
  std::vector<PictureOp> lines{LineOp({0, 0}, {5, 5}, 1)};
  std::vector<PictureOp> text{LineOp({0, 0}, {5, 5}, 1)};
  text[0].What = PictureOp::Kind::Text;
  EXPECT_FALSE(ChangedPixels(lines, text, 1).has_value());
}

// Between two refreshes at the defaults the second hands move and the
// division texts may change; the faces, marks and numbers stay, and so
// most of the picture is not claimed.
TEST(ChangedPixelsTest, ARefreshLaterFewPixelsChange) {
  const TestPicture picture;
  const auto changed =
      ChangedPixels(Recorded(picture, kWinterMorning), Recorded(picture, kWinterMorning + 17ms), 1);
  ASSERT_TRUE(changed.has_value());
  EXPECT_FALSE(changed->empty());
  EXPECT_LT(Area(*changed), 940 * 495 / 10);
}

}  // namespace
}  // namespace quivendel
