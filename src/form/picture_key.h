// What makes a picture of the window a new one rather than the last one
// moved on: the settings as the controls show them, the paint box's size
// and angle offset, and its device pixel ratio. While they stay, only what
// the passing time moves changes.
#pragma once

#include "form/clock_settings.h"
#include "picture/clock_picture.h"

namespace quivendel {

struct PictureKey {
  ClockSettings Settings;
  PictureFrame Frame;
  double DevicePixelRatio = 1;

  friend bool operator==(const PictureKey&, const PictureKey&) = default;
};

}  // namespace quivendel
