// The clock's one window on Windows: the picture above, the panel of
// settings below, the menu on top. A thin shell over the form
// (ClockForm): the window procedure tells it what happened and carries out
// the actions it returns; the form holds the settings and the four fields
// and decides what each refresh of the screen shows.
//
// Its parts, as the form's design names them:
//   PaintBox1      a child window showing the kept bitmap
//   Panel1         the strip along the bottom, in the panel's colour
//   Label1..3      "Grundzahl", "Stunden/Tag", "geogr.Länge"
//   se_grundzahl, se_tagstunden, se_laenge
//                  edit controls that take any text, each with its spin
//                  control UpDown1..3 to its right (number_fields.h)
//   RadioButton3, RadioButton1, RadioButton2
//                  "Ortszeit", "Weltzeit", "Sternzeit"
//   MainMenu1      the menu of the form's design (kMenus), whose "Hilfe"
//                  shows the "Über Quivendel" box
//   Timer1         a one-shot timer for the refresh the form asks for
// In the compact view the window has no menu and its panel stands below
// the client area; the picture's context menu offers the menu's items.
// Windows only.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "form/clock_form.h"
#include "form/design_scale.h"
#include "form/form_layout.h"
#include "form/kept_start.h"
#include "form/kept_store.h"
#include "form/settings_keeper.h"
#include "picture/gdi/gdi_layers.h"
#include "picture/gdi/gdi_text_metrics.h"
#include "window/win32/number_fields.h"
// Last: windows.h defines many macros.
#include "window/win32/windows_api.h"

namespace quivendel {

class MainWindow final : private FormPlatform {
 public:
  // The store outlives the window; `kept` is what the clock starts with
  // from it; `before` how many of the session's clocks run already.
  MainWindow(KeptStore& store, const KeptStart& kept, int before);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Makes the window with the kept settings and shows it; false when
  // Windows cannot make it.
  bool Create(int show);

  // A message before it is dispatched: true when the window took it (its
  // accelerator, Tab between the controls, the arrows in the radio group,
  // Enter in a field).
  bool PreTranslate(const MSG& message);

 private:
  // The window's own parts, made with it and destroyed with it.
  struct Controls {
    HWND Form = nullptr;
    HWND PaintBox1 = nullptr;
    std::array<HWND, kSecondDialModes.size()> ModeButtons{};  // by mode
    HMENU MainMenu1 = nullptr;
    HFONT PanelFont = nullptr;
    HBRUSH PanelBrush = nullptr;
    HACCEL Accelerators = nullptr;
  };

  // What the form asks of the platform.
  PaintBoxView PaintBox() const override;
  bool OnScreen() const override;
  double RefreshRate() const override;
  std::chrono::nanoseconds Monotonic() const override;
  ScreenSize Screen() const override;
  std::optional<WindowPlace> ShownPlace() const override;

  static LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM w, LPARAM l);
  static LRESULT CALLBACK PaintBoxProcedure(HWND window, UINT message, WPARAM w, LPARAM l);
  bool RegisterClasses() const;
  LRESULT OnMessage(UINT message, WPARAM w, LPARAM l);
  LRESULT OnPositionChanged(WPARAM w, LPARAM l);
  void OnCommand(UINT id, UINT code);
  void OnTimer(UINT_PTR id);
  void OnClose();
  void PaintBox1Paint();
  void ShowFitted(HDC dc, const PictureFit& fit, const std::vector<DeviceBox>& asked,
                  const RECT& part);

  void OnDpiChanged(int dotsPerInch, const RECT& suggested);
  bool ScaledFrame(int dotsPerInch, SIZE& frame) const;
  SIZE ClientAt(int dotsPerInch) const;
  SIZE LeastFrame() const;
  // Device pixels a logical pixel takes at the window's dots per inch, and
  // a logical length in them.
  double Ratio() const;
  int Device(int logical) const;
  HFONT MakePanelFont() const;

  void CreateComponents(HWND window);
  void CreateModeButtons(HWND window);
  void CreateMenu(HWND window);
  void MarkModeTabStop() const;
  void LayOut();
  void KeepFocusWithinReach();
  void PlaceOnScreen(const std::optional<WindowPlace>& kept, int before);
  void ChangeView(const ViewChange& change);
  void StayOnTop(bool onTop) const;
  void ShowContextMenu(LPARAM at) const;
  bool Compact() const;

  bool OnTab(bool back);
  bool OnArrow(HWND button, WPARAM key);
  void FocusByKeyboard(HWND control);
  HWND FocusToRestore() const;

  void Carry(const FormActions& actions);
  void ShowInControls(const ClockSettings& settings);
  void ShowRedraw(const FormActions& actions) const;
  void SetPaintBoxWidth(int width);
  void ShowAbout() const;

  void Choose(MenuCommand command);
  void kopieren1Click();
  void KeepSoon();
  void KeepNow();
  WindowPlace FramePlace() const;
  void Say(const std::string& line) const;

  ViewPlaces keptPlaces_;
  ClockSettings keptSettings_;
  int before_;
  std::optional<std::string> readProblem_;
  SettingsKeeper keeper_;
  const GdiTextMetrics metrics_;
  ClockForm form_;
  GdiLayers layers_;
  Controls controls_;
  NumberFields fields_;
  // The dots per inch of the window's monitor, which its controls and
  // fonts are scaled to.
  int dotsPerInch_ = kDesignDotsPerInch;
  // The control that had the focus when the window was last left.
  HWND leftFocus_ = nullptr;
  std::chrono::steady_clock::time_point start_;
  double refreshRate_ = 0;
};

}  // namespace quivendel
