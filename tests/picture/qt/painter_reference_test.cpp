// The canvas's bitmap against Qt's own painter. Every line, circle, box and
// text is drawn twice on the same kind of image at the same device pixel
// ratio: by the canvas, and by a plain antialiased QPainter whose geometry
// this file works out from the canvas rules alone:
//   - pixel (x, y) is the unit square from (x, y) to (x + 1, y + 1) in the
//     painter's plane, and the canvas's integer point (x, y) is its centre;
//   - a line covers, along its major axis, the pixels from its start up to,
//     not including, its end;
//   - Rectangle and Ellipse (x1, y1, x2, y2) cover x1..x2-1 and y1..y2-1, the
//     outline running through the centres of the outermost pixels;
//   - a text's cell has its top-left corner at (x, y), the baseline the
//     font's ascent below it, the characters at their advances, no kerning.
// The two agree when no pixel differs by more than an antialiasing step and
// their summed ink differs by at most a few per cent.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "image_difference.h"
#include "picture/qt/render_picture.h"
#include "support/named_case.h"

namespace quivendel {
namespace {

// Agreement: one pixel may differ by an eighth of full coverage in one
// channel (a shift of a quarter pixel shows as twice that), the summed ink
// by three per cent, or by half a pixel of ink in all for shapes of a pixel
// or two.
constexpr int kPixelTolerance = 32;
constexpr double kCoverageTolerance = 0.03;
constexpr double kInkTolerance = 0.5;  // pixels of full ink

constexpr qreal kRatios[] = {1, 1.25, 1.5, 2};
constexpr int kPenWidths[] = {1, 2, 3, 5};
constexpr TColor kPen = clBlue;
constexpr TColor kBrush{255, 160, 0};
// Room around a shape, in logical pixels.
constexpr int kMargin = 8;

QColor ToQColor(TColor c) {
  return QColor(c.R, c.G, c.B);
}

// The painter's plane: where the canvas's integer points lie.
QPointF Centre(TPoint p) {
  return QPointF(p.X + 0.5, p.Y + 0.5);
}

// A white image of the canvas's format, with a QPainter drawing on it.
QImage ReferenceImage(QSize size, qreal ratio, const std::function<void(QPainter&)>& draw) {
  QImage image((QSizeF(size) * ratio).toSize(), kPictureImageFormat);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  draw(painter);
  return image;
}

bool Agree(const ImageDifference& d) {
  const bool inkAgrees =
      d.CoverageShare <= kCoverageTolerance || std::abs(d.InkA - d.InkB) <= kInkTolerance;
  return d.LargestPixel <= kPixelTolerance && inkAgrees;
}

// Draws one case both ways, expects agreement, and keeps the largest
// difference for the summary.
void ExpectSame(QSize size, qreal ratio, const PaintFunction& canvas,
                const std::function<void(QPainter&)>& reference, LargestDifference& largest,
                const std::string& what) {
  const QImage ours = RenderImage(size, ratio, canvas);
  const QImage qt = ReferenceImage(size, ratio, reference);
  const ImageDifference d = Compare(ours, qt);
  largest.Add(d);
  EXPECT_TRUE(Agree(d)) << what << ": " << Describe(d);
}

void Summarize(const char* what, const LargestDifference& largest) {
  std::cout << "[ summary  ] " << what << ": " << largest.Describe() << "\n";
}

// ---------------------------------------------------------------------------
// Lines: every 15 degrees round the circle (the axes, the diagonals and two
// directions in every octant), lengths 0 to 300, four pen widths, four
// device pixel ratios.

constexpr int kDirections = 24;
constexpr int kLineLengths[] = {0, 1, 2, 3, 5, 8, 13, 40, 129, 215, 300};

// The end of a line of the given length in direction k of kDirections,
// y downward.
TPoint LineEnd(TPoint from, int direction, int length) {
  const double angle = 2 * M_PI * direction / kDirections;
  return {from.X + static_cast<int>(std::lround(length * std::cos(angle))),
          from.Y + static_cast<int>(std::lround(length * std::sin(angle)))};
}

// The centre line from the start's centre to the end's, cut along the
// major axis at the first pixel's edge that faces away from the end and at
// the end pixel's edge that faces the start: half a major step before each
// centre.
QLineF ReferenceLine(TPoint from, TPoint to) {
  const QPointF start = Centre(from);
  const QPointF end = Centre(to);
  const QPointF d = end - start;
  const qreal major = std::max(std::abs(d.x()), std::abs(d.y()));
  const QPointF halfStep = d * (0.5 / major);
  return QLineF(start - halfStep, end - halfStep);
}

QPen ReferencePen(TColor color, int width) {
  return QPen(QBrush(ToQColor(color)), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

void DrawLineOn(TCanvas& c, TPoint from, TPoint to) {
  c.MoveTo(from.X, from.Y);
  c.LineTo(to.X, to.Y);
}

// Columns: pen width; device pixel ratio.
using LineSetting = std::tuple<int, qreal>;

// "Width3Ratio1_25".
std::string LineSettingName(const testing::TestParamInfo<LineSetting>& info) {
  const auto& [width, ratio] = info.param;
  std::string name =
      "Width" + std::to_string(width) + "Ratio" + QString::number(ratio).toStdString();
  std::replace(name.begin(), name.end(), '.', '_');
  return name;
}

class LineAgainstQt : public testing::TestWithParam<LineSetting> {};

TEST_P(LineAgainstQt, EveryDirectionAndLength) {
  const auto& [penWidth, ratio] = GetParam();
  LargestDifference largest;
  for (int direction = 0; direction < kDirections; ++direction) {
    for (const int length : kLineLengths) {
      // The line's box with room round it; it starts wherever that puts it.
      const TPoint offset = LineEnd({0, 0}, direction, length);
      const TPoint from{kMargin + std::max(0, -offset.X), kMargin + std::max(0, -offset.Y)};
      const TPoint to{from.X + offset.X, from.Y + offset.Y};
      const QSize size(std::abs(offset.X) + 2 * kMargin + 1, std::abs(offset.Y) + 2 * kMargin + 1);
      const auto canvas = [&](TCanvas& c) {
        c.SetPenColor(kPen);
        c.SetPenWidth(penWidth);
        DrawLineOn(c, from, to);
      };
      const auto reference = [&](QPainter& p) {
        if (from == to) return;  // a line to its own start has no pixels
        p.setPen(ReferencePen(kPen, penWidth));
        p.drawLine(ReferenceLine(from, to));
      };
      ExpectSame(size, ratio, canvas, reference, largest,
                 "direction " + std::to_string(direction * 360 / kDirections) +
                     " degrees, length " + std::to_string(length));
    }
  }
  Summarize(("width " + std::to_string(penWidth) + ", ratio " + std::to_string(ratio)).c_str(),
            largest);
}

INSTANTIATE_TEST_SUITE_P(Pens, LineAgainstQt,
                         testing::Combine(testing::ValuesIn(kPenWidths),
                                          testing::ValuesIn(kRatios)),
                         LineSettingName);

// The lines of one pen go to the painter together: a dial's worth of marks
// and hands, crossing one another, drawn as Qt draws them one by one.
TEST(LinesAgainstQt, ManyInOnePenAsOneByOne) {
  constexpr QSize kSize(200, 200);
  constexpr TPoint kHub{100, 100};
  LargestDifference largest;
  for (const qreal ratio : kRatios) {
    for (const int width : kPenWidths) {
      std::vector<std::pair<TPoint, TPoint>> lines;
      for (int k = 0; k < kDirections; ++k) {
        lines.emplace_back(LineEnd(kHub, k, 80), LineEnd(kHub, k, 90));
        lines.emplace_back(kHub, LineEnd(kHub, k, 20 + 3 * k));
      }
      const auto canvas = [&](TCanvas& c) {
        c.SetPenColor(kPen);
        c.SetPenWidth(width);
        for (const auto& [from, to] : lines) DrawLineOn(c, from, to);
      };
      const auto reference = [&](QPainter& p) {
        p.setPen(ReferencePen(kPen, width));
        for (const auto& [from, to] : lines) p.drawLine(ReferenceLine(from, to));
      };
      ExpectSame(kSize, ratio, canvas, reference, largest,
                 "ratio " + std::to_string(ratio) + ", width " + std::to_string(width));
    }
  }
  Summarize("many lines in one pen", largest);
}

// ---------------------------------------------------------------------------
// Circles and other ellipses, outlined and filled, radius 0 to 300.

// The outline through the centres of the box's outermost pixels.
QRectF ReferenceOutline(int x1, int y1, int x2, int y2) {
  return QRectF(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 - 0.5, y2 - 0.5));
}

// A shape's outline is the band of the pen's width around its path; the
// brush fills the path's inside first.
void ReferenceShape(QPainter& p, const QPainterPath& path, int penWidth, bool filled,
                    TColor brush = kBrush) {
  p.setPen(Qt::NoPen);
  if (filled) p.fillPath(path, ToQColor(brush));
  QPainterPathStroker stroker;
  stroker.setWidth(penWidth);
  stroker.setCapStyle(Qt::FlatCap);
  stroker.setJoinStyle(Qt::MiterJoin);
  p.fillPath(stroker.createStroke(path), ToQColor(kPen));
}

void SetUpShape(TCanvas& c, int penWidth, bool filled, TColor brush = kBrush) {
  c.SetPenColor(kPen);
  c.SetPenWidth(penWidth);
  c.SetBrushColor(brush);
  if (!filled) c.SetBrushStyle(TBrushStyle::bsClear);
}

// Columns: name; the box's width and height (odd widths put the centre on
// a pixel, even ones between two).
struct BoxCase {
  const char* Name;
  int Width;
  int Height;
};

// A canvas operation on a box, and Qt's drawing of it from the outline
// through the box's outermost pixel centres.
using BoxOperation = void (TCanvas::*)(int x1, int y1, int x2, int y2);
using ReferenceBox = std::function<void(QPainter&, const QRectF& outline, int penWidth)>;

// Every box at every device pixel ratio and pen width, by the canvas and by
// the reference; the largest difference met.
LargestDifference ExpectBoxesSame(std::span<const BoxCase> boxes, bool filled,
                                  BoxOperation operation, const ReferenceBox& reference,
                                  TColor brush = kBrush) {
  LargestDifference largest;
  for (const BoxCase& b : boxes) {
    const QSize size(b.Width + 2 * kMargin, b.Height + 2 * kMargin);
    const int x1 = kMargin, y1 = kMargin, x2 = kMargin + b.Width, y2 = kMargin + b.Height;
    for (const qreal ratio : kRatios) {
      for (const int width : kPenWidths) {
        const auto canvas = [&](TCanvas& c) {
          SetUpShape(c, width, filled, brush);
          (c.*operation)(x1, y1, x2, y2);
        };
        const auto qt = [&](QPainter& p) { reference(p, ReferenceOutline(x1, y1, x2, y2), width); };
        ExpectSame(size, ratio, canvas, qt, largest,
                   std::string(b.Name) + ", ratio " + std::to_string(ratio) + ", width " +
                       std::to_string(width));
      }
    }
  }
  return largest;
}

// clang-format off
const BoxCase kEllipses[] = {
    {"Radius0", 1, 1},
    {"Radius1", 3, 3},
    {"Radius2", 5, 5},
    {"Radius3", 7, 7},
    {"Radius5", 11, 11},
    {"Hub", 15, 15},
    {"Radius15", 31, 31},
    {"Radius50", 101, 101},
    {"Radius129", 259, 259},
    {"Face", 435, 435},
    {"Radius300", 601, 601},
    {"Even2", 2, 2},
    {"Even8", 8, 8},
    {"Even100", 100, 100},
    {"Even600", 600, 600},
    {"Wide", 41, 17},
    {"Tall", 12, 57},
    {"Flat", 30, 2},
};
// clang-format on

// Columns: name; whether the brush fills; its colour (the pen's for a disc
// in one colour, as the hubs are).
struct BrushSetting {
  const char* Name;
  bool Filled;
  TColor Brush = kBrush;
};

const BrushSetting kBrushSettings[] = {{"Outlined", false}, {"Filled", true}};
const BrushSetting kEllipseBrushSettings[] = {
    {"Outlined", false}, {"Filled", true}, {"OneColour", true, kPen}};

class EllipseAgainstQt : public testing::TestWithParam<BrushSetting> {};

TEST_P(EllipseAgainstQt, EveryRadiusPenAndRatio) {
  const BrushSetting& setting = GetParam();
  const auto reference = [&](QPainter& p, const QRectF& outline, int penWidth) {
    QPainterPath path;
    path.addEllipse(outline);
    ReferenceShape(p, path, penWidth, setting.Filled, setting.Brush);
  };
  Summarize(setting.Name, ExpectBoxesSame(kEllipses, setting.Filled, &TCanvas::Ellipse, reference,
                                          setting.Brush));
}

INSTANTIATE_TEST_SUITE_P(Brushes, EllipseAgainstQt, testing::ValuesIn(kEllipseBrushSettings),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------
// Rectangles. A one-pixel outline is the frame of the box's outermost
// pixels, also for a box of one pixel: the band of the pen's width. A wider
// one is Qt's outline of the same rectangle (its stroker fills the inner
// corners a little more than the band).

// clang-format off
const BoxCase kBoxes[] = {
    {"OnePixel", 1, 1},
    {"TwoByTwo", 2, 2},
    {"ThreeHigh", 20, 3},
    {"Square", 15, 15},
    {"Wide", 120, 31},
    {"TwoWide", 2, 40},
};
// clang-format on

// The band of a rectangle's outline with mitred corners: the outline grown
// by half the pen's width, less the outline shrunk by as much.
QPainterPath RectangleBand(const QRectF& outline, int penWidth) {
  const qreal half = penWidth / 2.0;
  QPainterPath band;
  band.setFillRule(Qt::OddEvenFill);
  band.addRect(outline.adjusted(-half, -half, half, half));
  const QRectF inner = outline.adjusted(half, half, -half, -half);
  if (inner.width() > 0 && inner.height() > 0) band.addRect(inner);
  return band;
}

class RectangleAgainstQt : public testing::TestWithParam<BrushSetting> {};

TEST_P(RectangleAgainstQt, EveryBoxPenAndRatio) {
  const bool filled = GetParam().Filled;
  const auto reference = [&](QPainter& p, const QRectF& outline, int penWidth) {
    if (penWidth > 1) {
      p.setPen(ReferencePen(kPen, penWidth));
      p.setBrush(filled ? QBrush(ToQColor(kBrush)) : QBrush());
      p.drawRect(outline);
      return;
    }
    p.setPen(Qt::NoPen);
    if (filled) p.fillRect(outline, ToQColor(kBrush));
    p.fillPath(RectangleBand(outline, penWidth), ToQColor(kPen));
  };
  Summarize(GetParam().Name, ExpectBoxesSame(kBoxes, filled, &TCanvas::Rectangle, reference));
}

INSTANTIATE_TEST_SUITE_P(Brushes, RectangleAgainstQt, testing::ValuesIn(kBrushSettings),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------
// Texts: the picture's fonts and texts, placed where QPainter::drawText
// places them from the cell's corner.

// Columns: name; the text; size in points; bold; colour; the cell's corner.
struct TextCase {
  const char* Name;
  const char* Text;
  int Points;
  bool Bold;
  TColor Color;
  TPoint At;
};

const TextCase kTexts[] = {
    {"Reading", "17:42:12", 18, true, clBlack, {11, 7}},
    {"CivilTime", "04:10:52", 18, true, clGray, {3, 12}},
    {"Number", "100", 16, true, clRed, {20, 5}},
    {"OneDigit", "5", 16, true, clRed, {9, 9}},
    {"Label", "MMESZ", 16, true, clRed, {20, 20}},
    {"AllDigits", "0123456789", 18, true, clBlack, {4, 4}},
    {"Regular", "MWZ 13:25:46", 8, false, clBlack, {6, 3}},
    {"Printable", " !\"#$%&'()*+,-./:;<=>?@AZ[\\]^_`az{|}~", 16, false, clBlack, {2, 2}},
    {"Umlaut", "L\xC3\xA4nge", 16, true, clBlack, {5, 6}},
};

struct TextSetting {
  const char* Name;
  qreal Ratio;
};

const TextSetting kTextSettings[] = {
    {"Ratio1", 1}, {"Ratio1_25", 1.25}, {"Ratio1_5", 1.5}, {"Ratio2", 2}};

// The font as the canvas rules name it: the size in points at 96 pixels per
// inch, rounded to whole pixels, characters at their advances.
QFont ReferenceFont(const TextCase& t) {
  QFont font(QStringLiteral("Verdana"));
  font.setPixelSize(static_cast<int>(std::lround(t.Points * 96 / 72.0)));
  font.setBold(t.Bold);
  font.setKerning(false);
  return font;
}

class TextAgainstQt : public testing::TestWithParam<TextSetting> {};

TEST_P(TextAgainstQt, EveryTextLikeDrawText) {
  const qreal ratio = GetParam().Ratio;
  LargestDifference largest;
  for (const TextCase& t : kTexts) {
    const QFont font = ReferenceFont(t);
    const QFontMetrics metrics(font);
    const QString text = QString::fromUtf8(t.Text);
    const QSize size(metrics.horizontalAdvance(text) + t.At.X + kMargin,
                     metrics.height() + t.At.Y + kMargin);
    const auto canvas = [&](TCanvas& c) {
      c.SetFontName("Verdana");
      c.SetFontSize(t.Points);
      c.SetFontBold(t.Bold);
      c.SetFontColor(t.Color);
      c.SetBrushStyle(TBrushStyle::bsClear);
      c.TextOut(t.At.X, t.At.Y, t.Text);
    };
    const auto reference = [&](QPainter& p) {
      p.setFont(font);
      p.setPen(ToQColor(t.Color));
      p.drawText(QPointF(t.At.X, t.At.Y + metrics.ascent()), text);
    };
    ExpectSame(size, ratio, canvas, reference, largest, t.Name);
  }
  Summarize(GetParam().Name, largest);
}

INSTANTIATE_TEST_SUITE_P(Ratios, TextAgainstQt, testing::ValuesIn(kTextSettings),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quivendel
