// The window's settings and state as the command line sets them: the
// settings the options give, the picture's size, and the instant that --at
// names or the computer clock's when the window is made.
#pragma once

#include <string>
#include <vector>

#include "form/clock_settings.h"
#include "picture/canvas.h"
#include "picture/clock_picture.h"
#include "render/render_options.h"
#include "time/utc_clock.h"

namespace quivendel {

class CommandLineWindow {
 public:
  explicit CommandLineWindow(const RenderOptions& options);
  CommandLineWindow(const CommandLineWindow&) = delete;
  CommandLineWindow& operator=(const CommandLineWindow&) = delete;

  // The settings as the pictures so far have left them.
  const ClockSettings& Settings() const { return settings_; }
  const PictureFrame& Frame() const { return frame_; }
  // The bitmap's device pixels per pixel of the picture.
  double DevicePixelRatio() const { return ratio_; }

  // The instant the picture shows.
  Instant At() const { return at_; }

  // The picture on the canvas; corrects the settings' texts as the window's
  // pictures correct its fields.
  PictureReport Paint(TCanvas& canvas);

  // One German line, without the program name, for every field whose text
  // the pictures corrected, naming the field's caption and the value used.
  std::vector<std::string> Corrections() const;

 private:
  ClockSettings typed_;
  ClockSettings settings_;
  PictureFrame frame_;
  double ratio_;
  Instant at_;
};

}  // namespace quivendel
