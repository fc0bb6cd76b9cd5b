// The recorded SVG as other programs draw it: rsvg-convert (librsvg, what
// GNOME and LibreOffice use) and Inkscape, at moments whose hands point
// every way. Each drawing must have the picture's size and no frame around
// it, blue hubs where the dials' centres are, and blue at the end of every
// hand the picture drew, as the bitmap of the same moment has.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "form/clock_settings.h"
#include "picture/clock_picture.h"
#include "picture/qt/render_picture.h"
#include "recording_canvas.h"
#include "support/named_case.h"
#include "test_picture.h"
#include "time/utc_clock.h"

namespace quivendel {
namespace {

constexpr QSize kWindow(940, 495);

// 15 January 2024 at h:m:s Central European Time (UTC + 1).
constexpr Instant WinterDay(int h, int m, int s) {
  using namespace std::chrono;
  return sys_days{year{2024} / January / 15} + hours{h - 1} + minutes{m} + seconds{s};
}

// Columns: name; the instant; the direction of the dials. The hour hands
// of the two dials (an hour apart in winter) and the minute and second
// hands between them point into every octant.
struct MomentCase {
  const char* Name;
  Instant At;
  std::int32_t Direction;
};

const MomentCase kMoments[] = {
    {"Noon", WinterDay(12, 0, 0), 1},
    {"Night0130", WinterDay(1, 30, 7), 1},
    {"Early0410", WinterDay(4, 10, 52), 1},
    {"Morning0708", WinterDay(7, 8, 41), 1},
    {"Forenoon1008", WinterDay(10, 8, 30), 1},
    {"Afternoon1345", WinterDay(13, 45, 19), 1},
    {"Afternoon1620", WinterDay(16, 20, 3), 1},
    {"Evening1940", WinterDay(19, 40, 33), 1},
    {"Night2250", WinterDay(22, 50, 58), 1},
    {"ClockwiseForenoon", WinterDay(10, 8, 30), -1},
    {"ClockwiseEvening", WinterDay(19, 40, 33), -1},
};

struct Hand {
  TPoint Hub;
  TPoint End;
};

// One moment's picture in every form: the hands it drew, its bitmap and
// its SVG document.
class Moment {
 public:
  explicit Moment(const MomentCase& c)
      : picture_{{}, FrameOfSize(kWindow.width(), kWindow.height()), c.At} {
    picture_.Settings.CounterClockwise = c.Direction > 0;
  }
  PaintFunction Paint() {
    return [this](TCanvas& canvas) { picture_.Paint(canvas); };
  }
  // The blue lines: three hands from each hub.
  std::vector<Hand> Hands() {
    RecordingCanvas recording;
    Paint()(recording);
    std::vector<Hand> hands;
    for (const CanvasOp& op : recording.OfKind(OpKind::Line)) {
      if (op.Pen.Color == clBlue) hands.push_back({op.P1, op.P2});
    }
    return hands;
  }

 private:
  TestPicture picture_;
};

bool Blue(QColor c) {
  return c.blue() >= 200 && c.red() <= 140 && c.green() <= 140;
}

// Whether any pixel within one of (x, y) is blue.
bool BlueNear(const QImage& image, QPoint p) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (Blue(image.pixelColor(p.x() + dx, p.y() + dy))) return true;
    }
  }
  return false;
}

// A hub is a solid blue disc: the 9 x 9 square around its centre is blue.
bool HubAt(const QImage& image, TPoint centre) {
  for (int dy = -4; dy <= 4; ++dy) {
    for (int dx = -4; dx <= 4; ++dx) {
      if (!Blue(image.pixelColor(centre.X + dx, centre.Y + dy))) return false;
    }
  }
  return true;
}

// The first pixel of the picture's outermost rows and columns that is not
// white, as text; empty when there is none.
std::string FrameAround(const QImage& image) {
  const int w = image.width(), h = image.height();
  const auto light = [&](int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return c.red() > 224 && c.green() > 224 && c.blue() > 224;
  };
  for (int x = 0; x < w; ++x) {
    for (const int y : {0, h - 1}) {
      if (!light(x, y)) return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    }
  }
  for (int y = 0; y < h; ++y) {
    for (const int x : {0, w - 1}) {
      if (!light(x, y)) return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    }
  }
  return {};
}

