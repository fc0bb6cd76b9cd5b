// The whole clock picture through the Qt canvas: read back from the bitmap
// pixel by pixel, and counted in its SVG recording.
#include "picture/clock_picture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QPainter>

#include "form/clock_settings.h"
#include "hand_moments.h"
#include "picture/qt/painter_canvas.h"
#include "picture/qt/render_picture.h"
#include "pixels.h"
#include "support/named_case.h"
#include "svg_elements.h"
#include "test_picture.h"
#include "time/utc_clock.h"

namespace quivendel {
namespace {

constexpr QSize kWindowPicture(kDesignWidth, kDesignHeight);
// 15 January 2024, 12:00:00.000 in Berlin: the hands of the first dial lie on the
// horizontal through its centre.
constexpr Instant kNoon =
    std::chrono::sys_days{std::chrono::year{2024} / std::chrono::January / 15} +
    std::chrono::hours{11};

// The window's settings at start, at a fixed moment, for a picture size.
class Window {
 public:
  explicit Window(QSize size) : picture_{{}, FrameOfSize(size.width(), size.height()), kNoon} {}
  PaintFunction Paint() {
    return [this](TCanvas& canvas) { picture_.Paint(canvas); };
  }

 private:
  TestPicture picture_;
};

bool Dark(TColor c) {
  return c.R < 64 && c.G < 64 && c.B < 64;
}
bool Bluish(TColor c) {
  return c.B > 190 && c.R < 64 && c.G < 64;
}
// White, or the faint edge of an antialiased curve beside it.
bool Light(TColor c) {
  return c.R > 224 && c.G > 224 && c.B > 224;
}

class WindowPicture : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    Window window(kWindowPicture);
    picture_ = new QImage(RenderImage(kWindowPicture, 1, window.Paint()));
  }
  static void TearDownTestSuite() { delete picture_; }
  static TColor At(int x, int y) { return MeanAt(*picture_, x, y); }

  static constexpr int kCy = 247;
  static constexpr int kRadius = 215;
  static constexpr int kFirstCx = 235;
  static constexpr int kSecondCx = 705;
  // The face's outline lies two pixels outside the radius.
  static constexpr int kFaceReach = kRadius + 2;
  static QImage* picture_;
};

QImage* WindowPicture::picture_ = nullptr;

TEST_F(WindowPicture, HasAWhiteBackgroundAndBlueHubs) {
  ASSERT_EQ(picture_->size(), kWindowPicture);
  for (const QPoint p : {QPoint(0, 0), QPoint(939, 0), QPoint(0, 494), QPoint(939, 494),
                         QPoint(470, kCy), QPoint(470, 5)}) {
    EXPECT_EQ(At(p.x(), p.y()), clWhite) << p.x() << "," << p.y();
  }
  for (const int cx : {kFirstCx, kSecondCx}) {
    for (int d = -5; d <= 5; ++d) {
      EXPECT_EQ(At(cx + d, kCy), clBlue) << cx + d;
      EXPECT_EQ(At(cx, kCy + d), clBlue) << kCy + d;
    }
  }
}

// Columns: the x of the outline pixel on the horizontal through the
// centres, the side it faces (-1 left, +1 right), and its colour's test.
struct OutlineCase {
  const char* Name;
  int X;
  int Outward;
  bool (*IsOutline)(TColor);
  friend void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.Name; }
};

class FaceOutline : public WindowPicture, public testing::WithParamInterface<OutlineCase> {};

TEST_P(FaceOutline, LiesTwoPixelsOutsideTheRadiusOnePixelWide) {
  const OutlineCase& c = GetParam();
  EXPECT_TRUE(c.IsOutline(At(c.X, kCy)));
  EXPECT_EQ(At(c.X + c.Outward, kCy), clWhite);
  EXPECT_TRUE(Light(At(c.X - c.Outward, kCy)));
}

const OutlineCase kOutlines[] = {
    {"FirstLeftBlack", 235 - 215 - 2, -1, Dark},
    {"FirstRightBlack", 235 + 215 + 2, +1, Dark},
    {"SecondLeftBlue", 705 - 215 - 2, -1, Bluish},
    {"SecondRightBlue", 705 + 215 + 2, +1, Bluish},
};

