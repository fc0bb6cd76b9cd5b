// The canvas rules kept on a real bitmap, read back pixel by pixel.
#include "picture/qt/painter_canvas.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <vector>

#include "picture/qt/render_picture.h"
#include "pixels.h"
#include "support/named_case.h"

namespace quivendel {
namespace {

constexpr TColor kPen = clRed;
constexpr TColor kBrush = clBlue;
constexpr TColor kYellow{255, 255, 0};
constexpr QSize kSize(24, 20);

bool InBox(int x, int y, int x1, int y1, int x2, int y2) {
  return x >= x1 && x < x2 && y >= y1 && y < y2;
}

bool IsWhite(TColor c) {
  return c == clWhite;
}

// Paints on an image of the caller's own, over whatever it holds.
void PaintOn(QImage& image, const PaintFunction& paint) {
  QPainter painter(&image);
  PainterCanvas canvas(painter);
  paint(canvas);
}

// ---------------------------------------------------------------------------
// Rectangle: outline with the pen, interior with a solid brush, covering
// x1..x2-1 and y1..y2-1.

enum class BrushSetup { Solid, Clear, ClearThenColour };

void SetUpBrush(TCanvas& canvas, BrushSetup setup) {
  switch (setup) {
    case BrushSetup::Solid:
      canvas.SetBrushColor(kBrush);
      break;
    case BrushSetup::Clear:
      canvas.SetBrushColor(kBrush);
      canvas.SetBrushStyle(TBrushStyle::bsClear);
      break;
    case BrushSetup::ClearThenColour:  // a colour makes the brush solid again
      canvas.SetBrushStyle(TBrushStyle::bsClear);
      canvas.SetBrushColor(kBrush);
      break;
  }
}

// Columns: name; the box; how the brush is set; the device pixel ratio.
struct BoxCase {
  const char* Name;
  int X1, Y1, X2, Y2;
  BrushSetup Brush;
  qreal Ratio;
  friend void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.Name; }
};

const BoxCase kBoxCases[] = {
    {"Solid", 3, 4, 13, 12, BrushSetup::Solid, 1},
    {"Clear", 3, 4, 13, 12, BrushSetup::Clear, 1},
    {"ClearThenColour", 3, 4, 13, 12, BrushSetup::ClearThenColour, 1},
    {"TwoWide", 5, 2, 7, 15, BrushSetup::Solid, 1},
    {"ThreeHigh", 2, 6, 20, 9, BrushSetup::Solid, 1},
    {"OutlineOffThePicture", -1, -1, 25, 21, BrushSetup::Solid, 1},
    {"SolidAtRatio2", 3, 4, 13, 12, BrushSetup::Solid, 2},
    {"ClearAtRatio2", 3, 4, 13, 12, BrushSetup::Clear, 2},
};

class RectangleCoverage : public testing::TestWithParam<BoxCase> {};

TEST_P(RectangleCoverage, OutlineAndInteriorCoverTheBoxLessItsRightAndBottomEdge) {
  const BoxCase& c = GetParam();
  const QImage image = RenderImage(kSize, c.Ratio, [&](TCanvas& canvas) {
    canvas.SetPenColor(kPen);
    SetUpBrush(canvas, c.Brush);
    canvas.Rectangle(c.X1, c.Y1, c.X2, c.Y2);
  });
  const TColor interior = c.Brush == BrushSetup::Clear ? clWhite : kBrush;
  EXPECT_EQ(PictureDifferences(image,
                               [&](int x, int y) {
                                 if (!InBox(x, y, c.X1, c.Y1, c.X2, c.Y2)) return clWhite;
                                 const bool edge =
                                     x == c.X1 || x == c.X2 - 1 || y == c.Y1 || y == c.Y2 - 1;
                                 return edge ? kPen : interior;
                               }),
            "");
}

INSTANTIATE_TEST_SUITE_P(Boxes, RectangleCoverage, testing::ValuesIn(kBoxCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------
// Ellipse: inscribed in the same box, same pen and brush rules.

class EllipseInBox : public testing::TestWithParam<BoxCase> {};

TEST_P(EllipseInBox, TouchesTheBoxMidwayAndStaysInsideIt) {
  const BoxCase& c = GetParam();
  const QImage image = RenderImage(kSize, c.Ratio, [&](TCanvas& canvas) {
    canvas.SetPenColor(kPen);
    SetUpBrush(canvas, c.Brush);
    canvas.Ellipse(c.X1, c.Y1, c.X2, c.Y2);
  });
  // Odd box sizes put the centre on a pixel.
  const int cx = (c.X1 + c.X2 - 1) / 2;
  const int cy = (c.Y1 + c.Y2 - 1) / 2;
  const QRect ink = BoundsOf(image, [](TColor p) { return !IsWhite(p); });
  EXPECT_EQ(ink, QRect(QPoint(c.X1, c.Y1), QPoint(c.X2 - 1, c.Y2 - 1)));
  // Where the outline touches the box it is the pen's colour.
  for (const QPoint p :
       {QPoint(c.X1, cy), QPoint(c.X2 - 1, cy), QPoint(cx, c.Y1), QPoint(cx, c.Y2 - 1)}) {
    const TColor pixel = MeanAt(image, p.x(), p.y());
    EXPECT_GT(pixel.R, 230) << p.x() << "," << p.y();
    EXPECT_LT(pixel.B, 25) << p.x() << "," << p.y();
  }
  // The corners of the box stay clear of an inscribed ellipse.
  for (const QPoint p : {QPoint(c.X1, c.Y1), QPoint(c.X2 - 1, c.Y2 - 1)}) {
    EXPECT_EQ(PixelAt(image, p.x(), p.y()), clWhite) << p.x() << "," << p.y();
  }
  const TColor interior = c.Brush == BrushSetup::Clear ? clWhite : kBrush;
  EXPECT_EQ(PixelAt(image, cx, cy), interior);
}

const BoxCase kEllipseCases[] = {
    {"Solid", 2, 3, 17, 14, BrushSetup::Solid, 1},
    {"Clear", 2, 3, 17, 14, BrushSetup::Clear, 1},
    {"ClearThenColour", 2, 3, 17, 14, BrushSetup::ClearThenColour, 1},
    {"Circle", 4, 2, 19, 17, BrushSetup::Solid, 1},
    {"SolidAtRatio2", 2, 3, 17, 14, BrushSetup::Solid, 2},
};

INSTANTIATE_TEST_SUITE_P(Boxes, EllipseInBox, testing::ValuesIn(kEllipseCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------
// Lines: from the pen position to (x, y), the end point itself not drawn.

// Columns: name; start and end; pen width; device pixel ratio. The line
// runs along one axis, so every pixel it covers is covered whole.
struct StraightLineCase {
  const char* Name;
  TPoint From, To;
  int Width;
  qreal Ratio;
  friend void PrintTo(const StraightLineCase& c, std::ostream* os) { *os << c.Name; }
};

const StraightLineCase kStraightLines[] = {
    {"Right", {3, 5}, {12, 5}, 1, 1},
    {"Left", {12, 7}, {3, 7}, 1, 1},
    {"Down", {6, 2}, {6, 15}, 1, 1},
    {"Up", {8, 15}, {8, 2}, 1, 1},
    {"OneStep", {4, 4}, {5, 4}, 1, 1},
    {"RightWidth3", {3, 9}, {20, 9}, 3, 1},
    {"UpWidth3", {10, 18}, {10, 1}, 3, 1},
    {"RightAtRatio2", {3, 5}, {12, 5}, 1, 2},
    {"DownWidth3AtRatio2", {6, 2}, {6, 15}, 3, 2},
};

class StraightLine : public testing::TestWithParam<StraightLineCase> {};

TEST_P(StraightLine, CoversItsStartUpToButNotIncludingItsEnd) {
  const StraightLineCase& c = GetParam();
  const QImage image = RenderImage(kSize, c.Ratio, [&](TCanvas& canvas) {
    canvas.SetPenColor(kPen);
    canvas.SetPenWidth(c.Width);
    canvas.MoveTo(c.From.X, c.From.Y);
    canvas.LineTo(c.To.X, c.To.Y);
  });
  // The covered pixels: along the line from..to-1 (or to+1..from), across
  // it the pen's width around the line.
  const int back = (c.Width - 1) / 2;
  const int ahead = c.Width / 2;
  int x1 = std::min(c.From.X, c.To.X), x2 = std::max(c.From.X, c.To.X);
  int y1 = std::min(c.From.Y, c.To.Y), y2 = std::max(c.From.Y, c.To.Y);
  if (c.From.Y == c.To.Y) {
    if (c.To.X < c.From.X) ++x1;
    if (c.To.X > c.From.X) --x2;
    y1 -= back;
    y2 += ahead;
  } else {
    if (c.To.Y < c.From.Y) ++y1;
    if (c.To.Y > c.From.Y) --y2;
    x1 -= back;
    x2 += ahead;
  }
  EXPECT_EQ(PictureDifferences(
                image,
                [&](int x, int y) { return InBox(x, y, x1, y1, x2 + 1, y2 + 1) ? kPen : clWhite; }),
            "");
}

INSTANTIATE_TEST_SUITE_P(Lines, StraightLine, testing::ValuesIn(kStraightLines),
                         [](const auto& info) { return std::string(info.param.Name); });

// Columns: name; start and end of a slanted line of width 1.
struct SlantedLineCase {
  const char* Name;
  TPoint From, To;
  friend void PrintTo(const SlantedLineCase& c, std::ostream* os) { *os << c.Name; }
};

// clang-format off
const SlantedLineCase kSlantedLines[] = {
    {"Diagonal", {3, 3}, {12, 12}},
    {"DiagonalUpLeft", {15, 16}, {4, 5}},
    {"Steep", {5, 2}, {8, 16}},
    {"Shallow", {2, 4}, {20, 9}},
    {"ShallowBack", {20, 15}, {3, 11}},
};
// clang-format on

class SlantedLine : public testing::TestWithParam<SlantedLineCase> {};

TEST_P(SlantedLine, StartsAtItsFirstPixelAndLeavesItsEndPixelAlone) {
  const SlantedLineCase& c = GetParam();
  const QImage image = RenderImage(kSize, 1, [&](TCanvas& canvas) {
    canvas.SetPenColor(kPen);
    canvas.MoveTo(c.From.X, c.From.Y);
    canvas.LineTo(c.To.X, c.To.Y);
  });
  const auto start = PixelAt(image, c.From.X, c.From.Y);
  ASSERT_TRUE(start);
  EXPECT_GT(start->R, 200);
  EXPECT_LT(start->G, 128);
  EXPECT_EQ(PixelAt(image, c.To.X, c.To.Y), clWhite);
  // Nothing reaches past the end or before the start along the major axis.
  const QRect ink = BoundsOf(image, [](TColor p) { return !IsWhite(p); });
  const QRect span(QPoint(std::min(c.From.X, c.To.X), std::min(c.From.Y, c.To.Y)),
                   QPoint(std::max(c.From.X, c.To.X), std::max(c.From.Y, c.To.Y)));
  EXPECT_TRUE(span.contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width() << "x"
                                  << ink.height();
}

INSTANTIATE_TEST_SUITE_P(Lines, SlantedLine, testing::ValuesIn(kSlantedLines),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Line, ToItsOwnStartDrawsNothing) {
  const QImage image = RenderImage(kSize, 1, [](TCanvas& canvas) {
    canvas.SetPenWidth(3);
    canvas.MoveTo(7, 7);
    canvas.LineTo(7, 7);
  });
  EXPECT_EQ(PictureDifferences(image, [](int, int) { return clWhite; }), "");
}

// ---------------------------------------------------------------------------
// A fresh canvas has a black pen of width 1 and a solid white brush.

TEST(FreshCanvas, DrawsWithABlackPenOfWidthOneAndASolidWhiteBrush) {
  QImage image(kSize, QImage::Format_RGB32);
  image.fill(QColor(128, 128, 128));
  PaintOn(image, [](TCanvas& canvas) {
    canvas.Rectangle(2, 2, 8, 8);
    canvas.MoveTo(2, 12);
    canvas.LineTo(10, 12);
  });
  EXPECT_EQ(PictureDifferences(image,
                               [](int x, int y) {
                                 if (y == 12 && x >= 2 && x < 10) return clBlack;
                                 if (!InBox(x, y, 2, 2, 8, 8)) return clGray;
                                 const bool edge = x == 2 || x == 7 || y == 2 || y == 7;
                                 return edge ? clBlack : clWhite;
                               }),
            "");
}

// ---------------------------------------------------------------------------
// Operations land in the order they were asked for, each with the pen and
// brush in force when it was asked for.

// Columns: name; the steps; the colour expected at the probe pixel (6, 6).
struct OrderCase {
  const char* Name;
  std::function<void(TCanvas&)> Steps;
  TColor AtProbe;
  friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.Name; }
};

void Line(TCanvas& canvas, TColor pen, int x1, int y1, int x2, int y2) {
  canvas.SetPenColor(pen);
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

const OrderCase kOrderCases[] = {
    {"ShapeCoversEarlierLine",
     [](TCanvas& c) {
       Line(c, kPen, 0, 6, 20, 6);
       c.SetBrushColor(kBrush);
       c.Rectangle(2, 2, 12, 12);
     },
     kBrush},
    {"LineCrossesEarlierShape",
     [](TCanvas& c) {
       c.SetBrushColor(kBrush);
       c.Rectangle(2, 2, 12, 12);
       Line(c, kPen, 0, 6, 20, 6);
     },
     kPen},
    {"LaterPenWins",
     [](TCanvas& c) {
       Line(c, kPen, 0, 6, 20, 6);
       Line(c, clMaroon, 6, 0, 6, 20);
     },
     clMaroon},
    {"PenChangeBetweenLinesApplies",
     [](TCanvas& c) {
       Line(c, kPen, 0, 6, 20, 6);
       c.SetPenWidth(3);
       Line(c, clBlack, 0, 5, 20, 5);
     },
     clBlack},
    {"TextCellCoversEarlierLine",
     [](TCanvas& c) {
       Line(c, kPen, 0, 6, 20, 6);
       c.SetBrushColor(kYellow);
       c.SetFontSize(18);
       c.TextOut(5, 5, " ");
     },
     kYellow},
    {"BitmapCoversEarlierLine",
     [](TCanvas& c) {
       Line(c, kPen, 0, 6, 20, 6);
       QImage square(4, 4, QImage::Format_RGB32);
       square.fill(QColor(0, 255, 0));
       c.Draw(5, 5, ImageBitmap(square));
     },
     {0, 255, 0}},
};

class DrawingOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(DrawingOrder, LaterOperationsLieOnTop) {
  const QImage image = RenderImage(kSize, 1, GetParam().Steps);
  EXPECT_EQ(PixelAt(image, 6, 6), GetParam().AtProbe);
}

INSTANTIATE_TEST_SUITE_P(Steps, DrawingOrder, testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------
// Draw copies a bitmap with its top-left corner at (x, y).

QImage Stripes(QSize size, qreal ratio) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      image.setPixel(x, y, qRgb(10 * x, 20 * y, 200));
    }
  }
  image.setDevicePixelRatio(ratio);
  return image;
}

TEST(DrawBitmap, CopiesEveryPixelWithItsTopLeftCornerAtThePoint) {
  const ImageBitmap bitmap(Stripes(QSize(5, 3), 1));
  const QImage image = RenderImage(kSize, 1, [&](TCanvas& c) { c.Draw(7, 4, bitmap); });
  EXPECT_EQ(PictureDifferences(image,
                               [](int x, int y) {
                                 if (!InBox(x, y, 7, 4, 12, 7)) return clWhite;
                                 return TColor{static_cast<std::uint8_t>(10 * (x - 7)),
                                               static_cast<std::uint8_t>(20 * (y - 4)), 200};
                               }),
            "");
}

TEST(DrawBitmap, SizesAHighResolutionBitmapInLogicalPixels) {
  const ImageBitmap bitmap(Stripes(QSize(6, 4), 2));
  EXPECT_EQ(bitmap.Width(), 3);
  EXPECT_EQ(bitmap.Height(), 2);
  const QImage image = RenderImage(kSize, 2, [&](TCanvas& c) { c.Draw(7, 4, bitmap); });
  // On a canvas of the same ratio the device pixels are copied one to one.
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      EXPECT_EQ(image.pixel(14 + x, 8 + y), qRgb(10 * x, 20 * y, 200)) << x << "," << y;
    }
  }
  EXPECT_EQ(PixelAt(image, 6, 4), clWhite);
  EXPECT_EQ(PixelAt(image, 10, 4), clWhite);
  EXPECT_EQ(PixelAt(image, 7, 6), clWhite);
}

// ---------------------------------------------------------------------------
// TextOut: the cell, TextWidth x TextHeight, has its top-left corner at
// (x, y); a solid brush fills it, a clear one leaves it.

struct TextCell {
  QImage Image;
  QRect Cell;
};

TextCell DrawText(const std::string& text, int size, TBrushStyle style, TPoint at) {
  TextCell out;
  out.Image = RenderImage(QSize(240, 60), 1, [&](TCanvas& c) {
    c.SetFontName("Verdana");
    c.SetFontSize(size);
    c.SetFontBold(true);
    c.SetFontColor(clBlack);
    c.SetBrushColor(kYellow);
    c.SetBrushStyle(style);
    out.Cell = QRect(at.X, at.Y, c.TextWidth(text), c.TextHeight(text));
    c.TextOut(at.X, at.Y, text);
  });
  return out;
}

// Columns: the text; its font size in points; where its cell goes.
struct TextCase {
  const char* Name;
  const char* Text;
  int Size;
  TPoint At;
  friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.Name; }
};

const TextCase kTextCases[] = {
    {"Label", "MMEZ", 16, {20, 20}},
    {"Digits", "0123456789", 18, {7, 11}},
    {"Time", "12:00:00", 18, {31, 3}},
    {"Umlaut", "L\xC3\xA4nge", 16, {5, 30}},
};

class TextOutCell : public testing::TestWithParam<TextCase> {};

TEST_P(TextOutCell, SolidBrushFillsExactlyTheCell) {
  const TextCase& c = GetParam();
  const TextCell t = DrawText(c.Text, c.Size, TBrushStyle::bsSolid, c.At);
  ASSERT_GT(t.Cell.width(), 0);
  ASSERT_GT(t.Cell.height(), FontPixelHeight(c.Size) - 1);
  EXPECT_EQ(BoundsOf(t.Image, [](TColor p) { return !IsWhite(p); }), t.Cell);
  EXPECT_EQ(PixelAt(t.Image, t.Cell.left(), t.Cell.top()), kYellow);
  EXPECT_EQ(PixelAt(t.Image, t.Cell.right(), t.Cell.top()), kYellow);
  EXPECT_EQ(PixelAt(t.Image, t.Cell.left(), t.Cell.bottom()), kYellow);
  EXPECT_EQ(PixelAt(t.Image, t.Cell.right(), t.Cell.bottom()), kYellow);
  // The text itself is drawn in the font's colour.
  EXPECT_TRUE(BoundsOf(t.Image, [](TColor p) { return p == clBlack; }).isValid());
}

TEST_P(TextOutCell, ClearBrushLeavesTheCellAndInksInsideIt) {
  const TextCase& c = GetParam();
  const TextCell t = DrawText(c.Text, c.Size, TBrushStyle::bsClear, c.At);
  EXPECT_FALSE(BoundsOf(t.Image, [](TColor p) { return p == kYellow; }).isValid());
  const QRect ink = BoundsOf(t.Image, [](TColor p) { return !IsWhite(p); });
  ASSERT_TRUE(ink.isValid());
  EXPECT_TRUE(t.Cell.contains(ink));
  // The ink fills most of the cell's width: the cell is where the text is.
  EXPECT_GT(ink.width(), t.Cell.width() * 3 / 4);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextOutCell, testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(TextMetrics, HeightIsTheFontsWhateverTheTextAndWidthGrowsWithIt) {
  RenderImage(QSize(4, 4), 1, [](TCanvas& c) {
    c.SetFontName("Verdana");
    c.SetFontSize(18);
    EXPECT_EQ(c.TextWidth(""), 0);
    EXPECT_EQ(c.TextHeight("1"), c.TextHeight("MMESZ"));
    EXPECT_GT(c.TextWidth("11"), c.TextWidth("1"));
    const int regular = c.TextWidth("MMEZ");
    c.SetFontBold(true);
    EXPECT_GT(c.TextWidth("MMEZ"), regular);
    const int height18 = c.TextHeight("1");
    c.SetFontSize(16);
    EXPECT_LT(c.TextHeight("1"), height18);
  });
}

// The font's pixel height belongs to the picture, not to the device: a
// bitmap of 300 dots per inch gets the same text as one of 96.
TEST(TextMetrics, DoNotDependOnTheDevicesResolution) {
  const auto draw = [](QImage& image, int& width, int& height) {
    image.fill(Qt::white);
    PaintOn(image, [&](TCanvas& c) {
      c.SetFontName("Verdana");
      c.SetFontSize(18);
      c.SetFontBold(true);
      c.SetBrushStyle(TBrushStyle::bsClear);
      width = c.TextWidth("MMEZ");
      height = c.TextHeight("MMEZ");
      c.TextOut(2, 2, "MMEZ");
    });
  };
  constexpr double kMetresPerInch = 0.0254;
  QImage at96(100, 40, QImage::Format_RGB32);
  at96.setDotsPerMeterX(qRound(96 / kMetresPerInch));
  at96.setDotsPerMeterY(qRound(96 / kMetresPerInch));
  QImage at300(100, 40, QImage::Format_RGB32);
  at300.setDotsPerMeterX(qRound(300 / kMetresPerInch));
  at300.setDotsPerMeterY(qRound(300 / kMetresPerInch));
  int w96 = 0, h96 = 0, w300 = 0, h300 = 0;
  draw(at96, w96, h96);
  draw(at300, w300, h300);
  EXPECT_EQ(w96, w300);
  EXPECT_EQ(h96, h300);
  EXPECT_EQ(at96, at300);
}

}  // namespace
}  // namespace quivendel