// A drawing read back over black, so that whatever it leaves uncovered
// shows.
QImage OverBlack(const QString& path) {
  const QImage drawn(path);
  if (drawn.isNull()) return {};
  QImage image(drawn.size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.drawImage(0, 0, drawn);
  painter.end();
  return image;
}

// Runs a program; its output in the failure message when it fails.
testing::AssertionResult RunProgram(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForStarted())
    return testing::AssertionFailure() << program.toStdString() << " could not be started";
  process.waitForFinished(120'000);
  if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << program.toStdString() << " failed: " << process.readAll().toStdString();
}

// Every moment's SVG written once and drawn by both programs; Inkscape
// draws them all in one run, as it takes a second to start.
class SvgRenderers : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    directory_ = new QTemporaryDir;
    QStringList svgs;
    for (const MomentCase& c : kMoments) {
      Moment moment(c);
      const QString svg = Path(c, "svg");
      QFile file(svg);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(RecordSvg(kWindow, AtPictureResolution(kWindow.width(), kWindow.height()),
                           moment.Paint()));
      file.close();
      svgs << svg;
      ASSERT_TRUE(RunProgram("rsvg-convert", {"--width", QString::number(kWindow.width()),
                                              "--height", QString::number(kWindow.height()),
                                              "--output", Path(c, "rsvg.png"), svg}));
    }
    // The drawing's own bounds, as a paste shows it: outlines outside the
    // view box would widen it and draw a frame.
    ASSERT_TRUE(RunProgram(
        "inkscape",
        QStringList{"--export-type=png", "--export-area-drawing", "--export-dpi=96"} + svgs));
  }
  static void TearDownTestSuite() { delete directory_; }

  static QString Path(const MomentCase& c, const char* suffix) {
    return directory_->filePath(QString::fromLatin1(c.Name) + "." + suffix);
  }

  static QTemporaryDir* directory_;
};

QTemporaryDir* SvgRenderers::directory_ = nullptr;

// Checks one drawing of the moment: its size, no frame, the hubs and the
// end of every hand (a little inside it, clear of the rim's marks).
void ExpectTheMomentsPicture(const QImage& image, const std::vector<Hand>& hands,
                             const char* drawnBy) {
  SCOPED_TRACE(drawnBy);
  ASSERT_EQ(image.size(), kWindow);
  EXPECT_EQ(FrameAround(image), "") << "a frame around the picture";
  for (const Hand& hand : hands) {
    EXPECT_TRUE(HubAt(image, hand.Hub)) << "no hub at " << hand.Hub.X << "," << hand.Hub.Y;
    const QPoint nearEnd(hand.Hub.X + (hand.End.X - hand.Hub.X) * 9 / 10,
                         hand.Hub.Y + (hand.End.Y - hand.Hub.Y) * 9 / 10);
    EXPECT_TRUE(BlueNear(image, nearEnd))
        << "the hand from " << hand.Hub.X << "," << hand.Hub.Y << " to " << hand.End.X << ","
        << hand.End.Y << " is not blue near its end " << nearEnd.x() << "," << nearEnd.y();
  }
}

class SvgRenderersAtMoment : public SvgRenderers, public testing::WithParamInterface<MomentCase> {};

TEST_P(SvgRenderersAtMoment, DrawTheRecordedHandsWithoutAFrame) {
  const MomentCase& c = GetParam();
  Moment moment(c);
  const std::vector<Hand> hands = moment.Hands();
  ASSERT_EQ(hands.size(), 6u);
  ExpectTheMomentsPicture(OverBlack(Path(c, "rsvg.png")), hands, "rsvg-convert");
  ExpectTheMomentsPicture(OverBlack(Path(c, "png")), hands, "inkscape");
}

// The share of pixels in which two pictures differ by more than an
// antialiased edge's shade.
double DifferingShare(const QImage& a, const QImage& b) {
  constexpr int kShade = 96;
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > kShade || std::abs(qGreen(p) - qGreen(q)) > kShade ||
          std::abs(qBlue(p) - qBlue(q)) > kShade) {
        ++differing;
      }
    }
  }
  return double(differing) / (a.width() * a.height());
}

// The bitmap of the same moment shows the same: the clipboard's PNG and
// SVG are one picture, apart from the shades of edges and glyphs.
TEST_P(SvgRenderersAtMoment, AgreeWithTheBitmap) {
  const MomentCase& c = GetParam();
  Moment moment(c);
  const QImage bitmap = RenderImage(kWindow, 1, moment.Paint());
  ExpectTheMomentsPicture(bitmap, moment.Hands(), "bitmap");
  // Glyph edges alone differ in about 0.6 % of the pixels (at noon).
  constexpr double kMostDiffering = 0.01;
  for (const char* drawnBy : {"rsvg.png", "png"}) {
    const QImage drawn = OverBlack(Path(c, drawnBy));
    ASSERT_EQ(drawn.size(), bitmap.size());
    EXPECT_LE(DifferingShare(bitmap, drawn), kMostDiffering) << drawnBy;
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, SvgRenderersAtMoment, testing::ValuesIn(kMoments),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quivendel
