// The window's form driven as a window drives it, without one: a platform
// whose answers the test sets, a clock that runs with its monotonic time,
// layers that keep what the picture they are brought to shows, and a shell
// that carries the
// form's actions out as a window does: the one-shot timer, and a paint
// whenever the paint box is asked to draw again.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "form/clock_form.h"
#include "picture/clock_picture.h"
#include "picture/device_box.h"
#include "picture/picture_layers.h"
#include "recording_canvas.h"
#include "stepping_clock.h"
#include "time/utc_clock.h"

namespace quivendel {

class TestPlatform final : public FormPlatform {
 public:
  PaintBoxView Box{kDesignWidth, kDesignHeight, 1};
  bool Visible = true;
  double Rate = 50;  // a refresh every 20 ms, a whole number of the timer's milliseconds
  std::chrono::nanoseconds Now{0};
  ScreenSize Measures{{1920, 508}, {1080, 285.75}};  // 96 pixels an inch
  std::optional<WindowPlace> At;

  PaintBoxView PaintBox() const override { return Box; }
  bool OnScreen() const override { return Visible; }
  double RefreshRate() const override { return Rate; }
  std::chrono::nanoseconds Monotonic() const override { return Now; }
  ScreenSize Screen() const override { return Measures; }
  std::optional<WindowPlace> ShownPlace() const override { return At; }
};

// Holds what the picture it was last brought to shows, as layers hold its
// pixels.
class LayersLog final : public KeptLayers {
 public:
  bool CanMake = true;
  bool Holds = false;
  PictureShows Shows;
  PaintBoxView Made;  // the size and ratio of the last whole picture
  int Wholes = 0;
  std::vector<std::vector<DeviceBox>> Changes;  // each partial bringing's texts' boxes

  bool Bring(const PictureLayers& layers, const PictureShows& shows,
             const std::vector<DeviceBox>& texts, bool whole) override {
    if (whole) {
      ++Wholes;
      Holds = CanMake;
      Made = {layers.Plan().Frame.Width, layers.Plan().Frame.Height, layers.Ratio()};
    } else {
      Changes.push_back(texts);
    }
    Shows = CanMake ? shows : PictureShows{};
    return CanMake;
  }
};

class FormShell {
  // First, for the form made from them.
  TestPlatform platform_;
  FixedTextMetrics metrics_;
  // Runs from the instant at the pace of the platform's monotonic time.
  std::shared_ptr<SteppingClock> clock_;

 public:
  explicit FormShell(Instant from)
      : clock_(std::make_shared<SteppingClock>(from, [this] { return platform_.Now; })),
        form(platform_, clock_, metrics_) {
    clock_->Run();
  }

  TestPlatform& platform = platform_;
  LayersLog bitmap;
  ClockForm form;
  // When the timer fires next; none while it rests.
  std::optional<std::chrono::nanoseconds> timerAt;
  // Asked of the paint box since the last paint.
  bool redrawAll = false;
  std::vector<DeviceBox> redraw;
  // Of the last call carried.
  FormActions last;
  int ticks = 0;
  int paints = 0;

  SteppingClock& Clock() { return *clock_; }

  const FormActions& Carry(FormActions actions) {
    if (actions.TickAfter) timerAt = platform.Now + *actions.TickAfter;
    redrawAll = redrawAll || actions.RedrawAll;
    redraw.insert(redraw.end(), actions.Redraw.begin(), actions.Redraw.end());
    last = std::move(actions);
    return last;
  }

  // The timer fires at the time it was set for.
  const FormActions& Tick() {
    platform.Now = *timerAt;
    timerAt.reset();
    ++ticks;
    return Carry(form.Tick());
  }

  bool PaintAsked() const { return redrawAll || !redraw.empty(); }

  // The paint the platform sends for what was asked.
  Painted Paint() {
    ++paints;
    redrawAll = false;
    redraw.clear();
    Painted painted = form.Paint(bitmap);
    Carry(painted.Then);
    return painted;
  }

  // The start of the window: created, and shown on the screen, and its
  // first tick and paint.
  void Start() {
    Carry(form.Create());
    Tick();
    Paint();
  }
};

}  // namespace quivendel
