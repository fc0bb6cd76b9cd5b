// One clock picture as tests, the benchmark and the fuzzer draw it: the
// settings it is drawn with, the box it fills and the instant it shows.
// Like the window's pictures, painting corrects the settings' field texts,
// so that the next picture starts from the corrected ones.
#pragma once

#include "form/clock_settings.h"
#include "picture/canvas.h"
#include "picture/clock_picture.h"
#include "time/utc_clock.h"

namespace quivendel {

struct TestPicture {
  ClockSettings Settings;
  PictureFrame Frame;
  Instant At;

  PictureReport Paint(TCanvas& canvas) {
    return PaintClockPicture(canvas, ReadPictureSettings(Settings), Frame, At);
  }
};

// A box of the size, its angles as the window's.
PictureFrame FrameOfSize(int width, int height);

}  // namespace quivendel
