// The clock's metafile as other programs draw it: emf2svg-conv turns it into
// SVG, LibreOffice into PNG. Their hubs and hands stand where the recording
// canvas put them, and every hand points where the dial's own reading, read
// back from the converted picture's texts, says it must. Texts are measured
// with the bitmap's fonts, as in the program.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "emf_reader.h"
#include "picture/clock_picture.h"
#include "picture/gdi/enhanced_metafile.h"
#include "picture/qt/font_metrics.h"
#include "picture/qt/render_picture.h"
#include "picture_cases.h"
#include "recording_canvas.h"
#include "scratch_directory.h"

namespace quivendel {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

using testing_support::ReadFile;
using testing_support::ScratchDirectory;
using testing_support::WriteFile;

std::string Quoted(const std::string& path) {
  return "'" + path + "'";
}

// The picture of a row as the program records it, and as the recording
// canvas writes it down with the same text widths.
struct RowPicture {
  std::string Emf;
  std::vector<CanvasOp> Ops;  // the copy's background, then the picture
  int Base = 0;               // g and H after the fields' correction
  int Hours = 0;
  int Direction = 1;
};

// The recording canvas's operations, but with the program's text widths:
// the metafile read back, which the record tests prove equal to them.
RowPicture PictureOf(const PictureCase& row) {
  TestPicture picture = PictureOfCase(row);
  const PictureFrame& size = picture.Frame;
  const PreparedFontMetrics metrics;
  RowPicture result;
  result.Emf =
      RecordEnhancedMetafile(size.Width, size.Height, AtPictureResolution(size.Width, size.Height),
                             &metrics, [&picture](TCanvas& canvas) { picture.Paint(canvas); });
  result.Ops = ReadEmf(result.Emf).Ops;
  result.Base = std::stoi(picture.Settings.Grundzahl);
  result.Hours = std::stoi(picture.Settings.Tagstunden);
  result.Direction = DirectionOf(picture.Settings);
  return result;
}

// One dial: its hub's centre, its three hands and its division reading.
struct Dial {
  TPoint Hub;
  int Radius = 0;
  CanvasOp Hands[3];
  std::string Reading;
};

std::vector<Dial> DialsOf(const std::vector<CanvasOp>& ops) {
  std::vector<Dial> dials;
  for (std::size_t face = 2; face < ops.size(); ++face) {
    // A face is an ellipse with a white fill and the division reading after it.
    if (ops[face].Kind != OpKind::Ellipse || !(ops[face].Brush.Color == clWhite)) continue;
    Dial dial;
    dial.Hub = {(ops[face].P1.X + ops[face].P2.X - 1) / 2,
                (ops[face].P1.Y + ops[face].P2.Y - 1) / 2};
    dial.Radius = (ops[face].P2.X - ops[face].P1.X - 1) / 2 - 2;
    dial.Reading = ops[face + 1].Text;
    std::size_t hub = face + 1;
    while (hub < ops.size() && ops[hub].Kind != OpKind::Ellipse) ++hub;
    if (hub >= ops.size() || hub < 3) continue;
    for (int i = 0; i < 3; ++i) dial.Hands[i] = ops[hub - 3 + i];
    dials.push_back(dial);
  }
  return dials;
}

// --- The hands against the reading ------------------------------------------

// The angle of a hand from three o'clock, counter-clockwise for Direction
// +1 and clockwise for -1, in [0, 2π).
double HandAngle(TPoint hub, double x, double y, int direction) {
  const double angle = std::atan2((hub.Y - y) * direction, x - hub.X);
  return angle < 0 ? angle + kTwoPi : angle;
}

double AngularDistance(double a, double b) {
  const double d = std::fmod(std::abs(a - b), kTwoPi);
  return std::min(d, kTwoPi - d);
}

// The reading "hh:mm:ss" of the division: where each hand must point.
struct Expected {
  double Hour;
  double Minute;
  double SecondFrom;  // the second hand moves on within its second
  double SecondTo;
};

Expected FromReading(const std::string& reading, int g, int h) {
  int hour = 0, minute = 0, second = 0;
  char colon1 = 0, colon2 = 0;
  std::istringstream(reading) >> hour >> colon1 >> minute >> colon2 >> second;
  return {kTwoPi * (hour + static_cast<double>(minute) / g) / h,
          kTwoPi * (minute + static_cast<double>(second) / g) / g, kTwoPi * second / g,
          kTwoPi * (second + 1) / g};
}

// Checks a dial's hands, at the given ends, against its reading.
void ExpectHandsShowTheReading(const Dial& dial, const TPoint (&ends)[3], double tolerance, int g,
                               int h, int direction) {
  const Expected expected = FromReading(dial.Reading, g, h);
  const double hour = HandAngle(dial.Hub, ends[0].X, ends[0].Y, direction);
  const double minute = HandAngle(dial.Hub, ends[1].X, ends[1].Y, direction);
  const double second = HandAngle(dial.Hub, ends[2].X, ends[2].Y, direction);
  EXPECT_LT(AngularDistance(hour, expected.Hour), tolerance) << "hour hand, " << dial.Reading;
  EXPECT_LT(AngularDistance(minute, expected.Minute), tolerance) << "minute hand, " << dial.Reading;
  const double middle = (expected.SecondFrom + expected.SecondTo) / 2;
  EXPECT_LT(AngularDistance(second, middle),
            (expected.SecondTo - expected.SecondFrom) / 2 + tolerance)
      << "second hand, " << dial.Reading;
}

// --- emf2svg ------------------------------------------------------------------

struct SvgLine {
  double X1, Y1, X2, Y2;
  std::string Stroke;
};
struct SvgEllipse {
  double Cx, Cy, Rx, Ry;
  std::string Fill;
};
struct SvgDrawing {
  std::vector<SvgLine> Lines;
  std::vector<SvgEllipse> Ellipses;
  std::vector<std::string> Texts;
};

SvgDrawing ParseEmf2Svg(const std::string& svg) {
  SvgDrawing drawing;
  static const std::regex path(
      R"re(<path d="M ([-0-9.]+),([-0-9.]+) L ([-0-9.]+),([-0-9.]+) " stroke="(#[0-9A-F]{6})")re");
  static const std::regex ellipse(
      R"re(<ellipse cx="([-0-9.]+)" cy="([-0-9.]+)" rx="([-0-9.]+)" ry="([-0-9.]+)"\s+fill="(#[0-9A-F]{6})")re");
  static const std::regex text(R"re(<!\[CDATA\[([^\]]*)\]\]>)re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    drawing.Lines.push_back(
        {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
  }
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), ellipse);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    drawing.Ellipses.push_back(
        {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
  }
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator();
       ++it) {
    drawing.Texts.push_back((*it)[1]);
  }
  return drawing;
}

// Device pixels of the converted picture per pixel of the clock's picture.
struct DeviceScale {
  double X, Y;
};

DeviceScale DeviceScaleOf(const std::string& emf) {
  const EmfPicture picture = ReadEmf(emf);
  return {static_cast<double>(picture.ViewportExtent.Cx) / picture.WindowExtent.Cx,
          static_cast<double>(picture.ViewportExtent.Cy) / picture.WindowExtent.Cy};
}

class Emf2Svg : public testing::TestWithParam<PictureCase> {};

TEST_P(Emf2Svg, DrawsTheHubsAndHandsWhereTheReadingSays) {
  const RowPicture picture = PictureOf(GetParam());
  ASSERT_FALSE(picture.Emf.empty());
  const ScratchDirectory scratch;
  WriteFile(scratch.File("uhr.emf"), picture.Emf);
  const std::string command = std::string(QUIVENDEL_EMF2SVG) + " -i " +
                              Quoted(scratch.File("uhr.emf")) + " -o " +
                              Quoted(scratch.File("uhr.svg")) + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const SvgDrawing svg = ParseEmf2Svg(ReadFile(scratch.File("uhr.svg")));
  const DeviceScale scale = DeviceScaleOf(picture.Emf);

  std::vector<std::string> texts;
  for (const CanvasOp& op : picture.Ops) {
    if (op.Kind == OpKind::Text) texts.push_back(op.Text);
  }
  EXPECT_EQ(svg.Texts, texts) << "every text, in order";

  std::vector<SvgEllipse> hubs;
  std::vector<SvgLine> blue;
  for (const SvgEllipse& e : svg.Ellipses) {
    if (e.Fill == "#0000FF") hubs.push_back(e);
  }
  for (const SvgLine& line : svg.Lines) {
    if (line.Stroke == "#0000FF") blue.push_back(line);
  }
  const std::vector<Dial> dials = DialsOf(picture.Ops);
  ASSERT_EQ(hubs.size(), dials.size());
  ASSERT_EQ(blue.size(), 3 * dials.size()) << "three hands a dial";
  for (std::size_t d = 0; d < dials.size(); ++d) {
    const Dial& dial = dials[d];
    EXPECT_NEAR(hubs[d].Cx / scale.X, dial.Hub.X, 0.01);
    EXPECT_NEAR(hubs[d].Cy / scale.Y, dial.Hub.Y, 0.01);
    TPoint ends[3];
    for (int i = 0; i < 3; ++i) {
      const SvgLine& line = blue[3 * d + i];
      const CanvasOp& hand = dial.Hands[i];
      EXPECT_NEAR(line.X1 / scale.X, hand.P1.X, 0.01);
      EXPECT_NEAR(line.Y1 / scale.Y, hand.P1.Y, 0.01);
      EXPECT_NEAR(line.X2 / scale.X, hand.P2.X, 0.01);
      EXPECT_NEAR(line.Y2 / scale.Y, hand.P2.Y, 0.01);
      ends[i] = {static_cast<int>(std::lround(line.X2 / scale.X)),
                 static_cast<int>(std::lround(line.Y2 / scale.Y))};
    }
    // Hand ends are whole pixels: an angle is known to about a pixel over
    // the hour hand's length.
    if (dial.Radius >= 50) {
      ExpectHandsShowTheReading(dial, ends, 1.5 / (0.6 * dial.Radius), picture.Base, picture.Hours,
                                picture.Direction);
    }
  }
}

// emf2svg sizes its drawing by the reference device's pixels in the frame,
// none for a picture of one pixel, and then draws nothing but NaNs.
std::vector<PictureCase> RowsOfSomeSize() {
  std::vector<PictureCase> rows;
  for (const PictureCase& row : PictureCases()) {
    if (row.Width >= 10 && row.Height >= 10) rows.push_back(row);
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Table, Emf2Svg, testing::ValuesIn(RowsOfSomeSize()),
                         [](const auto& info) { return info.param.Name; });

// --- LibreOffice ----------------------------------------------------------------

// LibreOffice puts the picture on a page, scaled to fit it: the copy's
// background outline, one pixel outside the picture, frames it.
struct PageFrame {
  double Left, Top, Scale;
};

bool IsWhite(QColor c) {
  return c.red() > 245 && c.green() > 245 && c.blue() > 245;
}

bool IsBlue(QColor c) {
  return c.blue() > 160 && c.red() < 140 && c.green() < 140;
}

PageFrame FindFrame(const QImage& page, int width) {
  int left = page.width(), right = -1, top = page.height();
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (IsWhite(page.pixelColor(x, y))) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
    }
  }
  // The outline runs from -1 to width + 1 in the picture's pixels.
  const double scale = (right - left) / static_cast<double>(width + 2);
  return {left + scale, top + scale, scale};
}

// A thin line drawn smooth at a smaller scale is a pale blue.
bool IsBluish(QColor c) {
  return c.blue() > c.red() + 40 && c.blue() > c.green() + 40;
}

bool BlueNear(const QImage& page, double x, double y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int px = static_cast<int>(std::lround(x)) + dx;
      const int py = static_cast<int>(std::lround(y)) + dy;
      if (page.valid(px, py) && IsBluish(page.pixelColor(px, py))) return true;
    }
  }
  return false;
}

TEST(LibreOffice, ConvertsThePictureWithItsHubsAndHands) {
  const ScratchDirectory scratch;
  std::vector<PictureCase> rows;
  for (const PictureCase& row : PictureCases()) {
    if (row.Width >= 400 && row.Height >= 400) rows.push_back(row);
  }
  std::string files;
  for (const PictureCase& row : rows) {
    WriteFile(scratch.File(row.Name + ".emf"), PictureOf(row).Emf);
    files += " " + Quoted(scratch.File(row.Name + ".emf"));
  }
  // One LibreOffice for all pictures, with a profile of its own.
  const std::string command = "HOME=" + Quoted(scratch.Path().string()) + " " + QUIVENDEL_SOFFICE +
                              " --headless --norestore --convert-to png --outdir " +
                              Quoted(scratch.Path().string()) + files + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  for (const PictureCase& row : rows) {
    SCOPED_TRACE(row.Name);
    const RowPicture picture = PictureOf(row);
    QImage page;
    ASSERT_TRUE(page.load(QString::fromStdString(scratch.File(row.Name + ".png"))));
    const PageFrame frame = FindFrame(page, row.Width);
    ASSERT_GT(frame.Scale, 0.3) << "the picture fills most of the page's width";
    const auto onPage = [&frame](double x, double y) {
      return std::pair{frame.Left + x * frame.Scale, frame.Top + y * frame.Scale};
    };
    for (const Dial& dial : DialsOf(picture.Ops)) {
      const auto [hx, hy] = onPage(dial.Hub.X + 0.5, dial.Hub.Y + 0.5);
      EXPECT_TRUE(IsBlue(page.pixelColor(static_cast<int>(hx), static_cast<int>(hy))))
          << "hub at " << dial.Hub.X;
      for (const CanvasOp& hand : dial.Hands) {
        // Along the hand, beyond the hub's disc.
        for (const double f : {0.6, 0.8, 0.95}) {
          const auto [x, y] = onPage(hand.P1.X + f * (hand.P2.X - hand.P1.X),
                                     hand.P1.Y + f * (hand.P2.Y - hand.P1.Y));
          EXPECT_TRUE(BlueNear(page, x, y))
              << "hand to (" << hand.P2.X << ", " << hand.P2.Y << ") at " << f;
        }
      }
    }
    // The texts are drawn too: each cell holds pixels of its colour.
    for (const CanvasOp& text : picture.Ops) {
      if (text.Kind != OpKind::Text) continue;
      bool inked = false;
      for (int y = text.P1.Y; y < text.P1.Y + 20 && !inked; ++y) {
        for (int x = text.P1.X; x < text.P2.X && !inked; ++x) {
          const auto [px, py] = onPage(x + 0.5, y + 0.5);
          const QColor c = page.pixelColor(static_cast<int>(px), static_cast<int>(py));
          inked = std::abs(c.red() - text.Font.Color.R) < 60 &&
                  std::abs(c.green() - text.Font.Color.G) < 60 &&
                  std::abs(c.blue() - text.Font.Color.B) < 60;
        }
      }
      EXPECT_TRUE(inked) << "\"" << text.Text << "\" at (" << text.P1.X << ", " << text.P1.Y << ")";
    }
  }
}

// The bitmap the window and quivendel-render draw, held against the same
// hands (the old own line code of the Qt canvas mirrored 3-pixel lines whose
// longer axis runs towards smaller coordinates).
TEST(QtBitmap, HasTheHandsWhereTheMetafileHasThem) {
  for (const PictureCase& row : PictureCases()) {
    if (row.Width < 400 || row.Height < 400) continue;
    SCOPED_TRACE(row.Name);
    const RowPicture picture = PictureOf(row);
    TestPicture drawn = PictureOfCase(row);
    const QImage image = RenderImage(QSize(row.Width, row.Height), 1,
                                     [&drawn](TCanvas& canvas) { drawn.Paint(canvas); });
    ASSERT_FALSE(image.isNull());
    for (const Dial& dial : DialsOf(picture.Ops)) {
      for (const CanvasOp& hand : dial.Hands) {
        for (const double f : {0.6, 0.8, 0.95}) {
          // Pixel (x, y) is the unit square from (x, y): a line through
          // pixel centres.
          const double x = hand.P1.X + f * (hand.P2.X - hand.P1.X);
          const double y = hand.P1.Y + f * (hand.P2.Y - hand.P1.Y);
          EXPECT_TRUE(BlueNear(image, x, y))
              << "hand to (" << hand.P2.X << ", " << hand.P2.Y << ") at " << f;
        }
      }
    }
  }
}

}  // namespace
}  // namespace quivendel
