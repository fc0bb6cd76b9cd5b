// The clock's window without its widgets: the four state fields, the
// settings the controls show, what each handler does, when the picture is
// worked out and which of its pixels go to the screen, when the timer ticks
// next, what screen readers hear and what "Kopieren" copies. No toolkit's
// types: the Qt window and the Windows window are shells around it that
// draw the widgets, keep the picture's layers and carry out what it asks.
//
// The form is driven by messages, each a call on the window's one thread:
// the shell tells what happened and carries out the FormActions the call
// returns, after it returned (never from inside a call, so that a control
// that hears its own change and tells the form again is a new message).
// What the platform knows, the form asks through FormPlatform when it
// needs it. A Windows procedure, for instance, reads:
//
//   WM_CREATE           Carry(form.Create());
//   WM_ACTIVATE         form.Activate();                (when it becomes active)
//   WM_TIMER            KillTimer(...); Carry(form.Tick());
//   WM_PAINT            Painted p = form.Paint(layers);
//                       if (p.BitmapReady) show the layers in the update region;
//                       Carry(p.Then);
//   WM_SIZE, WM_MOVE    Carry(form.WindowChanged()); Carry(form.Exposed());
//   WM_SHOWWINDOW       Carry(form.Exposed());
//   EN_CHANGE           Carry(form.FieldChanged(field, text of the edit control));
//   BN_CLICKED (radio)  Carry(form.ModeChosen(mode));
//   "Kopieren", Strg+C  CopyOrder order = form.Copy(); Carry(order.Then);
//                       record order's flavours, put them on the clipboard
//   other menu items    Carry(form.Choose(the item's command));  (the form toggles)
//   Strg+Q              Carry(form.Choose(MenuCommand::Ende));
//   WM_LBUTTONDBLCLK    Carry(form.PictureDoubleClicked());   (on the paint box)
//   WM_CONTEXTMENU      if (form.OffersContextMenu()) the ContextMenuItems
//
// where Carry does what the actions say: the timer first (a later message
// may ask again), then the view, staying on top, the controls, the
// window's width, the fields' corrections, the readings, the paint box's
// boxes, the keeper, closing, and last the "Über Quivendel" box.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/clock_settings.h"
#include "form/copy_frame.h"
#include "form/form_layout.h"
#include "form/picture_fit.h"
#include "form/picture_key.h"
#include "form/placement.h"
#include "form/running_picture.h"
#include "picture/canvas.h"
#include "picture/clock_picture.h"
#include "picture/device_box.h"
#include "picture/dial.h"
#include "picture/picture_layers.h"
#include "picture/text_metrics.h"
#include "time/second_dial.h"
#include "time/utc_clock.h"