INSTANTIATE_TEST_SUITE_P(Faces, FaceOutline, testing::ValuesIn(kOutlines),
                         [](const auto& info) { return std::string(info.param.Name); });

// At noon the local dial's minute and second hands point to three o'clock,
// the hour hand (0.6 R) to nine; the blue of the hands ends where they end.
TEST_F(WindowPicture, LaysTheNoonHandsOnTheHorizontal) {
  EXPECT_TRUE(Bluish(At(kFirstCx + kRadius - 1, kCy)));
  EXPECT_FALSE(Bluish(At(kFirstCx + kRadius, kCy)));
  const int hourHand = 129;  // round(0.6 * 215)
  EXPECT_TRUE(Bluish(At(kFirstCx - hourHand + 1, kCy)));
  EXPECT_FALSE(Bluish(At(kFirstCx - hourHand - 1, kCy)));
}

std::vector<SvgElement> Named(const std::vector<SvgElement>& elements, const QString& name) {
  std::vector<SvgElement> out;
  std::copy_if(elements.begin(), elements.end(), std::back_inserter(out),
               [&](const SvgElement& e) { return e.Name == name; });
  return out;
}

TEST(WindowRecording, HoldsEveryLineAndTextOfBothDials) {
  Window window(kWindowPicture);
  const auto elements = SvgElements(RecordSvg(
      kWindowPicture, AtPictureResolution(kWindowPicture.width(), kWindowPicture.height()),
      window.Paint()));
  ASSERT_FALSE(elements.empty());
  EXPECT_EQ(elements.front().Attributes["viewBox"], "0 0 940 495");
  // Per dial: g minute marks, H / LabelStep long marks, three hands.
  constexpr int kMarks = 100 + 100 / 5;
  const auto lines = Named(elements, "polyline");
  EXPECT_EQ(lines.size(), 2u * (kMarks + 3));
  // The first minute mark of the first dial, at three o'clock: 0.95 R to R.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().Attributes["points"].simplified(), "439,247 450,247");
  // Per dial the two readings and H / LabelStep numbers, then two labels.
  const auto texts = Named(elements, "text");
  EXPECT_EQ(texts.size(), 2u * (2 + 20) + 2);
  const auto has = [&](const char* text) {
    return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.Text == text; });
  };
  for (const char* text : {"50:00:00", "12:00:00", "100", "25", "MMEZ", "MWZ"}) {
    EXPECT_TRUE(has(text)) << text;
  }
  // Faces and hubs, on the recording's white rectangle and the background.
  EXPECT_EQ(Named(elements, "circle").size() + Named(elements, "ellipse").size(), 4u);
  EXPECT_EQ(Named(elements, "rect").size(), 2u);
}

// A new bitmap is not cleared first when the picture's background covers it:
// the same pixels as a bitmap made white before the picture is drawn.
TEST(PictureBitmap, IsTheSameWithoutTheClearThatTheBackgroundCovers) {
  for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
    for (const HandMoment& row : HandMoments()) {
      TestPicture picture = MomentPicture(row, kWindowPicture);
      const auto paint = [&](TCanvas& canvas) { picture.Paint(canvas); };
      QImage cleared((QSizeF(kWindowPicture) * ratio).toSize(), kPictureImageFormat);
      cleared.setDevicePixelRatio(ratio);
      cleared.fill(Qt::white);
      {
        QPainter painter(&cleared);
        PainterCanvas canvas(painter);
        paint(canvas);
      }
      EXPECT_TRUE(RenderImage(kWindowPicture, ratio, paint) == cleared)
          << row.Name << " at ratio " << ratio;
    }
  }
}

// Pictures too small for a dial of positive radius draw without failure.
class TinyPicture : public testing::TestWithParam<QSize> {};

TEST_P(TinyPicture, DrawsAsBitmapAndRecording) {
  Window window(GetParam());
  const QImage image = RenderImage(GetParam(), 1, window.Paint());
  ASSERT_EQ(image.size(), GetParam());
  EXPECT_FALSE(RecordSvg(GetParam(), AtPictureResolution(GetParam().width(), GetParam().height()),
                         window.Paint())
                   .isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, TinyPicture,
                         testing::Values(QSize(1, 1), QSize(84, 41), QSize(83, 495), QSize(940, 42),
                                         QSize(2, 300)));

}  // namespace
}  // namespace quivendel
