// The running window's work per refresh without a screen, for counting
// instructions: the picture of each refresh recorded, compared with the
// last, and the changed pixels drawn onto the kept bitmap, as the window
// does 60 times a second at the defaults.
//
// Usage: quivendel_refresh_instructions REFRESHES WIDTH HEIGHT
// Count with callgrind at two numbers of refreshes and take the difference
// (bench/README.md shows how).
#include <QGuiApplication>
#include <QSize>
#include <chrono>
#include <cstdlib>

#include "form/clock_settings.h"
#include "picture/clock_picture.h"
#include "picture/damage.h"
#include "picture/picture_ops.h"
#include "picture/qt/font_metrics.h"
#include "picture/qt/kept_picture.h"

using namespace quivendel;
using namespace std::chrono;

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  QGuiApplication application(argc, argv);
  const int refreshes = std::atoi(argv[1]);
  const PictureFrame frame{std::atoi(argv[2]), std::atoi(argv[3])};
  const PreparedFontMetrics metrics;
  ClockSettings settings;  // read, and corrected in place, as the window reads its fields
  const auto record = [&](Instant at) {
    PictureRecorder recorder(metrics);
    PaintClockPicture(recorder, ReadPictureSettings(settings), frame, at);
    return recorder.TakeOps();
  };
  KeptPicture kept;
  Instant at = sys_days{2024y / January / 15} + 11h;
  kept.Show(record(at), QSize(frame.Width, frame.Height), 1, true);
  for (int i = 0; i < refreshes; ++i) {
    at += 17ms;
    std::vector<PictureOp> ops = record(at);
    const auto changed = ChangedPixels(kept.Ops(), ops, 1);
    kept.ShowChanges(ops, *changed);
    (void)WhatPictureShows(ReadPictureSettings(settings), frame, at + 17ms);
  }
  return 0;
}