namespace quivendel {

// What the form asks of the platform; every answer is the state at the
// moment of asking, and asking changes nothing.
class FormPlatform {
 public:
  virtual ~FormPlatform() = default;
  virtual PaintBoxView PaintBox() const = 0;
  // Whether the window is on the screen: shown, not minimised, not covered
  // wholly where the platform can tell.
  virtual bool OnScreen() const = 0;
  // Refreshes a second of the screen the window is on; 0 when unknown.
  virtual double RefreshRate() const = 0;
  // The time on a clock that only goes forward, from any fixed start.
  virtual std::chrono::nanoseconds Monotonic() const = 0;
  // The size of the screen the window is on, in pixels and millimetres.
  virtual ScreenSize Screen() const = 0;
  // Where the window stands as the user left it (placement.h); none while
  // it stands otherwise: not yet shown, minimised or maximised.
  virtual std::optional<WindowPlace> ShownPlace() const = 0;
};

// The state fields of the form's design.
struct FormFields {
  bool SecondDialShown = true;        // follows the check mark of "zweite Uhr"
  bool SummerTime = false;            // set at activation and by every picture
  std::int32_t Direction = 1;         // +1 with "mathematische Richtung" checked, else -1
  double AngleOffset = kAngleOffset;  // π/2, never changed
  friend bool operator==(const FormFields&, const FormFields&) = default;
};

// A picture read the field's text as Seen and used Corrected. The field
// shows the correction when the user's typing ends, and only if its text
// is still Seen then.
struct FieldCorrection {
  std::size_t Field = 0;  // as kNumberFields
  std::string Seen;
  std::string Corrected;
  friend bool operator==(const FieldCorrection&, const FieldCorrection&) = default;
};

// The window changes between its views (compact_view.h).
struct ViewChange {
  bool Compact = false;
  // Where the window was last left in that view; none: with the paint box
  // at the view's own size below, and where the window stands (KeepCorner:
  // its frame's corner stays) or in the middle of the screen, as at the
  // start with nothing kept.
  std::optional<WindowPlace> Place;
  int PaintBoxWidth = 0;  // the design's, or CompactWidth × kCompactHeight
  int PaintBoxHeight = 0;
  bool KeepCorner = false;  // the compact view opens where the window stands
  friend bool operator==(const ViewChange&, const ViewChange&) = default;
};

// What the shell does when a call returns; empty members ask nothing.
struct FormActions {
  // Start the timer (again) to tick once after this long, replacing a tick
  // already asked for: whole milliseconds, rounded up. None: leave the
  // timer as it is; after a tick that asks nothing it rests.
  std::optional<std::chrono::milliseconds> TickAfter;
  // Show the compact view (only the picture) or the normal one (the menu
  // bar and the panel too), and at that place.
  std::optional<ViewChange> View;
  // Keep the window above the others, or no longer.
  std::optional<bool> StaysOnTop;
  // The controls show these settings: texts, mode, check marks. Set only
  // what differs, so that a cursor in a field stays where it is.
  std::optional<ClockSettings> Controls;
  // The window becomes as wide as this paint box; its height stays.
  std::optional<int> PaintBoxWidth;
  std::vector<FieldCorrection> Corrections;
  // The paint box's name for screen readers, when it changed.
  std::optional<std::string> Readings;
  // Draw the paint box again, all of it or these device pixels.
  bool RedrawAll = false;
  std::vector<DeviceBox> Redraw;
  // A setting, or the window's place, may have changed: time to keep them.
  bool SettingsChanged = false;
  // Close the window, which ends the program.
  bool Close = false;
  // Show the "Über Quivendel" box (AboutText), last: it waits for the user.
  bool ShowAbout = false;
};

// What the paint asks: the layers, once up to date, onto the paint box.
struct Painted {
  bool BitmapReady = false;  // false: there is no bitmap of this size
  FormActions Then;
};

// What "Kopieren" puts on the clipboard: the picture of one instant, read
// once, of the settings the controls show, at the paint box's size,
// recorded in each flavour the platform offers (Linux: PNG, SVG and the
// enhanced metafile; Windows: the enhanced metafile and PNG), and its
// readings as text for programs that paste text. The vector pictures draw
// the white rectangle (-1, -1, W + 2, H + 2) and set the brush clear
// before the picture, as the metafile's recording does; all state the same
// physical size. In the compact view the copy is the picture of the design
// size, of the physical size it is shown at.
struct CopyOrder {
  Instant At;
  ClockSettings Settings;  // as the picture corrected them
  PictureFrame Frame;      // the picture's size and the angle offset
  // The bitmap's: as on the screen, but no more device pixels than a
  // window's bitmap holds (bitmap_size.h).
  double DevicePixelRatio = 1;
  PhysicalSize Size;  // what every flavour states
  // The lines quivendel-render prints for the instant and settings
  // (ReadoutText), each ending in "\n".
  std::string Text;
  // The copy is a picture like any other: its corrections and readings.
  FormActions Then;

