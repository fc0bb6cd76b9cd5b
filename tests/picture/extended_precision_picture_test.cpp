// The picture at extended precision whatever the thread it is drawn on was
// set to: a dial whose marks come out otherwise at 53 bits, drawn through
// PaintClockPicture on a thread left at 53 bits.
#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

#include "form/clock_settings.h"
#include "picture/clock_picture.h"
#include "picture/dial.h"
#include "recording_canvas.h"
#include "test_picture.h"
#include "time/extended_precision.h"
#include "time/local_moment.h"

namespace quivendel {
namespace {

// Base 100 and 24 hours at noon: the dial of a 940 x 495 picture. Some of
// its hour marks end on a half pixel, where the rounding of R cos θ turns
// on the last bits.
constexpr int kCx = 235;
constexpr int kCy = 247;
constexpr int kRadius = 215;
// 12:00 MEZ on 15 January 2024, 11:00 UTC.
constexpr Instant kNoon =
    std::chrono::sys_days{std::chrono::year{2024} / 1 / 15} + std::chrono::hours{11};
constexpr std::int32_t kNoonOfDay = 12 * 3'600'000;  // ms, Central European Time

std::vector<CanvasOp> HourMarks(const std::vector<CanvasOp>& ops) {
  // After the face, the two texts and the hundred minute marks: pairs of
  // long mark and number.
  std::vector<CanvasOp> marks;
  for (std::size_t i = 3 + 100; i + 1 < ops.size() && ops[i].Kind == OpKind::Line; i += 2) {
    if (ops[i + 1].Kind != OpKind::Text) break;
    marks.push_back(ops[i]);
  }
  return marks;
}

std::vector<CanvasOp> DialAt(X87Precision precision) {
  RecordingCanvas canvas;
  DialInputs inputs;
  inputs.Canvas = &canvas;
  inputs.Division = MakeDayDivision(100, 24);
  inputs.Reading = ReadClock(TimeOfDayValue(kNoonOfDay), inputs.Division);
  inputs.cy = kCy;
  inputs.R = kRadius;
  const X87Precision before = CurrentX87Precision();
  SetX87Precision(precision);
  DrawDial(inputs, kCx);
  SetX87Precision(before);
  return canvas.Ops();
}

std::vector<CanvasOp> PictureOnThreadAt(X87Precision precision) {
  TestPicture picture{{}, {}, kNoon};
  picture.Settings.Tagstunden = "24";
  picture.Settings.SecondDialShown = false;
  picture.Frame.Width = 2 * kCx;  // R = min(247, 235) - 20 = 215
  RecordingCanvas canvas;
  std::thread painter([&] {
    SetX87Precision(precision);
    picture.Paint(canvas);
  });
  painter.join();
  // The picture's background first, then the dial.
  return std::vector<CanvasOp>(canvas.Ops().begin() + 1, canvas.Ops().end());
}

TEST(ExtendedPrecisionPicture, MarksDifferAtFiftyThreeBits) {
  if (CurrentX87Precision() == X87Precision::None) GTEST_SKIP() << "no x87 unit";
  const std::vector<CanvasOp> extended = HourMarks(DialAt(X87Precision::Extended));
  const std::vector<CanvasOp> doubled = HourMarks(DialAt(X87Precision::Double));
  ASSERT_EQ(extended.size(), 24u);
  ASSERT_EQ(doubled.size(), 24u);
  // The long mark of position 10, the number 14, ends at (49, 355) at 64
  // bits and a pixel higher at 53.
  EXPECT_EQ(extended[10].P2, (TPoint{49, 355}));
  EXPECT_EQ(doubled[10].P2, (TPoint{49, 354}));
}

TEST(ExtendedPrecisionPicture, IsDrawnAtExtendedPrecisionOnAThreadAtFiftyThreeBits) {
  if (CurrentX87Precision() == X87Precision::None) GTEST_SKIP() << "no x87 unit";
  // Marks and hands; the texts' cells depend on the picture's fonts.
  const auto lines = [](const std::vector<CanvasOp>& ops) {
    std::vector<std::pair<TPoint, TPoint>> result;
    for (const CanvasOp& op : ops) {
      if (op.Kind == OpKind::Line) result.emplace_back(op.P1, op.P2);
    }
    return result;
  };
  const auto expected = lines(DialAt(X87Precision::Extended));
  EXPECT_NE(lines(DialAt(X87Precision::Double)), expected);
  EXPECT_EQ(lines(PictureOnThreadAt(X87Precision::Double)), expected);
}

}  // namespace
}  // namespace quivendel
