// The rules every canvas keeps, whatever draws it: the state of a fresh
// canvas, brush colour and style, the pen position of lines, font heights.
#include <gtest/gtest.h>

#include <vector>

#include "picture/canvas.h"
#include "picture/null_canvas.h"
#include "recording_canvas.h"
#include "support/named_case.h"

namespace quivendel {
namespace {

// These start values are what the brush cases below build on: the case that sets no colour expects
// this white.
TEST(CanvasTest, FreshCanvasHasBlackThinPenAndSolidWhiteBrush) {
  RecordingCanvas canvas;
  EXPECT_EQ(canvas.Pen().Color, clBlack);
  EXPECT_EQ(canvas.Pen().Width, 1);
  EXPECT_EQ(canvas.Brush().Color, clWhite);
  EXPECT_EQ(canvas.Brush().Style, TBrushStyle::bsSolid);
}

// A sequence of brush settings and the brush it leaves.
struct BrushCase {
  const char* Name;
  bool clearFirst;  // SetBrushStyle(bsClear) on the fresh canvas
  bool setColor;    // then SetBrushColor(clBlue)
  bool clearAfter;  // then SetBrushStyle(bsClear)
  TColor wantColor;
  TBrushStyle wantStyle;
};

class BrushRuleTest : public testing::TestWithParam<BrushCase> {};

// Applies up to three steps in a fixed order and checks only the brush they leave. With clearFirst
// and setColor the style goes from solid to clear and back to solid, now blue; with setColor and
// clearAfter it ends clear, but the colour stays blue.
TEST_P(BrushRuleTest, ColourMakesTheBrushSolidAndClearKeepsTheColour) {
  const BrushCase& c = GetParam();
  RecordingCanvas canvas;
  if (c.clearFirst) canvas.SetBrushStyle(TBrushStyle::bsClear);
  if (c.setColor) canvas.SetBrushColor(clBlue);
  if (c.clearAfter) canvas.SetBrushStyle(TBrushStyle::bsClear);
  EXPECT_EQ(canvas.Brush().Color, c.wantColor);
  EXPECT_EQ(canvas.Brush().Style, c.wantStyle);
}

// The lambda makes each Name the end of its test's name, so the names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, BrushRuleTest,
    testing::Values(
        BrushCase{"ClearKeepsWhite", true, false, false, clWhite, TBrushStyle::bsClear},
        BrushCase{"ColourOnClearMakesSolid", true, true, false, clBlue, TBrushStyle::bsSolid},
        BrushCase{"ColourOnSolidStaysSolid", false, true, false, clBlue, TBrushStyle::bsSolid},
        BrushCase{"ClearAfterColourKeepsIt", false, true, true, clBlue, TBrushStyle::bsClear}),
    [](const auto& info) { return std::string(info.param.Name); });

// Two lines in a row show that LineTo moves the pen as well: the second starts at (10, -2), where
// the first ended, not at the point given to MoveTo.
TEST(CanvasTest, MoveToDrawsNothingAndLineToDrawsFromThePenPosition) {
  RecordingCanvas canvas;
  canvas.MoveTo(3, 4);
  EXPECT_TRUE(canvas.Ops().empty());
  EXPECT_EQ(canvas.PenPos(), (TPoint{3, 4}));

  canvas.LineTo(10, -2);
  canvas.LineTo(0, 0);
  const std::vector<CanvasOp> lines = canvas.OfKind(OpKind::Line);
  // Stops the test here if a line is missing, since the checks below index both.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].P1, (TPoint{3, 4}));
  EXPECT_EQ(lines[0].P2, (TPoint{10, -2}));
  EXPECT_EQ(lines[1].P1, (TPoint{10, -2}));
  EXPECT_EQ(lines[1].P2, (TPoint{0, 0}));
  EXPECT_EQ(canvas.PenPos(), (TPoint{0, 0}));
}

// A back end sees the new state when its hook runs.
class HookProbe final : public TCanvas {
 public:
  // The drawing operations do nothing; they are overridden only so that the probe can be created.
  void Rectangle(int, int, int, int) override {}
  void Ellipse(int, int, int, int) override {}
  void TextOut(int, int, std::string_view) override {}
  int TextWidth(std::string_view) override { return 0; }
  int TextHeight(std::string_view) override { return 0; }
  void Draw(int, int, const TBitmap&) override {}

