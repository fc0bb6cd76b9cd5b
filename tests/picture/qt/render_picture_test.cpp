// The finished forms of a picture: the bitmap RenderImage makes and the SVG
// document RecordSvg records.
#include "picture/qt/render_picture.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "pixels.h"
#include "support/named_case.h"
#include "svg_elements.h"

namespace quivendel {
namespace {

void Nothing(TCanvas&) {}

// ---------------------------------------------------------------------------
// RenderImage

// Columns: name; logical size and device pixel ratio asked for; the device
// size of the bitmap made, empty for none.
struct BitmapCase {
  const char* Name;
  QSize Size;
  qreal Ratio;
  QSize Pixels;
  friend void PrintTo(const BitmapCase& c, std::ostream* os) { *os << c.Name; }
};

const BitmapCase kBitmapCases[] = {
    {"Window", {940, 495}, 1, {940, 495}},
    {"WindowAtRatio2", {940, 495}, 2, {1880, 990}},
    {"FractionalRatio", {10, 10}, 1.5, {15, 15}},
    {"OnePixel", {1, 1}, 1, {1, 1}},
    {"NoWidth", {0, 495}, 1, {}},
    {"NoHeight", {940, 0}, 1, {}},
    {"Negative", {-5, 5}, 1, {}},
    {"NoRatio", {10, 10}, 0, {}},
    {"BeyondTheLargestPicture", {16384, 16385}, 1, {}},
    {"TooLarge", {100000, 100000}, 1, {}},
    {"TooLargeAtRatio", {20000, 20000}, 4, {}},
};

class RenderImageSize : public testing::TestWithParam<BitmapCase> {};

TEST_P(RenderImageSize, MakesAWhiteBitmapOfTheDeviceSizeOrNone) {
  const BitmapCase& c = GetParam();
  int calls = 0;
  const QImage image = RenderImage(c.Size, c.Ratio, [&](TCanvas&) { ++calls; });
  if (c.Pixels.isEmpty()) {
    EXPECT_TRUE(image.isNull());
    EXPECT_EQ(calls, 0);
    return;
  }
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(image.size(), c.Pixels);
  EXPECT_EQ(image.devicePixelRatio(), c.Ratio);
  EXPECT_TRUE(image.allGray() && image.pixel(0, 0) == qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(c.Pixels.width() - 1, c.Pixels.height() - 1), qRgb(255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(Sizes, RenderImageSize, testing::ValuesIn(kBitmapCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Shapes far outside a one-pixel bitmap, and degenerate ones, are harmless.
TEST(RenderImage, DrawsDegenerateShapesOnOnePixel) {
  const QImage image = RenderImage({1, 1}, 1, [](TCanvas& c) {
    c.Ellipse(5, 5, -20, -20);
    c.Ellipse(0, 0, 0, 0);
    c.Rectangle(-1, -1, 2, 2);
    c.MoveTo(-100000, 3);
    c.LineTo(100000, -3);
    c.TextOut(-50, -50, "MMEZ");
  });
  ASSERT_EQ(image.size(), QSize(1, 1));
}

// Coordinates a billion pixels off, in lines, outlines and fills, draw what
// falls on the picture and nothing else.
TEST(RenderImage, DrawsShapesFarOutsideThePicture) {
  constexpr int kFar = 1'000'000'000;
  const QImage image = RenderImage({20, 20}, 1, [](TCanvas& c) {
    c.SetBrushColor(clBlue);
    c.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);  // its inside all over
    c.Ellipse(-kFar, -kFar, kFar, kFar);              // its outline far away, its inside all over
    c.SetPenColor(clRed);
    c.MoveTo(-kFar, 5);
    c.LineTo(kFar, 5);  // straight across row 5
    c.MoveTo(kFar, -kFar);
    c.LineTo(kFar - 1, kFar);  // nowhere near
    c.MoveTo(INT_MIN, INT_MAX);
    c.LineTo(INT_MAX, INT_MIN);  // far below, then far above the picture
    c.SetPenWidth(3);
    c.MoveTo(10, -kFar);
    c.LineTo(10, kFar);  // down columns 9..11
  });
  EXPECT_EQ(PictureDifferences(image,
                               [](int x, int y) {
                                 if (x >= 9 && x <= 11) return clRed;
                                 return y == 5 ? clRed : clBlue;
                               }),
            "");
}

// ---------------------------------------------------------------------------
// RecordSvg

const SvgElement& Root(const std::vector<SvgElement>& elements) {
  EXPECT_FALSE(elements.empty());
  EXPECT_EQ(elements.front().Name, "svg");
  return elements.front();
}

std::vector<SvgElement> Named(const std::vector<SvgElement>& elements, const QString& name) {
  std::vector<SvgElement> out;
  std::copy_if(elements.begin(), elements.end(), std::back_inserter(out),
               [&](const SvgElement& e) { return e.Name == name; });
  return out;
}

double Millimetres(const QString& length) {
  EXPECT_TRUE(length.endsWith("mm")) << length.toStdString();
  return length.chopped(2).toDouble();
}

// Columns: name; size in pixels; physical size asked for; the physical
// size expected in millimetres.
struct PhysicalSizeCase {
  const char* Name;
  QSize Size;
  PhysicalSize Physical;
  QSizeF ExpectedMm;
  friend void PrintTo(const PhysicalSizeCase& c, std::ostream* os) { *os << c.Name; }
};

constexpr double kMmPerInch = 25.4;

const PhysicalSizeCase kPhysicalSizes[] = {
    {"At96PixelsPerInch",
     {940, 495},
     AtPictureResolution(940, 495),
     {940 * kMmPerInch / 96, 495 * kMmPerInch / 96}},
    {"Given", {940, 495}, OfHundredthsOfMm(26533, 13970), {265.33, 139.7}},
    {"GivenOneDial", {472, 495}, OfHundredthsOfMm(12488, 13097), {124.88, 130.97}},
};

class RecordSvgSize : public testing::TestWithParam<PhysicalSizeCase> {};

TEST_P(RecordSvgSize, HasThePixelViewBoxAndThePhysicalSize) {
  const PhysicalSizeCase& c = GetParam();
  const auto elements = SvgElements(RecordSvg(c.Size, c.Physical, Nothing));
  const SvgElement& svg = Root(elements);
  EXPECT_EQ(svg.Attributes["viewBox"],
            QString("0 0 %1 %2").arg(c.Size.width()).arg(c.Size.height()));
  EXPECT_NEAR(Millimetres(svg.Attributes["width"]), c.ExpectedMm.width(), 1e-3);
  EXPECT_NEAR(Millimetres(svg.Attributes["height"]), c.ExpectedMm.height(), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RecordSvgSize, testing::ValuesIn(kPhysicalSizes),
                         [](const auto& info) { return std::string(info.param.Name); });

// The offset of the drawing from the document's origin, from a group's
// transform "matrix(1,0,0,1,dx,dy)".
QPointF Translation(const SvgElement& e) {
  QString m = e.Attributes.value("transform", "matrix(1,0,0,1,0,0)");
  m.remove("matrix(").remove(")");
  const QStringList v = m.split(',');
  EXPECT_EQ(v.size(), 6);
  if (v.size() != 6) return {};
  return {v[4].toDouble(), v[5].toDouble()};
}

TEST(RecordSvg, FirstCoversThePictureWhiteThenDrawsWithAClearBrush) {
  const QSize size(120, 80);
  const auto elements =
      SvgElements(RecordSvg(size, AtPictureResolution(size.width(), size.height()),
                            [](TCanvas& c) { c.Rectangle(10, 10, 30, 30); }));
  const auto rects = Named(elements, "rect");
  ASSERT_EQ(rects.size(), 2u);
  const SvgElement& white = rects[0];
  EXPECT_EQ(white.Attributes["fill"], "#ffffff");
  // Its outline lies outside the picture, its interior covers it.
  const QPointF offset = Translation(white);
  const QRectF area(white.Attributes["x"].toDouble() + offset.x(),
                    white.Attributes["y"].toDouble() + offset.y(),
                    white.Attributes["width"].toDouble(), white.Attributes["height"].toDouble());
  const qreal halfPen = white.Attributes["stroke-width"].toDouble() / 2;
  EXPECT_TRUE(
      area.adjusted(halfPen, halfPen, -halfPen, -halfPen).contains(QRectF(QPointF(), size)));
  EXPECT_EQ(rects[1].Attributes["fill"], "none");
}

// Programs that do not clip to the view box (Inkscape) would show the
// background's outline around the picture: every element is clipped to
// the view box.
TEST(RecordSvg, ClipsEveryElementToTheViewBox) {
  const QSize size(120, 80);
  const QByteArray svg =
      RecordSvg(size, AtPictureResolution(size.width(), size.height()), [](TCanvas& c) {
        c.Rectangle(-10, -10, 30, 30);
        c.MoveTo(0, 0);
        c.LineTo(200, 200);
        c.TextOut(100, 70, "MMEZ");
      });
  const QRegularExpression clipPath(
      R"re(<clipPath id="([^"]+)"><rect x="0" y="0" width="(\d+)" height="(\d+)"/></clipPath>)re");
  const QRegularExpressionMatch clip = clipPath.match(QString::fromUtf8(svg));
  ASSERT_TRUE(clip.hasMatch()) << svg.toStdString();
  EXPECT_EQ(QSize(clip.captured(2).toInt(), clip.captured(3).toInt()), size);
  const auto elements = SvgElements(svg);
  ASSERT_GE(elements.size(), 1u + 2 + 1 + 1);  // the svg, two rectangles, a line, a text
  for (std::size_t i = 1; i < elements.size(); ++i) {
    if (elements[i].Name == "title" || elements[i].Name == "desc") continue;
    EXPECT_EQ(elements[i].Attributes["clip-path"], "url(#" + clip.captured(1) + ")")
        << elements[i].Name.toStdString();
  }
}

// Every LineTo is an element of its own with its two end points, in the
// pen in force for it.
TEST(RecordSvg, RecordsEveryLineAsOneElementWithItsEndPoints) {
  const auto elements =
      SvgElements(RecordSvg({100, 100}, AtPictureResolution(100, 100), [](TCanvas& c) {
        c.SetPenColor(clMaroon);
        c.MoveTo(10, 20);
        c.LineTo(30, 20);
        c.LineTo(30, 47);
        c.LineTo(-5, 101);
        c.SetPenColor(clBlue);
        c.SetPenWidth(3);
        c.MoveTo(50, 50);
        c.LineTo(79, 12);
      }));
  const auto lines = Named(elements, "polyline");
  // Columns: points, stroke colour, stroke width.
  const QString expected[][3] = {
      {"10,20 30,20", "#800000", "1"},
      {"30,20 30,47", "#800000", "1"},
      {"30,47 -5,101", "#800000", "1"},
      {"50,50 79,12", "#0000ff", "3"},
  };
  ASSERT_EQ(lines.size(), std::size(expected));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].Attributes["points"].simplified(), expected[i][0]) << i;
    EXPECT_EQ(lines[i].Attributes["stroke"], expected[i][1]) << i;
    EXPECT_EQ(lines[i].Attributes["stroke-width"], expected[i][2]) << i;
  }
}

// A LineTo to the pen position draws nothing, yet the recording holds it.
TEST(RecordSvg, RecordsALineWithoutLengthWithItsPoint) {
  const auto elements =
      SvgElements(RecordSvg({40, 40}, AtPictureResolution(40, 40), [](TCanvas& c) {
        c.MoveTo(7, 9);
        c.LineTo(7, 9);
      }));
  const auto lines = Named(elements, "polyline");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Attributes["points"].simplified(), "7,9 7,9");
}

// Columns: text; font size in points; bold; the SVG's font size in pixels
// and its weight.
struct SvgTextCase {
  const char* Name;
  const char* Text;
  int Points;
  bool Bold;
  const char* PixelSize;
  const char* Weight;
  friend void PrintTo(const SvgTextCase& c, std::ostream* os) { *os << c.Name; }
};

const SvgTextCase kSvgTexts[] = {
    {"Division", "50.00.00", 18, true, "24", "700"},
    {"Label", "MMESZ", 16, true, "21", "700"},
    {"Regular", "12:00:00", 18, false, "24", "400"},
};

class RecordSvgText : public testing::TestWithParam<SvgTextCase> {};

TEST_P(RecordSvgText, RecordsTheTextInItsFontAndColour) {
  const SvgTextCase& c = GetParam();
  const auto elements =
      SvgElements(RecordSvg({200, 100}, AtPictureResolution(200, 100), [&](TCanvas& canvas) {
        canvas.SetFontName("Verdana");
        canvas.SetFontSize(c.Points);
        canvas.SetFontBold(c.Bold);
        canvas.SetFontColor(clRed);
        canvas.TextOut(20, 20, c.Text);
      }));
  const auto texts = Named(elements, "text");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, c.Text);
  EXPECT_EQ(texts[0].Attributes["font-family"], R"(Verdana, "DejaVu Sans", sans-serif)");
  EXPECT_EQ(texts[0].Attributes["font-size"], c.PixelSize);
  EXPECT_EQ(texts[0].Attributes["font-weight"], c.Weight);
  EXPECT_EQ(texts[0].Attributes["fill"], "#ff0000");
}

INSTANTIATE_TEST_SUITE_P(Texts, RecordSvgText, testing::ValuesIn(kSvgTexts),
                         [](const auto& info) { return std::string(info.param.Name); });

// Whatever a text holds, Qt's XML reader reads the document to its end and
// gets the text back, with what XML cannot carry as U+FFFD.
TEST(RecordSvg, KeepsEveryTextWellFormedForAnXmlReader) {
  // Columns: the text drawn; the text read back.
  const std::pair<std::string, QString> cases[] = {
      {R"(<a b="c">&amp;</a>)", R"(<a b="c">&amp;</a>)"},
      {"Größe 12 °", QString::fromUtf8("Größe 12 °")},
      {"a\tb\nc", "a\tb\nc"},
      {std::string("a\x01") + '\0' + "\xFF", QString::fromUtf8("a\uFFFD\uFFFD\uFFFD")},
  };
  for (const auto& [drawn, read] : cases) {
    const QByteArray svg = RecordSvg({40, 30}, AtPictureResolution(40, 30), [&](TCanvas& c) {
      c.SetFontName("Ver\"dana&");
      c.TextOut(3, 4, drawn);
    });
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString() << "\n"
                                    << svg.toStdString();
    const auto texts = Named(SvgElements(svg), "text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Text, read) << drawn;
    const QString family = texts[0].Attributes["font-family"];
    EXPECT_TRUE(family.startsWith(R"(Ver"dana&, )")) << family.toStdString();
  }
}

// The recording is the bitmap's picture: drawn back, its shapes land on
// the same pixels. (At twice the resolution, where Qt strokes every outline
// exactly, also the one drawing the SVG.)
TEST(RecordSvg, RendersBackToTheBitmapsShapes) {
  const QSize size(60, 40);
  constexpr qreal kRatio = 2;
  const PaintFunction shapes = [](TCanvas& c) {
    c.SetBrushColor(clBlue);
    c.Rectangle(3, 4, 20, 30);
    c.SetPenColor(clRed);
    c.SetBrushStyle(TBrushStyle::bsClear);
    c.Rectangle(25, 2, 58, 9);
    c.SetBrushColor(clGray);
    c.Ellipse(30, 12, 51, 37);
  };
  const QImage bitmap = RenderImage(size, kRatio, shapes);
  QImage drawn(size * kRatio, QImage::Format_RGB32);
  drawn.setDevicePixelRatio(kRatio);
  drawn.fill(Qt::black);
  QSvgRenderer renderer(RecordSvg(size, AtPictureResolution(size.width(), size.height()), shapes));
  ASSERT_TRUE(renderer.isValid());
  QPainter painter(&drawn);
  renderer.render(&painter, QRectF(QPointF(), size));
  painter.end();
  // Edges may differ a little in their antialiasing, not by a shift.
  constexpr int kEdgeTolerance = 16;
  int worst = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      const QRgb a = drawn.pixel(x, y), b = bitmap.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                        std::abs(qBlue(a) - qBlue(b))});
    }
  }
  EXPECT_LE(worst, kEdgeTolerance);
}

}  // namespace
}  // namespace quivendel
