// One whole clock picture at the window's design size, through the real
// adapter and picture code, against only making and clearing its bitmap.
#include <benchmark/benchmark.h>

#include <QImage>

#include "picture/clock_picture.h"
#include "picture/gdi/enhanced_metafile.h"
#include "picture/null_canvas.h"
#include "picture/qt/font_metrics.h"
#include "picture/qt/render_picture.h"
#include "time/text_field.h"
#include "time/utc_clock.h"

namespace quivendel {
namespace {

constexpr QSize kWindowPicture(940, 495);
// 15 January 2024, 12:00:00.000 in Central European Time.
constexpr Instant kNoon =
    std::chrono::sys_days{std::chrono::year{2024} / std::chrono::January / 15} +
    std::chrono::hours{11};

// The window's settings at start, with the division fields' texts given.
class Settings {
 public:
  Settings(const char* grundzahl, const char* tagstunden)
      : grundzahl_(grundzahl), tagstunden_(tagstunden), laenge_("13") {
    settings_.Grundzahl = &grundzahl_;
    settings_.Tagstunden = &tagstunden_;
    settings_.Laenge = &laenge_;
    settings_.Width = kWindowPicture.width();
    settings_.Height = kWindowPicture.height();
  }
  const PictureSettings& Get() const { return settings_; }

 private:
  StringField grundzahl_;
  StringField tagstunden_;
  StringField laenge_;
  PictureSettings settings_;
};

void BM_CreateAndClear(benchmark::State& state) {
  for (auto _ : state) {
    QImage image(kWindowPicture, kPictureImageFormat);
    image.fill(Qt::white);
    benchmark::DoNotOptimize(image.constBits());
  }
}

void RenderPicture(benchmark::State& state, const Settings& settings) {
  for (auto _ : state) {
    const QImage image = RenderImage(kWindowPicture, 1, [&](TCanvas& canvas) {
      PaintClockPicture(canvas, settings.Get(), kNoon);
    });
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_Picture(benchmark::State& state) {
  RenderPicture(state, Settings("100", "100"));
}

// g = H = 200: the most marks a picture can have.
void BM_PictureMostMarks(benchmark::State& state) {
  RenderPicture(state, Settings("200", "200"));
}

// The picture's own work, without drawing: what no canvas can save.
void ComputePicture(benchmark::State& state, const Settings& settings) {
  for (auto _ : state) {
    NullCanvas canvas;
    benchmark::DoNotOptimize(PaintClockPicture(canvas, settings.Get(), kNoon));
  }
}

void BM_PictureUndrawn(benchmark::State& state) {
  ComputePicture(state, Settings("100", "100"));
}

void BM_PictureMostMarksUndrawn(benchmark::State& state) {
  ComputePicture(state, Settings("200", "200"));
}

void BM_RecordSvg(benchmark::State& state) {
  const Settings settings("100", "100");
  for (auto _ : state) {
    const QByteArray svg = RecordSvg(kWindowPicture, {}, [&](TCanvas& canvas) {
      PaintClockPicture(canvas, settings.Get(), kNoon);
    });
    benchmark::DoNotOptimize(svg.constData());
  }
}

// The enhanced metafile "Kopieren" records beside the SVG (libEMF, texts
// measured by the bitmap's fonts).
void BM_RecordEmf(benchmark::State& state) {
  const Settings settings("100", "100");
  const PreparedFontMetrics metrics;
  const MetafileFrame frame =
      FrameAtLogicalResolution(kWindowPicture.width(), kWindowPicture.height());
  for (auto _ : state) {
    const std::string emf = RecordEnhancedMetafile(
        kWindowPicture.width(), kWindowPicture.height(), frame, &metrics,
        [&](TCanvas& canvas) { PaintClockPicture(canvas, settings.Get(), kNoon); });
    benchmark::DoNotOptimize(emf.data());
  }
}

BENCHMARK(BM_CreateAndClear)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Picture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PictureMostMarks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordSvg)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordEmf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PictureUndrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PictureMostMarksUndrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quivendel