  // The copied picture on a canvas.
  void Paint(TCanvas& canvas) const;
};

class ClockForm {
 public:
  // The platform and the metrics outlive the form. Texts are measured as
  // the shell's layers draw them, whose lines reach so far beyond their bands.
  ClockForm(const FormPlatform& platform, std::shared_ptr<const UtcClock> clock,
            const TextMetrics& metrics, LineReach reach = {});

  // The window was created: the state fields take their start values, and
  // the timer runs.
  FormActions Create();
  // The window became the active one: summer time as the clock reads it.
  void Activate();

  // The timer's tick, one shot asked for by TickAfter. Off the screen the
  // timer rests until Exposed.
  FormActions Tick();
  // The window may have come onto or gone off the screen.
  FormActions Exposed();
  // The window moved or changed its size.
  FormActions WindowChanged();

  // The paint box is to be painted: the layers are brought up to date.
  Painted Paint(KeptLayers& layers);
  // The whole picture of the clock's instant on any canvas, at the paint
  // box's size.
  FormActions PaintPicture(TCanvas& canvas);

  // The user changed a control.
  FormActions FieldChanged(std::size_t field, std::string_view text);  // as kNumberFields
  FormActions ModeChosen(SecondDialMode mode);

  // The menu's commands: Choose carries out "Ende" (Close), the items of
  // "Einstellungen", which toggle their check marks, and "Über Quivendel …"
  // (ShowAbout); "Kopieren" is Copy, whose order the shell records, and
  // asks nothing of Choose.
  FormActions Choose(MenuCommand command);
  CopyOrder Copy();
  FormActions Close();
  FormActions ToggleSecondDial();
  FormActions ToggleDirection();
  FormActions ToggleLabels();
  // Entering the compact view keeps the place the window leaves, and goes
  // to where the compact view was left (none: at its own size where the
  // window stands); leaving it likewise.
  FormActions ToggleCompactView();
  FormActions ToggleStaysOnTop();

  // A double click on the picture: it leaves the compact view.
  FormActions PictureDoubleClicked();
  // Whether the picture offers its context menu (ContextMenuItems): in the
  // compact view, which shows no menu bar.
  bool OffersContextMenu() const;

  // The settings as the controls show them, and the program's own setting
  // of them (those kept from the last run).
  ClockSettings Settings() const;
  FormActions ShowSettings(const ClockSettings& settings);

  // The places each view was left at in the last run; and where they are
  // now, the shown view's where the window stands (when the platform tells
  // it), for keeping.
  void KeptPlaces(const ViewPlaces& places);
  ViewPlaces Places() const;

  // How the picture stands in the paint box now.
  PictureFit Fit() const;

  const FormFields& Fields() const { return fields_; }
  // What the dials of the last picture showed.
  const PictureReport& LastReport() const { return lastReport_; }
  // The instant of the running picture, by a tick or a paint; none before
  // the first.
  std::optional<Instant> PictureInstant() const { return running_.PictureInstant(); }

 private:
  PictureKey KeyOf(const PictureFit& fit) const;
  void NotePicture(const ClockSettings& shown, const TakenPicture& taken, FormActions& actions);
  void NoteRedraw(const Redraw& redraw, const PictureFit& fit, FormActions& actions) const;
  void NoteViewChange(bool compact, FormActions& actions);
  int PaintBoxWidthForDials() const;
  void ShowChangeSoon(FormActions& actions);
  void AskTick(std::chrono::milliseconds after, FormActions& actions);

  const FormPlatform& platform_;
  std::shared_ptr<const UtcClock> clock_;
  FormFields fields_;
  // The texts, the mode, "Zeitbezeichnungen", "Kompaktansicht" and "Immer
  // im Vordergrund" as the controls show them; the second dial and the
  // direction are the fields'.
  ClockSettings controls_;
  ViewPlaces places_;  // where each view was left
  RunningPicture running_;
  bool tickAsked_ = false;
  PictureReport lastReport_;
  std::string readings_;  // as last told
};

}  // namespace quivendel
