// The running picture as layers: fed as the running window feeds it (each
// step's changes worked out from what the two pictures show, the kept layer
// brought to them, the region of the changed boxes shown on the target that
// held the step before), the target is after every step pixel for pixel the
// whole picture of that step; and a line or a text drawn into some boxes
// gives there exactly the pixels it has when drawn whole.
#include "picture/qt/layered_picture.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "form/clock_settings.h"
#include "form/picture_fit.h"
#include "picture/clock_picture.h"
#include "picture/picture_layers.h"
#include "picture/qt/font_metrics.h"
#include "picture/qt/painter_canvas.h"
#include "picture/qt/render_picture.h"
#include "support/named_case.h"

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

PicturePlan PlanOf(const Step& step) {
  ClockSettings settings = step.Settings;
  return PlanPicture(ReadPictureSettings(settings),
                     PictureFrame{step.Size.width(), step.Size.height(), kAngleOffset});
}

QImage Whole(const Step& step) {
  return RenderImage(step.Size, step.Ratio, [&step](TCanvas& canvas) {
    ClockSettings settings = step.Settings;
    PaintClockPicture(canvas, ReadPictureSettings(settings),
                      PictureFrame{step.Size.width(), step.Size.height(), kAngleOffset}, step.At);
  });
}

// Where the target, from its pixel `origin` on, first differs from the
// picture, or nothing.
std::string FirstDifference(const QImage& target, QPoint origin, const QImage& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    const auto* a =
        reinterpret_cast<const QRgb*>(target.constScanLine(y + origin.y())) + origin.x();
    const auto* b = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      if (a[x] != b[x])
        return "device pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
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

Step AtRatio(qreal ratio) {
  Step step;
  step.Ratio = ratio;
  return step;
}

// What the picture is shown on, as a window's backing store would be.
enum class Target {
  Premultiplied,  // an image of the backing store's format, the picture's size
  Opaque,         // an opaque 32-bit image
  Offset,         // the picture at device pixel (3, 7) of a larger image
  Grown,          // shown in a region larger than the boxes asked for
};

// Columns: name; the pictures in the order shown; what they are shown on;
// how many pictures come between two paints (each picture's changes
// gathered until the paint, as the window gathers them).
struct SequenceCase {
  const char* Name;
  std::vector<Step> Steps;
  Target On = Target::Premultiplied;
  int PicturesPerPaint = 1;
};

std::vector<SequenceCase> Sequences() {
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
    // Down to sizes where the dials' texts reach each other and the
    // picture is not layered, each size with a few refreshes.
    std::vector<Step> steps = Sweep(kWinterMorning, 2, kRefresh);
    for (const QSize size :
         {QSize(1280, 700), QSize(300, 200), QSize(160, 120), QSize(41, 41), kDesign}) {
      Step step = steps.back();
      step.Size = size;
      for (int i = 0; i < 6; ++i) {
        step.At += kRefresh * 5;
        steps.push_back(step);
      }
    }
    cases.push_back({"Resize", steps});
  }
  for (const auto& [name, ratio] :
       {std::pair{"AtRatio2", 2.0}, std::pair{"AtRatio1_25", 1.25}, std::pair{"AtRatio1_5", 1.5},
        std::pair{"AtRatio3", 3.0}, std::pair{"AtRatio0_75", 0.75}, std::pair{"AtRatio0_5", 0.5},
        std::pair{"AtRatio0_255", 0.25531914893617021}, std::pair{"AtRatio4", 4.0},
        std::pair{"AtRatio4Thirds", 4.0 / 3}}) {
    cases.push_back({name, Sweep(kWinterMorning, 40, kRefresh, AtRatio(ratio))});
  }
  cases.push_back({"Clockwise24Hours", Sweep(kWinterMorning, 40, kRefresh, clockwise24)});
  {
    // 24 hours clockwise at every hour and minute the hands can point to.
    Step like = clockwise24;
    cases.push_back({"Clockwise24HoursRoundTheDay", Sweep(kWinterMorning, 24 * 6, 10min, like)});
  }
  {
    std::vector<Step> steps = Sweep(kWinterMorning, 3, kRefresh);
    for (const milliseconds back : {1000ms, 3600000ms, 86400000ms}) {
      Step step = steps.back();
      step.At -= back;
      steps.push_back(step);
    }
    cases.push_back({"ClockJumpsBack", steps});
  }
  cases.push_back({"OnAnOpaqueTarget", Sweep(kWinterMorning, 30, kRefresh), Target::Opaque});
  cases.push_back(
      {"OnAnOffsetTarget", Sweep(kWinterMorning, 30, kRefresh, AtRatio(1.25)), Target::Offset});
  cases.push_back(
      {"InALargerRegion", Sweep(kWinterMorning, 30, kRefresh, AtRatio(1.25)), Target::Grown});
  cases.push_back({"PicturesBetweenPaints", Sweep(kWinterMorning + 8500ms, 60, kRefresh),
                   Target::Premultiplied, 3});
  return cases;
}

