#include "form/clock_form.h"

#include <algorithm>
#include <utility>

#include "form/compact_view.h"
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
  const PictureFit fit = Fit();
  const PictureKey key = KeyOf(fit);
  const RunningPicture::Tick tick =
      running_.OnTick(platform_.Monotonic(), platform_.RefreshRate(), key, *clock_);
  if (tick.Taken) NotePicture(key.Settings, *tick.Taken, actions);
  NoteRedraw(tick.Redraw, fit, actions);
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
  const PictureFit fit = Fit();
  const PictureKey key = KeyOf(fit);
  const RunningPicture::Paint paint = running_.OnPaint(key, *clock_, layers);
  if (paint.Taken) NotePicture(key.Settings, *paint.Taken, painted.Then);
  NoteRedraw(paint.Redraw, fit, painted.Then);
  painted.BitmapReady = paint.Ready;
  return painted;
}

FormActions ClockForm::PaintPicture(TCanvas& canvas) {
  const Instant instant = clock_->Now();
  const ClockSettings shown = Settings();
  TakenPicture taken{shown, {}, instant};
  taken.Report = PaintClockPicture(canvas, ReadPictureSettings(taken.Used), Fit().Frame, instant);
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
// command is given; every flavour is recorded from them, at the size the
// picture is shown at.
CopyOrder ClockForm::Copy() {
  CopyOrder order;
  const PictureFit fit = Fit();
  order.At = clock_->Now();
  order.Frame = fit.Frame;
  order.DevicePixelRatio = fit.Ratio;
  order.Size = CopySizeOf(DevicePixels(fit.Frame.Width, fit.Scale),
                          DevicePixels(fit.Frame.Height, fit.Scale), platform_.Screen());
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
    case MenuCommand::Kompaktansicht:
      return ToggleCompactView();
    case MenuCommand::ImmerImVordergrund:
      return ToggleStaysOnTop();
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
  actions.PaintBoxWidth = PaintBoxWidthForDials();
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

FormActions ClockForm::ToggleCompactView() {
  FormActions actions;
  NoteViewChange(!controls_.CompactView, actions);
  actions.Controls = Settings();
  ShowChangeSoon(actions);
  return actions;
}

FormActions ClockForm::ToggleStaysOnTop() {
  controls_.StaysOnTop = !controls_.StaysOnTop;
  FormActions actions;
  actions.StaysOnTop = controls_.StaysOnTop;
  actions.Controls = Settings();
  ShowChangeSoon(actions);
  return actions;
}

FormActions ClockForm::PictureDoubleClicked() {
  if (!controls_.CompactView) return {};
  return ToggleCompactView();
}

bool ClockForm::OffersContextMenu() const {
  return controls_.CompactView;
}

// The place of the view left is kept where the window stands as the user
// left it; the view entered is drawn whole. The small compact window first
// opens where the window stands; the normal one, whose place the clock's
// own rules chose when it was never kept, opens by them again.
void ClockForm::NoteViewChange(bool compact, FormActions& actions) {
  if (const std::optional<WindowPlace> now = platform_.ShownPlace()) {
    places_.Of(controls_.CompactView) = *now;
  }
  controls_.CompactView = compact;
  ViewChange change{compact, places_.Of(compact)};
  const bool second = fields_.SecondDialShown;
  change.PaintBoxWidth = compact ? CompactWidth(second) : (second ? kTwoDialsWidth : kOneDialWidth);
  change.PaintBoxHeight = compact ? kCompactHeight : kPaintBoxHeight;
  change.KeepCorner = compact;
  actions.View = change;
  actions.RedrawAll = true;
}

// The normal view's widths are the design's; the compact view keeps the
// scale it shows the picture at.
int ClockForm::PaintBoxWidthForDials() const {
  const bool second = fields_.SecondDialShown;
  if (!controls_.CompactView) return second ? kTwoDialsWidth : kOneDialWidth;
  const PaintBoxView view = platform_.PaintBox();
  const double scale = FitScale(view.Width, view.Height, DesignFrame(!second, kAngleOffset));
  if (scale <= 0) return CompactWidth(second);
  return std::max(DevicePixels(DesignFrame(second, kAngleOffset).Width, scale), kLeastCompactWidth);
}

void ClockForm::KeptPlaces(const ViewPlaces& places) {
  places_ = places;
}

ViewPlaces ClockForm::Places() const {
  ViewPlaces places = places_;
  if (const std::optional<WindowPlace> now = platform_.ShownPlace()) {
    places.Of(controls_.CompactView) = *now;
  }
  return places;
}

PictureFit ClockForm::Fit() const {
  return FitPicture(platform_.PaintBox(), controls_.CompactView, fields_.SecondDialShown,
                    fields_.AngleOffset);
}

ClockSettings ClockForm::Settings() const {
  ClockSettings settings = controls_;
  settings.SecondDialShown = fields_.SecondDialShown;
  settings.CounterClockwise = fields_.Direction > 0;
  return settings;
}

// As if the user had set each: "zweite Uhr" sets the width when it changes,
// unless the view changes too, whose place then decides.
FormActions ClockForm::ShowSettings(const ClockSettings& settings) {
  FormActions actions;
  const ClockSettings before = Settings();
  fields_.SecondDialShown = settings.SecondDialShown;
  fields_.Direction = DirectionOf(settings);
  if (settings.CompactView != before.CompactView) {
    NoteViewChange(settings.CompactView, actions);
  } else if (settings.SecondDialShown != before.SecondDialShown) {
    actions.PaintBoxWidth = PaintBoxWidthForDials();
  }
  if (settings.StaysOnTop != before.StaysOnTop) actions.StaysOnTop = settings.StaysOnTop;
  controls_ = settings;
  actions.Controls = Settings();
  ShowChangeSoon(actions);
  return actions;
}

PictureKey ClockForm::KeyOf(const PictureFit& fit) const {
  return {Settings(), fit.Frame, fit.Ratio};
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

// The boxes of the picture's bitmap, as the paint box shows them.
void ClockForm::NoteRedraw(const Redraw& redraw, const PictureFit& fit,
                           FormActions& actions) const {
  actions.RedrawAll = actions.RedrawAll || redraw.All;
  for (const DeviceBox& box : redraw.Boxes) {
    const DeviceBox shown = fit.ToPaintBox(box);
    if (!shown.Empty()) actions.Redraw.push_back(shown);
  }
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
