// One whole clock picture at the window's design size, through the real
// adapter and picture code, against only making and clearing its bitmap.
#include <benchmark/benchmark.h>

#include <QImage>

#include "form/clock_settings.h"
#include "picture/clock_picture.h"
#include "picture/gdi/enhanced_metafile.h"
#include "picture/null_canvas.h"
#include "picture/picture_layers.h"
#include "picture/qt/font_metrics.h"
#include "picture/qt/layered_picture.h"
#include "picture/qt/render_picture.h"
#include "test_picture.h"
#include "time/utc_clock.h"

namespace quivendel {
namespace {

constexpr QSize kWindowPicture(kDesignWidth, kDesignHeight);
// 15 January 2024, 12:00:00.000 in Central European Time.
constexpr Instant kNoon =
    std::chrono::sys_days{std::chrono::year{2024} / std::chrono::January / 15} +
    std::chrono::hours{11};

// The window's picture at start, with the division fields' texts given, at
// noon on a winter day.
TestPicture Picture(const char* grundzahl, const char* tagstunden) {
  TestPicture picture;
  picture.At = kNoon;
  picture.Settings.Grundzahl = grundzahl;
  picture.Settings.Tagstunden = tagstunden;
  return picture;
}

void BM_CreateAndClear(benchmark::State& state) {
  for (auto _ : state) {
    QImage image(kWindowPicture, kPictureImageFormat);
    image.fill(Qt::white);
    benchmark::DoNotOptimize(image.constBits());
  }
}

void RenderPicture(benchmark::State& state, TestPicture picture) {
  for (auto _ : state) {
    const QImage image =
        RenderImage(kWindowPicture, 1, [&](TCanvas& canvas) { picture.Paint(canvas); });
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_Picture(benchmark::State& state) {
  RenderPicture(state, Picture("100", "100"));
}

// g = H = 200: the most marks a picture can have.
void BM_PictureMostMarks(benchmark::State& state) {
  RenderPicture(state, Picture("200", "200"));
}

// The picture's own work, without drawing: what no canvas can save.
void ComputePicture(benchmark::State& state, TestPicture picture) {
  for (auto _ : state) {
    NullCanvas canvas;
    benchmark::DoNotOptimize(picture.Paint(canvas));
  }
}

void BM_PictureUndrawn(benchmark::State& state) {
  ComputePicture(state, Picture("100", "100"));
}

void BM_PictureMostMarksUndrawn(benchmark::State& state) {
  ComputePicture(state, Picture("200", "200"));
}

// A running window's work at a refresh at the defaults: what the picture of
// the refresh's instant shows, the boxes that changed, the kept layer
// brought to them and the changed region shown on an image of the backing
// store's format; the forecast of the next change asks what the next
// refresh shows.
void RefreshDrawnInParts(benchmark::State& state, QSize size) {
  const PreparedFontMetrics metrics;
  ClockSettings settings;
  const PicturePlan plan =
      PlanPicture(ReadPictureSettings(settings), FrameOfSize(size.width(), size.height()));
  Instant at = kNoon;
  PictureShows shows = WhatPictureShows(plan, at);
  const PictureLayers layers(plan, 1, shows, metrics, {});
  LayeredPicture picture;
  picture.Bring(layers, shows, {}, true);
  QImage target(size, kWindowImageFormat);
  picture.Present(target, QRegion(target.rect()));
  for (auto _ : state) {
    at += std::chrono::milliseconds(17);
    PictureShows next = WhatPictureShows(plan, at);
    const ChangedBoxes changed = layers.Changes(shows, next);
    picture.Bring(layers, next, changed.Texts, false);
    picture.Present(target, DeviceRegion(changed.All));
    shows = std::move(next);
    benchmark::DoNotOptimize(WhatPictureShows(plan, at + std::chrono::milliseconds(17)));
  }
}

void BM_RefreshDrawnInParts(benchmark::State& state) {
  RefreshDrawnInParts(state, kWindowPicture);
}

// The same at a paint box of 3840 x 2100, whose hands are four times as long.
void BM_RefreshDrawnInPartsLarge(benchmark::State& state) {
  RefreshDrawnInParts(state, QSize(3840, 2100));
}
BENCHMARK(BM_RefreshDrawnInPartsLarge)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_RefreshDrawnInParts)->Unit(benchmark::kMicrosecond);

void BM_RecordSvg(benchmark::State& state) {
  TestPicture picture = Picture("100", "100");
  for (auto _ : state) {
    const QByteArray svg = RecordSvg(
        kWindowPicture, AtPictureResolution(kWindowPicture.width(), kWindowPicture.height()),
        [&](TCanvas& canvas) { picture.Paint(canvas); });
    benchmark::DoNotOptimize(svg.constData());
  }
}

// The enhanced metafile "Kopieren" records beside the SVG (libEMF, texts
// measured by the bitmap's fonts).
void BM_RecordEmf(benchmark::State& state) {
  TestPicture picture = Picture("100", "100");
  const PreparedFontMetrics metrics;
  const PhysicalSize frame = AtPictureResolution(kWindowPicture.width(), kWindowPicture.height());
  for (auto _ : state) {
    const std::string emf =
        RecordEnhancedMetafile(kWindowPicture.width(), kWindowPicture.height(), frame, &metrics,
                               [&](TCanvas& canvas) { picture.Paint(canvas); });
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
