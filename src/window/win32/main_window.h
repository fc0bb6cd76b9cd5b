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
//                  control UpDown1..3 to its right
//   RadioButton3, RadioButton1, RadioButton2
//                  "Ortszeit", "Weltzeit", "Sternzeit"
//   MainMenu1      "Datei" (Kopieren, Ende) and "Einstellungen" (zweite Uhr,
//                  mathematische Richtung, Zeitbezeichnungen)
//   Timer1         a one-shot timer for the refresh the form asks for
// Windows only.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "form/clock_form.h"
#include "form/clock_settings.h"
#include "form/kept_settings.h"
#include "picture/gdi/gdi_text_metrics.h"
#include "picture/gdi/kept_bitmap.h"
#include "window/win32/registry_store.h"
// Last: windows.h defines many macros.
#include "window/win32/windows_api.h"

namespace quivendel {

class MainWindow final : private FormPlatform {
 public:
  // The store and the state it read outlive the window.
  MainWindow(RegistryStore& store, const RegistryStore::Reading& kept);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Makes the window with the kept settings and shows it; false when
  // Windows cannot make it.
  bool Create(int show);

  // A message before it is dispatched: true when the window took it (its
  // accelerator, Tab between the controls, Enter in a field).
  bool PreTranslate(const MSG& message);

 private:
  // The window's parts, made with it and destroyed with it.
  struct Controls {
    HWND Form = nullptr;
    HWND PaintBox1 = nullptr;
    std::array<HWND, kNumberFields.size()> Labels{};  // as kNumberFields
    std::array<HWND, kNumberFields.size()> Fields{};
    std::array<HWND, kNumberFields.size()> UpDowns{};
    std::array<HWND, kSecondDialModes.size()> ModeButtons{};  // by mode
    HMENU Einstellungen = nullptr;
    HFONT PanelFont = nullptr;
    HBRUSH PanelBrush = nullptr;
    HACCEL Accelerators = nullptr;
  };

  // A field the user types into, and the correction its text waits for.
  struct FieldTyping {
    bool Typed = false;
    std::optional<FieldCorrection> Held;
  };

  // What the form asks of the platform.
  PaintBoxView PaintBox() const override;
  bool OnScreen() const override;
  double RefreshRate() const override;
  std::chrono::nanoseconds Monotonic() const override;
  ScreenSize Screen() const override;

  static LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM w, LPARAM l);
  static LRESULT CALLBACK PaintBoxProcedure(HWND window, UINT message, WPARAM w, LPARAM l);
  LRESULT OnMessage(UINT message, WPARAM w, LPARAM l);
  void OnCommand(UINT id, UINT code);
  bool OnSpin(UINT id, int delta);
  void OnTimer(UINT_PTR id);
  void PaintBox1Paint();

  void CreateComponents(HWND window);
  void LayOut();
  void PlaceOnScreen();
  void Carry(const FormActions& actions);
  void ShowInControls(const ClockSettings& settings);
  void ShowRedraw(const FormActions& actions);
  void SetPaintBoxWidth(int width);

  // The number fields: their texts, and their corrections held while the
  // user types.
  std::string FieldText(std::size_t field) const;
  void ShowFieldText(std::size_t field, const std::string& text);
  void FieldEdited(std::size_t field);
  void Correct(const FieldCorrection& correction);
  bool Typing(std::size_t field) const;
  void TypingEnded(std::size_t field);

  void kopieren1Click();
  void KeepSoon();
  void KeepNow();
  KeptState Shown() const;
  void Say(const std::string& line) const;

  RegistryStore& store_;
  KeptState kept_;
  std::optional<std::string> readProblem_;
  const GdiTextMetrics metrics_;
  ClockForm form_;
  KeptBitmap bitmap_;
  Controls controls_;
  std::array<FieldTyping, kNumberFields.size()> typing_;
  std::chrono::steady_clock::time_point start_;
  double refreshRate_ = 0;
  bool settingText_ = false;  // the program, not the user, sets a field's text
  bool closing_ = false;
};

}  // namespace quivendel
