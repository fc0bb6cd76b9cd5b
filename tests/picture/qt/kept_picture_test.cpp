// A picture kept from refresh to refresh: after every next recording it is
// shown, drawn again only where it changed, the bitmap is pixel for pixel a
// new whole picture of that recording; and a line or a text drawn again
// into some boxes gives there exactly the pixels it has when drawn whole.
#include "picture/qt/kept_picture.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "form/clock_settings.h"
#include "picture/clock_picture.h"
#include "picture/damage.h"
#include "picture/picture_ops.h"
#include "picture/qt/font_metrics.h"
#include "picture/qt/painter_canvas.h"
#include "picture/qt/render_picture.h"
#include "support/named_case.h"
#include "test_picture.h"

namespace quivendel {
namespace {

using namespace std::chrono;

constexpr Instant kWinterMorning = sys_days{2025y / January / 15} + 3h + 10min + 52s;
// The last Sunday of March 2025: summer time from 01:00 UTC.
constexpr Instant kSpringChange = sys_days{2025y / March / 30} + 1h;
constexpr QSize kDesign(kDesignWidth, kDesignHeight);
// The second hand turns once in 8.64 s at the defaults; a refresh at 60 Hz.
constexpr milliseconds kRefresh{17};

// One picture of a sequence: when, with which settings, at which size and
// device pixel ratio.
struct Step {
  Instant At;
  ClockSettings Settings;
  QSize Size = kDesign;
  qreal Ratio = 1;
};

std::vector<PictureOp> Recorded(const Step& step) {
  const PreparedFontMetrics metrics;
  const PictureFrame frame = FrameOfSize(step.Size.width(), step.Size.height());
  return TestPicture{step.Settings, frame, step.At}.Recorded(metrics);
}

QImage Whole(const std::vector<PictureOp>& ops, const Step& step) {
  return RenderImage(step.Size, step.Ratio, [&ops](TCanvas& canvas) {
    for (const PictureOp& op : ops) Replay(op, canvas);
  });
}

// Where two bitmaps first differ, or nothing.
std::string FirstDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return "sizes differ";
  for (int y = 0; y < a.height(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      if (rowA[x] != rowB[x]) {
        return "device pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
  }
  return "";
}

// Steps `count` refreshes apart from `from`, all with the same settings.
std::vector<Step> Sweep(Instant from, int count, milliseconds apart, const Step& like = {}) {
  std::vector<Step> steps;
  for (int i = 0; i < count; ++i) {
    Step step = like;
    step.At = from + i * apart;
    steps.push_back(step);
  }
  return steps;
}

ClockSettings With(const std::function<void(ClockSettings&)>& change) {
  ClockSettings settings;
  change(settings);
  return settings;
}

// Columns: name; the pictures in the order shown.
struct SequenceCase {
  const char* Name;
  std::vector<Step> Steps;
};

std::vector<SequenceCase> Sequences() {
  const Step atRatio2{{}, {}, kDesign, 2};
  const Step atRatio125{{}, {}, kDesign, 1.25};
  const Step clockwise24{{}, With([](ClockSettings& s) {
                           s.Grundzahl = "60";
                           s.Tagstunden = "24";
                           s.CounterClockwise = false;
                         })};
  std::vector<SequenceCase> cases;
  // A division minute at the defaults: the second hands once round, the
  // division texts every 86.4 ms, a minute hand step.
  cases.push_back({"SecondHandSweepsAMinute", Sweep(kWinterMorning, 520, kRefresh)});
  // Over a division second's end the minute hands step.
  cases.push_back({"MinuteHandStep", Sweep(kWinterMorning + 8600ms, 12, kRefresh)});
  cases.push_back({"CivilTextsChange", Sweep(kWinterMorning + 980ms, 4, 10ms)});
  cases.push_back({"SummerTimeBegins", Sweep(kSpringChange - 40ms, 6, kRefresh)});
  {
    std::vector<Step> steps = Sweep(kWinterMorning, 3, kRefresh);
    for (const SecondDialMode mode : {SecondDialMode::Sternzeit, SecondDialMode::Ortszeit}) {
      Step step = steps.back();
      step.At += kRefresh;
      step.Settings.Mode = mode;
      steps.push_back(step);
    }
    cases.push_back({"ModeSwitch", steps});
  }
  {
    std::vector<Step> steps = Sweep(kWinterMorning, 2, kRefresh);
    Step turned = steps.back();
    turned.Settings.CounterClockwise = false;
    steps.push_back(turned);
    turned.At += kRefresh;
    steps.push_back(turned);
    cases.push_back({"DirectionToggle", steps});
  }
  {
    std::vector<Step> steps = Sweep(kWinterMorning, 2, kRefresh);
    Step one = steps.back();
    one.Settings.SecondDialShown = false;
    one.Size = QSize(472, kDesignHeight);
    steps.push_back(one);
    one.At += kRefresh;
    steps.push_back(one);
    Step two = one;
    two.Settings.SecondDialShown = true;
    two.Size = kDesign;
    steps.push_back(two);
    cases.push_back({"SecondDialOffAndOn", steps});
  }
  {
    std::vector<Step> steps = Sweep(kWinterMorning, 2, kRefresh);
    for (const QSize size : {QSize(1280, 700), QSize(300, 200), QSize(41, 41), kDesign}) {
      Step step = steps.back();
      step.At += kRefresh;
      step.Size = size;
      steps.push_back(step);
    }
    cases.push_back({"Resize", steps});
  }
  cases.push_back({"AtRatio2", Sweep(kWinterMorning, 40, kRefresh, atRatio2)});
  cases.push_back({"AtRatio1_25", Sweep(kWinterMorning, 40, kRefresh, atRatio125)});
  cases.push_back({"Clockwise24Hours", Sweep(kWinterMorning, 40, kRefresh, clockwise24)});
  {
    std::vector<Step> steps = Sweep(kWinterMorning, 3, kRefresh);
    for (const milliseconds back : {1000ms, 3600000ms, 86400000ms}) {
      Step step = steps.back();
      step.At -= back;
      steps.push_back(step);
    }
    cases.push_back({"ClockJumpsBack", steps});
  }
  return cases;
}

class KeptPictureSequence : public testing::TestWithParam<SequenceCase> {};

TEST_P(KeptPictureSequence, IsAfterEveryStepTheWholePicture) {
  KeptPicture kept;
  int partial = 0;
  for (const Step& step : GetParam().Steps) {
    const std::vector<PictureOp> ops = Recorded(step);
    const bool sameBitmap = !kept.Image().isNull() && kept.Image().devicePixelRatio() == step.Ratio;
    ASSERT_TRUE(kept.Show(ops, step.Size, step.Ratio, false));
    if (sameBitmap) ++partial;
    const std::string difference = FirstDifference(kept.Image(), Whole(ops, step));
    ASSERT_EQ(difference, "") << "at " << step.At.time_since_epoch().count() << " ms";
  }
  EXPECT_GT(partial, 0) << "no picture was drawn in parts";
}

INSTANTIATE_TEST_SUITE_P(Sequences, KeptPictureSequence, testing::ValuesIn(Sequences()),
                         [](const auto& info) { return std::string(info.param.Name); });

// Pictures one refresh apart at the defaults change little: the kept
// bitmap is drawn again over a small part of its pixels.
TEST(KeptPicture, ARefreshLaterDrawsFewPixelsAgain) {
  Step first;
  first.At = kWinterMorning;
  Step next;
  next.At = kWinterMorning + kRefresh;
  const auto changed = ChangedPixels(Recorded(first), Recorded(next), 1);
  ASSERT_TRUE(changed.has_value());
  QRegion region;
  for (const DeviceBox& box : *changed) {
    region += QRect(QPoint(box.X1, box.Y1), QPoint(box.X2 - 1, box.Y2 - 1));
  }
  long area = 0;
  for (const QRect& rect : region) area += long{rect.width()} * rect.height();
  EXPECT_LT(area, kDesignWidth * kDesignHeight / 20);
}

PictureOp Shape(PictureOp::Kind what, TPoint p1, TPoint p2, TColor brush) {
  PictureOp op;
  op.What = what;
  op.P1 = p1;
  op.P2 = p2;
  op.Brush.Color = brush;
  return op;
}

// A large shape drawn over a moving line hides it where they meet: there
// the shape is drawn again over the line, not taken from underneath it.
TEST(KeptPicture, ALargeShapeOverALineIsDrawnOverIt) {
  const QSize size(200, 160);
  std::vector<PictureOp> ops{
      Shape(PictureOp::Kind::Rectangle, {-1, -1}, {201, 161}, clWhite),
      Shape(PictureOp::Kind::Line, {10, 10}, {190, 100}, clWhite),
      Shape(PictureOp::Kind::Ellipse, {50, 20}, {150, 120}, TColor{0, 160, 0}),
  };
  ops[1].Pen = {clBlue, 3};
  Step step;
  step.Size = size;
  KeptPicture kept;
  ASSERT_TRUE(kept.Show(ops, size, 1, false));
  ops[1].P2 = {180, 140};
  ASSERT_TRUE(kept.Show(ops, size, 1, false));
  EXPECT_EQ(FirstDifference(kept.Image(), Whole(ops, step)), "");
}

// Every operation of pictures whose hands point every way, drawn again
// into random boxes of a bitmap that holds another picture: inside the
// boxes it is the picture drawn whole, outside untouched.
TEST(KeptPicture, OperationsDrawnIntoBoxesGiveThePixelsOfTheWhole) {
  std::mt19937 random(20261221);
  for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
    for (int moment = 0; moment < 6; ++moment) {
      const Step step{kWinterMorning + moment * 3h + moment * 517s, {}, kDesign, ratio};
      const std::vector<PictureOp> ops = Recorded(step);
      const QImage whole = Whole(ops, step);
      QImage parts = Whole(Recorded({step.At + 7h, {}, kDesign, ratio}), step);
      const QImage before = parts;
      std::uniform_int_distribution<int> x(0, whole.width() - 1);
      std::uniform_int_distribution<int> y(0, whole.height() - 1);
      std::uniform_int_distribution<int> side(1, 90);
      QRegion region;
      for (int i = 0; i < 12; ++i)
        region += QRect(x(random), y(random), side(random), side(random));
      region &= whole.rect();
      {
        QPainter painter(&parts);
        PainterCanvas canvas(painter, std::vector<QRect>(region.begin(), region.end()));
        for (const PictureOp& op : ops) Replay(op, canvas);
      }
      for (int py = 0; py < whole.height(); ++py) {
        for (int px = 0; px < whole.width(); ++px) {
          const QRgb expected =
              region.contains(QPoint(px, py)) ? whole.pixel(px, py) : before.pixel(px, py);
          ASSERT_EQ(parts.pixel(px, py), expected)
              << "device pixel (" << px << ", " << py << ") at ratio " << ratio << ", moment "
              << moment;
        }
      }
    }
  }
}

// The paint box shows the kept bitmap through the part the paint asks for,
// drawn in parts for speed: the same pixels as the painter's own drawing of
// the whole bitmap under that clip.
TEST(KeptPicture, ABitmapDrawnUnderAClipGivesThePaintersPixels) {
  std::mt19937 random(4711);
  for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
    Step step;
    step.At = kWinterMorning;
    step.Ratio = ratio;
    const QImage bitmap = Whole(Recorded(step), step);
    std::uniform_int_distribution<int> x(0, kDesignWidth - 1);
    std::uniform_int_distribution<int> y(0, kDesignHeight - 1);
    std::uniform_int_distribution<int> side(1, 120);
    QRegion clip;
    for (int i = 0; i < 8; ++i) clip += QRect(x(random), y(random), side(random), side(random));
    const auto screen = [&](bool inParts) {
      QImage image(bitmap.size(), kPictureImageFormat);
      image.setDevicePixelRatio(ratio);
      image.fill(QColor(1, 2, 3));
      QPainter painter(&image);
      painter.setClipRegion(clip);
      if (inParts) {
        PainterCanvas canvas(painter);
        canvas.Draw(0, 0, ImageBitmap(bitmap));
      } else {
        painter.drawImage(QPointF(0, 0), bitmap);
      }
      painter.end();
      return image;
    };
    EXPECT_EQ(FirstDifference(screen(true), screen(false)), "") << "at ratio " << ratio;
  }
}

}  // namespace
}  // namespace quivendel