constexpr QPoint kOffset(3, 7);

// The window's side of a sequence: its layers, the changes gathered since
// the last paint, and the target the paints show the picture on.
class Window {
 public:
  explicit Window(Target on) : on_(on) {}

  // The picture of the step: what changed since the last one gathered,
  // everything when its plan or ratio is another.
  void Take(const Step& step) {
    const PicturePlan plan = PlanOf(step);
    const PictureShows shows = WhatPictureShows(plan, step.At);
    const bool same = layers_ && layers_->Plan().Settings == plan.Settings &&
                      layers_->Plan().Frame == plan.Frame && layers_->Ratio() == step.Ratio;
    if (!same) {
      layers_.emplace(plan, step.Ratio, shows, metrics_, LineReach{});
      whole_ = true;
    } else {
      const ChangedBoxes changed = layers_->Changes(shows_, shows);
      texts_.insert(texts_.end(), changed.Texts.begin(), changed.Texts.end());
      all_.insert(all_.end(), changed.All.begin(), changed.All.end());
    }
    shows_ = shows;
  }

  // The paint: the layers brought up to date, the region shown.
  void Paint(std::mt19937& random) {
    ASSERT_TRUE(picture_.Bring(*layers_, shows_, texts_, whole_));
    const QSize size(layers_->DeviceWidth(), layers_->DeviceHeight());
    QRegion region = whole_ ? QRegion(QRect(QPoint(0, 0), size)) : DeviceRegion(all_);
    if (whole_) MakeTarget(size);
    if (on_ == Target::Grown) {
      std::uniform_int_distribution<int> x(0, size.width() - 1);
      std::uniform_int_distribution<int> y(0, size.height() - 1);
      std::uniform_int_distribution<int> side(1, 60);
      for (int i = 0; i < 3; ++i) region += QRect(x(random), y(random), side(random), side(random));
    }
    if (on_ == Target::Offset) {
      QImage view(target_.bits() + kOffset.y() * target_.bytesPerLine() + kOffset.x() * 4,
                  target_.width() - kOffset.x(), target_.height() - kOffset.y(),
                  target_.bytesPerLine(), target_.format());
      view.setDevicePixelRatio(layers_->Ratio());
      picture_.Present(view, region);
    } else {
      picture_.Present(target_, region);
    }
    whole_ = false;
    texts_.clear();
    all_.clear();
  }

  const QImage& Shown() const { return target_; }
  QPoint Origin() const { return on_ == Target::Offset ? kOffset : QPoint(0, 0); }
  bool Layered() const { return layers_->Layered(); }

 private:
  // A target that holds none of the picture: the paint must draw it all.
  void MakeTarget(QSize size) {
    const QImage::Format format =
        on_ == Target::Opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    target_ = QImage(size + QSize(Origin().x(), Origin().y()) * 2, format);
    target_.fill(QColor(1, 2, 3));
    target_.setDevicePixelRatio(layers_->Ratio());
  }

  Target on_;
  PreparedFontMetrics metrics_;
  std::optional<PictureLayers> layers_;
  PictureShows shows_;
  bool whole_ = true;
  std::vector<DeviceBox> texts_;
  std::vector<DeviceBox> all_;
  LayeredPicture picture_;
  QImage target_;
};

class LayeredPictureSequence : public testing::TestWithParam<SequenceCase> {};

