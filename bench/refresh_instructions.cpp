// The running window's work per refresh without a screen, for counting
// instructions: what the picture of each refresh shows, the boxes that
// changed since the last, the kept layer brought up to date in its texts'
// boxes and the changed region shown on an image of the backing store's
// format, with one look ahead for the next change, as the window does 60
// times a second at the defaults.
//
// Usage: quivendel_refresh_instructions REFRESHES WIDTH HEIGHT [RATIO]
// Count with callgrind at two numbers of refreshes and take the difference
// (bench/README.md shows how).
#include <QGuiApplication>
#include <QImage>
#include <QSize>
#include <chrono>
#include <cstdlib>

#include "form/clock_settings.h"
#include "picture/clock_picture.h"
#include "picture/picture_layers.h"
#include "picture/qt/font_metrics.h"
#include "picture/qt/layered_picture.h"
#include "picture/qt/render_picture.h"

using namespace quivendel;
using namespace std::chrono;

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) return 2;
  QGuiApplication application(argc, argv);
  const int refreshes = std::atoi(argv[1]);
  const PictureFrame frame{std::atoi(argv[2]), std::atoi(argv[3])};
  const double ratio = argc == 5 ? std::atof(argv[4]) : 1;
  const PreparedFontMetrics metrics;
  ClockSettings settings;  // read, and corrected in place, as the window reads its fields
  const PicturePlan plan = PlanPicture(ReadPictureSettings(settings), frame);
  Instant at = sys_days{2024y / January / 15} + 11h;
  PictureShows shows = WhatPictureShows(plan, at);
  const PictureLayers layers(plan, ratio, shows, metrics, {});
  LayeredPicture picture;
  picture.Bring(layers, shows, {}, true);
  QImage target(layers.DeviceWidth(), layers.DeviceHeight(), kWindowImageFormat);
  target.setDevicePixelRatio(ratio);
  picture.Present(target, QRegion(target.rect()));
  for (int i = 0; i < refreshes; ++i) {
    at += 17ms;
    PictureShows next = WhatPictureShows(plan, at);
    const ChangedBoxes changed = layers.Changes(shows, next);
    picture.Bring(layers, next, changed.Texts, false);
    picture.Present(target, DeviceRegion(changed.All));
    shows = std::move(next);
    (void)(WhatPictureShows(plan, at + 17ms) != shows);
  }
  return 0;
}
