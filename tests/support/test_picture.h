// One clock picture as tests, the benchmark and the fuzzer draw it: the
// settings it is drawn with, the box it fills and the instant it shows.
// Like the window's pictures, painting corrects the settings' field texts,
// so that the next picture starts from the corrected ones.
#pragma once

#include <vector>

#include "form/clock_settings.h"
#include "picture/canvas.h"
#include "picture/clock_picture.h"
#include "picture/picture_ops.h"
#include "picture/text_metrics.h"
#include "time/utc_clock.h"

namespace quivendel {

struct TestPicture {
  ClockSettings Settings;
  PictureFrame Frame;
  Instant At;

  PictureReport Paint(TCanvas& canvas) {
    return PaintClockPicture(canvas, ReadPictureSettings(Settings), Frame, At);
  }
  // The operations the product's recorder writes down, texts measured with
  // the metrics.
  std::vector<PictureOp> Recorded(const TextMetrics& metrics);
};

// A box of the size, its angles as the window's.
PictureFrame FrameOfSize(int width, int height);

}  // namespace quivendel