TEST_P(LayeredPictureSequence, ShowsAfterEveryPaintTheWholePicture) {
  const SequenceCase& c = GetParam();
  Window window(c.On);
  std::mt19937 random(20270102);
  int partial = 0;
  int layered = 0;
  for (std::size_t i = 0; i < c.Steps.size(); ++i) {
    const Step& step = c.Steps[i];
    window.Take(step);
    const bool last = i + 1 == c.Steps.size();
    if (!last && (i + 1) % c.PicturesPerPaint != 0) continue;
    const bool samePlanAsBefore =
        i > 0 && PlanOf(c.Steps[i - 1]).Settings == PlanOf(step).Settings &&
        c.Steps[i - 1].Size == step.Size && c.Steps[i - 1].Ratio == step.Ratio;
    ASSERT_NO_FATAL_FAILURE(window.Paint(random));
    if (samePlanAsBefore) ++partial;
    if (window.Layered()) ++layered;
    ASSERT_EQ(FirstDifference(window.Shown(), window.Origin(), Whole(step)), "")
        << "step " << i << " at " << step.At.time_since_epoch().count() << " ms";
  }
  EXPECT_GT(partial, 0) << "no picture was drawn in parts";
  EXPECT_GT(layered, 0) << "no picture was drawn in layers";
}

INSTANTIATE_TEST_SUITE_P(Sequences, LayeredPictureSequence, testing::ValuesIn(Sequences()),
                         [](const auto& info) { return std::string(info.param.Name); });

// The hubs put on from their images are the whole picture's pixels at
// ratios the painter cannot hold exactly (it keeps a device's ratio in steps
// of 1/65536): from 0.2 to 4 in steps of 0.02, and the compact view's
// ratios at screen ratios 1 and 2 for paint boxes 240 to 1880 pixels wide.
TEST(LayeredPicture, PutsOnTheHubsOfTheWholePictureAtEveryRatio) {
  std::vector<qreal> ratios;
  for (int hundredths = 20; hundredths <= 400; hundredths += 2)
    ratios.push_back(hundredths / 100.0);
  for (int width = 240; width <= 1880; width += 20) {
    const double scale = FitScale(width, width, DesignFrame(true, kAngleOffset));
    ratios.push_back(scale);
    ratios.push_back(2 * scale);
  }
  const PreparedFontMetrics metrics;
  std::mt19937 random(20270102);
  for (std::size_t i = 0; i < ratios.size(); ++i) {
    Step step = AtRatio(ratios[i]);
    step.At = kWinterMorning + static_cast<int>(i) * 1031s + static_cast<int>(i) * 37ms;
    Window window(Target::Premultiplied);
    window.Take(step);
    ASSERT_NO_FATAL_FAILURE(window.Paint(random));
    const QImage whole = Whole(step);
    const PicturePlan plan = PlanOf(step);
    const PictureLayers layers(plan, step.Ratio, WhatPictureShows(plan, step.At), metrics, {});
    ASSERT_TRUE(layers.Layered()) << "at ratio " << step.Ratio;
    for (const PictureParts hub : {PartsOfDial(0, kDialHub), PartsOfDial(1, kDialHub)}) {
      const DeviceBox box = layers.ReachOf(hub);
      for (int y = box.Y1; y < box.Y2; ++y) {
        for (int x = box.X1; x < box.X2; ++x) {
          ASSERT_EQ(window.Shown().pixel(x, y), whole.pixel(x, y))
              << "device pixel (" << x << ", " << y << ") at ratio " << step.Ratio;
        }
      }
    }
  }
}

// name; the paint box; whether the dials stay apart.
struct LayeredCase {
  const char* Name;
  QSize Size;
  bool SecondDial;
  bool Layered;
};

const LayeredCase kLayeredCases[] = {
    {"Defaults", kDesign, true, true},
    {"Large", QSize(3840, 2100), true, true},
    {"Small", QSize(300, 200), true, true},
    {"TextsBeyondThePicture", QSize(160, 120), true, true},
    {"Tiny", QSize(41, 41), true, false},
    {"TinyOneDial", QSize(41, 41), false, false},  // the hub meets the label
    {"SmallOneDial", QSize(200, 120), false, true},
};

