// How many device pixels the running window draws again and pushes to the
// screen at each refresh, against how many really change. The window's own
// steps without a screen: what each refresh's picture shows, the boxes that
// it finds changed, those drawn again on the backing store's image and the
// logical region the paint box is asked to repaint; the pixels that really
// change are found here only, by drawing the whole picture of every refresh
// and comparing it with the one before, pixel for pixel.
//
// Usage: quivendel_pushed_pixels [REFRESHES [WIDTHxHEIGHT[@RATIO] ...]]
//   300 refreshes at 60 Hz from 12:00 on 15 January 2024 if not given, at
//   940x495, 1920x1050 and 3840x2100.
//
// Per refresh that changes anything, on average, in device pixels:
//   changed   pixels that differ from the picture before
//   redrawn   pixels of the changed boxes, copied from the kept layer and
//             drawn again
//   pushed    pixels of the region the paint box repaints and sends on
//   rects     rectangles of that region, each a request to the X server
// and the ratio pushed / changed over all refreshes. "missed" counts the
// changed pixels outside the boxes drawn again: anything but 0 is a fault.
#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <QSize>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "form/clock_settings.h"
#include "picture/clock_picture.h"
#include "picture/picture_layers.h"
#include "picture/qt/font_metrics.h"
#include "picture/qt/layered_picture.h"
#include "picture/qt/render_picture.h"

using namespace quivendel;
using namespace std::chrono;

namespace {

constexpr int kRefreshRate = 60;

struct Size {
  int Width = kDesignWidth;
  int Height = kDesignHeight;
  double Ratio = 1;
};

std::optional<Size> ParseSize(const char* text) {
  Size size;
  char end = 0;
  const int n = std::sscanf(text, "%dx%d@%lf%c", &size.Width, &size.Height, &size.Ratio, &end);
  if (n == 2 || n == 3) return size;
  return std::nullopt;
}

struct Totals {
  long long Refreshes = 0;
  long long Painted = 0;  // refreshes in which anything changed
  long long Changed = 0;
  long long Redrawn = 0;
  long long Pushed = 0;
  long long Rects = 0;
  long long Missed = 0;
};

long long AreaOf(const QRegion& region) {
  long long area = 0;
  for (const QRect& rect : region) area += static_cast<long long>(rect.width()) * rect.height();
  return area;
}

// The device pixels Qt repaints and flushes for a logical region: each of
// its rectangles rounded out to whole device pixels.
QRegion OnScreen(const QRegion& logical, double ratio) {
  QRegion device;
  for (const QRect& rect : logical) {
    device += QRect(QPoint(static_cast<int>(std::floor(rect.left() * ratio)),
                           static_cast<int>(std::floor(rect.top() * ratio))),
                    QPoint(static_cast<int>(std::ceil((rect.right() + 1) * ratio)) - 1,
                           static_cast<int>(std::ceil((rect.bottom() + 1) * ratio)) - 1));
  }
  return device;
}

// The pixels that differ between two pictures of one size; those of them
// outside the region in `missed`.
long long Differing(const QImage& before, const QImage& after, const QRegion& drawn,
                    long long& missed) {
  long long differing = 0;
  for (int y = 0; y < after.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
    for (int x = 0; x < after.width(); ++x) {
      if (a[x] == b[x]) continue;
      ++differing;
      if (!drawn.contains(QPoint(x, y))) ++missed;
    }
  }
  return differing;
}

Totals Measure(const Size& size, int refreshes) {
  const PreparedFontMetrics metrics;
  ClockSettings settings;  // read, and corrected in place, as the window reads its fields
  const PictureFrame frame{size.Width, size.Height};
  const PicturePlan plan = PlanPicture(ReadPictureSettings(settings), frame);
  const auto whole = [&](Instant at) {
    return RenderImage(QSize(size.Width, size.Height), size.Ratio, [&](TCanvas& canvas) {
      PaintPictureParts(canvas, plan, WhatPictureShows(plan, at), kWholePicture);
    });
  };
  const Instant start = sys_days{2024y / January / 15} + 11h;
  PictureShows shows = WhatPictureShows(plan, start);
  const PictureLayers layers(plan, size.Ratio, shows, metrics, {});
  QImage picture = whole(start);
  const QRect bitmap = picture.rect();
  Totals totals;
  for (int n = 1; n <= refreshes; ++n) {
    const Instant at = start + floor<milliseconds>(nanoseconds(n * 1'000'000'000LL / kRefreshRate));
    PictureShows next = WhatPictureShows(plan, at);
    const ChangedBoxes changed = layers.Changes(shows, next);
    const QRegion drawn = DeviceRegion(changed.All) & bitmap;
    QImage nextPicture = whole(at);
    ++totals.Refreshes;
    totals.Changed += Differing(picture, nextPicture, drawn, totals.Missed);
    if (!changed.Empty()) {
      ++totals.Painted;
      totals.Redrawn += AreaOf(drawn);
      const QRegion pushed = OnScreen(LogicalRegion(changed.All, size.Ratio), size.Ratio) & bitmap;
      totals.Pushed += AreaOf(pushed);
      totals.Rects += pushed.rectCount();
    }
    shows = std::move(next);
    picture = std::move(nextPicture);
  }
  return totals;
}

void Print(const Size& size, const Totals& t) {
  const double painted = t.Painted > 0 ? static_cast<double>(t.Painted) : 1;
  const std::string name = std::to_string(size.Width) + "x" + std::to_string(size.Height) + "@" +
                           std::to_string(size.Ratio).substr(0, 4);
  std::printf("%-16s %9lld %8lld %10.0f %10.0f %10.0f %8.1f %14.2f %7lld\n", name.c_str(),
              t.Refreshes, t.Painted, t.Changed / painted, t.Redrawn / painted, t.Pushed / painted,
              t.Rects / painted, t.Changed > 0 ? static_cast<double>(t.Pushed) / t.Changed : 0.0,
              t.Missed);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  const int refreshes = argc > 1 ? std::atoi(argv[1]) : 300;
  std::vector<Size> sizes;
  for (int i = 2; i < argc; ++i) {
    const std::optional<Size> size = ParseSize(argv[i]);
    if (!size) {
      std::fprintf(stderr, "not a size: %s (WIDTHxHEIGHT or WIDTHxHEIGHT@RATIO)\n", argv[i]);
      return 2;
    }
    sizes.push_back(*size);
  }
  if (sizes.empty()) sizes = {{940, 495, 1}, {1920, 1050, 1}, {3840, 2100, 1}};
  std::printf("%-16s %9s %8s %10s %10s %10s %8s %14s %7s\n", "picture", "refreshes", "painted",
              "changed", "redrawn", "pushed", "rects", "pushed/changed", "missed");
  for (const Size& size : sizes) Print(size, Measure(size, refreshes));
  return 0;
}