  // Copies of the state as it was at the latest call of each hook. A hook called before its change
  // would leave the old value here.
  TFont seenFont;
  TBrush seenBrush;
  TPen seenPen;
  TPoint seenPos;

 protected:
  void FontChanged() override { seenFont = Font(); }
  void BrushChanged() override { seenBrush = Brush(); }
  void PenChanged() override { seenPen = Pen(); }
  void PenMoved() override { seenPos = PenPos(); }
  void DrawLineSegment(TPoint, TPoint) override {}
};

// Each setter is followed at once by a check of the copy its hook took, so a later hook call
// cannot hide one that came too early.
TEST(CanvasTest, HooksRunAfterTheStateChanged) {
  HookProbe canvas;
  canvas.SetFontName("Verdana");
  EXPECT_EQ(canvas.seenFont.Name, "Verdana");
  canvas.SetFontSize(16);
  EXPECT_EQ(canvas.seenFont.Size, 16);
  canvas.SetFontBold(true);
  EXPECT_TRUE(canvas.seenFont.Bold);
  canvas.SetFontColor(clRed);
  EXPECT_EQ(canvas.seenFont.Color, clRed);

  // The brush is made clear first so that the colour's switch to solid is a real change, which the
  // hook must already see together with the new colour.
  canvas.SetBrushStyle(TBrushStyle::bsClear);
  EXPECT_EQ(canvas.seenBrush.Style, TBrushStyle::bsClear);
  canvas.SetBrushColor(clBlue);
  EXPECT_EQ(canvas.seenBrush.Color, clBlue);
  EXPECT_EQ(canvas.seenBrush.Style, TBrushStyle::bsSolid);

  canvas.SetPenColor(clMaroon);
  EXPECT_EQ(canvas.seenPen.Color, clMaroon);
  canvas.SetPenWidth(3);
  EXPECT_EQ(canvas.seenPen.Width, 3);

  canvas.MoveTo(7, 8);
  EXPECT_EQ(canvas.seenPos, (TPoint{7, 8}));
}

// Published values: the two sizes the clock uses and the default 8 pt.
TEST(FontPixelHeightTest, KnownSizes) {
  // 18 * 4 / 3 is exactly 24; 16 gives 21.33 and rounds down to 21; 8 gives 10.67 and rounds up to
  // 11.
  EXPECT_EQ(FontPixelHeight(18), 24);
  EXPECT_EQ(FontPixelHeight(16), 21);
  EXPECT_EQ(FontPixelHeight(8), 11);
}

// size * 96 / 72 = 4 size / 3 never ends in a half, so rounding to nearest is
// (4 size + 1) div 3 for every size.
TEST(FontPixelHeightTest, RoundsFourThirdsToNearestForEverySize) {
  // Adding 1 before the whole-number division carries only a remainder of 2: 4 * 2 + 1 = 9 gives 3
  // for 2.67, while 4 * 1 + 1 = 5 gives 1 for 1.33. Size 0 stays 0.
  for (int points = 0; points <= 400; ++points) {
    EXPECT_EQ(FontPixelHeight(points), (4 * points + 1) / 3) << points << " pt";
  }
}

// Text has no extent on this canvas, yet brush and pen position follow the same rules as on the
// recording one: a colour ends the clear style, and LineTo leaves the pen at its end point.
TEST(NullCanvasTest, MeasuresNothingAndKeepsTheRules) {
  NullCanvas canvas;
  EXPECT_EQ(canvas.TextWidth("MMESZ"), 0);
  EXPECT_EQ(canvas.TextHeight("MMESZ"), 0);
  canvas.SetBrushStyle(TBrushStyle::bsClear);
  canvas.SetBrushColor(clBlue);
  EXPECT_EQ(canvas.Brush().Style, TBrushStyle::bsSolid);
  canvas.MoveTo(1, 2);
  canvas.LineTo(5, 6);
  EXPECT_EQ(canvas.PenPos(), (TPoint{5, 6}));
}

}  // namespace
}  // namespace quivendel
