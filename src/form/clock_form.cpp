#include "form/clock_form.h"

#include <utility>

#include "form/form_layout.h"
#include "form/readings_text.h"
#include "time/summer_time.h"

namespace quivendel {

void CopyOrder::Paint(TCanvas& canvas) const {
  ClockSettings settings = Settings;
  PaintClockPicture(canvas, ReadPictureSettings(settings), Frame, At);
}

ClockForm::ClockForm(const FormPlatform& platform, std::shared_ptr<const UtcClock> clock,
                     const TextMetrics& metrics, LineReach reach)
    : platform_(platform), clock_(std::move(clock)), running_(metrics, reach) {}

FormActions ClockForm::Create() {
  fields_.SecondDialShown = true;
  fields_.Direction = 1;
  fields_.AngleOffset = kAngleOffset;
  FormActions actions;
  AskTick(std::chrono::milliseconds(0), actions);
  return actions;
}

void ClockForm::Activate() {
  fields_.SummerTime = SummerTimeAt(clock_->Now());
}

// At a refresh whose picture may be new, the running picture decides what
// changed; then the timer sleeps until the refresh at which the picture
// next changes. Off the screen it rests.
FormActions ClockForm::Tick() {
  tickAsked_ = false;
  FormActions actions;
  if (!platform_.OnScreen()) return actions;
  const PictureKey key = CurrentKey();
  const RunningPicture::Tick tick =
      running_.OnTick(platform_.Monotonic(), platform_.RefreshRate(), key, *clock_);
  if (tick.Taken) NotePicture(key.Settings, *tick.Taken, actions);
  NoteRedraw(tick.Redraw, actions);
  AskTick(std::chrono::ceil<std::chrono::milliseconds>(tick.Wait), actions);
  return actions;
}

// Back on the screen, the timer takes up the refreshes.
FormActions ClockForm::Exposed() {
  FormActions actions;
  if (platform_.OnScreen() && !tickAsked_) AskTick(std::chrono::milliseconds(0), actions);
  return actions;
}

FormActions ClockForm::WindowChanged() {
  FormActions actions;
  ShowChangeSoon(actions);
  return actions;
}

Painted ClockForm::Paint(KeptLayers& layers) {
  Painted painted;
  const PictureKey key = CurrentKey();
  const RunningPicture::Paint paint = running_.OnPaint(key, *clock_, layers);
  if (paint.Taken) NotePicture(key.Settings, *paint.Taken, painted.Then);
  NoteRedraw(paint.Redraw, painted.Then);
  painted.BitmapReady = paint.Ready;
  return painted;
}

FormActions ClockForm::PaintPicture(TCanvas& canvas) {
  const Instant instant = clock_->Now();
  const ClockSettings shown = Settings();
  TakenPicture taken{shown, {}, instant};
  taken.Report =
      PaintClockPicture(canvas, ReadPictureSettings(taken.Used), CurrentFrame(), instant);
  FormActions actions;
  NotePicture(shown, taken, actions);
  return actions;
}

FormActions ClockForm::FieldChanged(std::size_t field, std::string_view text) {
  FormActions actions;
  std::string& held = controls_.*kNumberFields.at(field).Text;
  if (held == text) return actions;
  held = text;
  ShowChangeSoon(actions);
  return actions;
}

FormActions ClockForm::ModeChosen(SecondDialMode mode) {
  FormActions actions;
  if (controls_.Mode == mode) return actions;
  controls_.Mode = mode;
  ShowChangeSoon(actions);
  return actions;
}

// The picture's settings and the screen's millimetres per pixel when the
// command is given; every flavour is recorded from them.
CopyOrder ClockForm::Copy() {
  CopyOrder order;
  const PaintBoxView view = platform_.PaintBox();
  order.At = clock_->Now();
  order.Frame = CurrentFrame();
  order.DevicePixelRatio = view.DevicePixelRatio;
  order.Size = CopySizeOf(view.Width, view.Height, platform_.Screen());
  const ClockSettings shown = Settings();
  order.Settings = shown;
  const PictureShows shows =
      WhatPictureShows(ReadPictureSettings(order.Settings), order.Frame, order.At);
  NotePicture(shown, {order.Settings, shows.Report, order.At}, order.Then);
  order.Text = ReadoutText(shows.Report);
  return order;
}

FormActions ClockForm::Choose(MenuCommand command) {
  switch (command) {
    case MenuCommand::Kopieren:
      break;  // Copy, whose pictures the shell records
    case MenuCommand::Ende:
      return Close();
    case MenuCommand::ZweiteUhr:
      return ToggleSecondDial();
    case MenuCommand::MathematischeRichtung:
      return ToggleDirection();
    case MenuCommand::Zeitbezeichnungen:
      return ToggleLabels();
    case MenuCommand::Ueber: {
      FormActions actions;
      actions.ShowAbout = true;
      return actions;
    }
  }
  return {};
}

FormActions ClockForm::Close() {
  FormActions actions;
  actions.Close = true;
  return actions;
}

// The paint box spans the window's whole width.
FormActions ClockForm::ToggleSecondDial() {
  fields_.SecondDialShown = !fields_.SecondDialShown;
  FormActions actions;
  actions.PaintBoxWidth = fields_.SecondDialShown ? kTwoDialsWidth : kOneDialWidth;
  actions.Controls = Settings();
  ShowChangeSoon(actions);
  return actions;
}

FormActions ClockForm::ToggleDirection() {
  fields_.Direction = -fields_.Direction;
  FormActions actions;
  actions.Controls = Settings();
  ShowChangeSoon(actions);
  return actions;
}

// The picture reads the check mark itself; the next one can come at once.
FormActions ClockForm::ToggleLabels() {
  controls_.LabelsShown = !controls_.LabelsShown;
  FormActions actions;
  actions.Controls = Settings();
  actions.RedrawAll = true;
  ShowChangeSoon(actions);
  return actions;
}

ClockSettings ClockForm::Settings() const {
  ClockSettings settings = controls_;
  settings.SecondDialShown = fields_.SecondDialShown;
  settings.CounterClockwise = fields_.Direction > 0;
  return settings;
}

// As if the user had set each: "zweite Uhr" sets the width when it changes.
FormActions ClockForm::ShowSettings(const ClockSettings& settings) {
  FormActions actions;
  controls_ = settings;
  if (settings.SecondDialShown != fields_.SecondDialShown) {
    fields_.SecondDialShown = settings.SecondDialShown;
    actions.PaintBoxWidth = fields_.SecondDialShown ? kTwoDialsWidth : kOneDialWidth;
  }
  fields_.Direction = DirectionOf(settings);
  actions.Controls = Settings();
  ShowChangeSoon(actions);
  return actions;
}

// The paint box asked once: a refresh asks for the key of its picture.
PictureKey ClockForm::CurrentKey() const {
  const PaintBoxView view = platform_.PaintBox();
  return {Settings(), FrameOf(view), view.DevicePixelRatio};
}

PictureFrame ClockForm::CurrentFrame() const {
  return FrameOf(platform_.PaintBox());
}

PictureFrame ClockForm::FrameOf(const PaintBoxView& view) const {
  return {view.Width, view.Height, fields_.AngleOffset};
}

// Any picture: the summer-time flag follows its instant, as its label
// does; the texts it corrected go back to their fields, and what it showed
// to the screen readers when that changed.
void ClockForm::NotePicture(const ClockSettings& shown, const TakenPicture& taken,
                            FormActions& actions) {
  fields_.SummerTime = SummerTimeAt(taken.At);
  lastReport_ = taken.Report;
  for (std::size_t i = 0; i < kNumberFields.size(); ++i) {
    const std::string& seen = shown.*kNumberFields[i].Text;
    const std::string& corrected = taken.Used.*kNumberFields[i].Text;
    if (corrected != seen) actions.Corrections.push_back({i, seen, corrected});
  }
  std::string readings = ReadingsText(taken.Report);
  if (readings != readings_) {
    readings_ = readings;
    actions.Readings = std::move(readings);
  }
}

void ClockForm::NoteRedraw(const Redraw& redraw, FormActions& actions) const {
  actions.RedrawAll = actions.RedrawAll || redraw.All;
  actions.Redraw.insert(actions.Redraw.end(), redraw.Boxes.begin(), redraw.Boxes.end());
}

// A change shows at the next refresh, whenever the picture would otherwise
// have changed next, and is kept.
void ClockForm::ShowChangeSoon(FormActions& actions) {
  actions.SettingsChanged = true;
  running_.LookAtNextTick();
  if (platform_.OnScreen()) AskTick(std::chrono::milliseconds(0), actions);
}

void ClockForm::AskTick(std::chrono::milliseconds after, FormActions& actions) {
  actions.TickAfter = after;
  tickAsked_ = true;
}

}  // namespace quivendel