// Layers where the parts they draw in another order than the whole picture
// stay clear of each other; where the layers say they meet, drawing them
// alone finds a pixel that both touch (labels shown, as at the start).
TEST(PictureLayers, AreLayeredWhereTheDialsDrawNoPixelInCommon) {
  const PreparedFontMetrics metrics;
  for (const LayeredCase& c : kLayeredCases) {
    Step step;
    step.Size = c.Size;
    step.Settings.SecondDialShown = c.SecondDial;
    const PicturePlan plan = PlanOf(step);
    const PictureLayers layers(plan, 1, WhatPictureShows(plan, kWinterMorning), metrics, {});
    EXPECT_EQ(layers.Layered(), c.Layered) << c.Name;
    if (c.Layered) continue;
    // Where the layers say the dials meet, they do at some moment.
    bool meet = false;
    for (int m = 0; m < 24 && !meet; ++m) {
      const PictureShows shows = WhatPictureShows(plan, kWinterMorning + m * 3h + m * 517s);
      const auto drawn = [&](PictureParts parts) {
        QImage image = RenderImage(
            c.Size, 1, [&](TCanvas& canvas) { PaintPictureParts(canvas, plan, shows, parts); });
        QImage white = RenderImage(c.Size, 1, [](TCanvas&) {});
        return std::pair{image, white};
      };
      const auto both = [&](PictureParts first, PictureParts second) {
        const auto [one, white] = drawn(first);
        const auto [two, unused] = drawn(second);
        for (int y = 0; y < white.height(); ++y) {
          for (int x = 0; x < white.width(); ++x) {
            if (one.pixel(x, y) != white.pixel(x, y) && two.pixel(x, y) != white.pixel(x, y))
              return true;
          }
        }
        return false;
      };
      meet = both(PartsOfDial(0, kDialReadouts | kDialMarks), PartsOfDial(1, kDialFace)) ||
             both(PartsOfDial(0, kDialHands | kDialHub),
                  PartsOfDial(1, kDialFace | kDialReadouts | kDialMarks)) ||
             both(PartsOfBothDials(kDialHub), kSecondLabel | kFirstLabel);
    }
    EXPECT_TRUE(meet) << c.Name << ": not layered although the dials share no pixel";
  }
}

// Every part of pictures whose hands point every way, drawn again into
// random boxes of a bitmap that holds another picture, cleared white there
// as a new bitmap is: inside the boxes it is the picture drawn whole,
// outside untouched. (Below ratio 1 a picture's last row of device pixels
// can lie partly outside it, where an edge blends with what was there.)
TEST(PictureLayers, PartsDrawnIntoBoxesGiveThePixelsOfTheWhole) {
  std::mt19937 random(20261221);
  for (const qreal ratio : {0.25531914893617021, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0}) {
    for (int moment = 0; moment < 6; ++moment) {
      const Step step{kWinterMorning + moment * 3h + moment * 517s, {}, kDesign, ratio};
      const QImage whole = Whole(step);
      QImage parts = Whole({step.At + 7h, {}, kDesign, ratio});
      const QImage before = parts;
      std::uniform_int_distribution<int> x(0, whole.width() - 1);
      std::uniform_int_distribution<int> y(0, whole.height() - 1);
      std::uniform_int_distribution<int> side(1, 90);
      QRegion region;
      for (int i = 0; i < 12; ++i)
        region += QRect(x(random), y(random), side(random), side(random));
      region &= whole.rect();
      {
        const PicturePlan plan = PlanOf(step);
        QPainter painter(&parts);
        painter.save();
        painter.resetTransform();
        painter.setWorldTransform(QTransform::fromScale(1 / painter.deviceTransform().m11(),
                                                        1 / painter.deviceTransform().m11()));
        for (const QRect& rect : region) painter.fillRect(rect, Qt::white);
        painter.restore();
        PainterCanvas canvas(painter, std::vector<QRect>(region.begin(), region.end()));
        PaintPictureParts(canvas, plan, WhatPictureShows(plan, step.At), kWholePicture);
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

// The window's layers are premultiplied, the backing store's format, the
// files' bitmaps opaque: one picture is the same bytes in both, at every
// ratio.
TEST(PictureLayers, ArePremultipliedAndTheSameBytesAsAnOpaqueBitmap) {
  for (const qreal ratio : {0.25531914893617021, 0.5, 0.75, 1.0, 1.25, 2.0, 3.0, 4.0}) {
    for (int moment = 0; moment < 3; ++moment) {
      const Step step{kWinterMorning + moment * 5h + moment * 719s, {}, kDesign, ratio};
      const QImage opaque = Whole(step);
      const QImage premultiplied = RenderImage(
          step.Size, ratio,
          [&step](TCanvas& canvas) {
            const PicturePlan plan = PlanOf(step);
            PaintPictureParts(canvas, plan, WhatPictureShows(plan, step.At), kWholePicture);
          },
          kMaxWindowBitmapBytes, kWindowImageFormat);
      ASSERT_EQ(opaque.format(), QImage::Format_RGB32);
      ASSERT_EQ(premultiplied.format(), QImage::Format_ARGB32_Premultiplied);
      ASSERT_EQ(FirstDifference(premultiplied, QPoint(0, 0), opaque), "")
          << "at ratio " << ratio << ", moment " << moment;
    }
  }
}

}  // namespace
}  // namespace quivendel
