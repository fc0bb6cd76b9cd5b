// The panel's number fields on Windows: each an edit control that takes
// any text, its caption to its left and a spin control to its right, under
// the form's typing rule (form/field_typing.h); the arrows, and Up and
// Down in the field, step its number within the field's range. Windows only.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "form/clock_form.h"
#include "form/clock_settings.h"
#include "form/field_typing.h"
#include "form/panel_layout.h"
#include "form/up_down.h"
// Last: windows.h defines many macros.
#include "window/win32/windows_api.h"

namespace quivendel {

class NumberFields {
 public:
  // What a key in a field is for.
  enum class KeyUse {
    Taken,     // the fields took it
    ForField,  // the edit control's own (Strg+C with a selection)
    Passed,    // for the window: its accelerator
  };

  NumberFields();
  NumberFields(const NumberFields&) = delete;
  NumberFields& operator=(const NumberFields&) = delete;

  // Makes the captions, fields and spin controls on the window in the tab
  // order, each field with its start text, in the font.
  void Create(HWND window, HFONT font);
  // The captions and fields in another font, drawn again.
  void SetFont(HFONT font) const;
  // Each at its place in the layout, in device pixels at the ratio below
  // the panel's top, moved with the window's other controls (PlaceAt).
  HDWP LayOut(HDWP moves, const PanelLayout& layout, double ratio, int panelTop) const;
  // A field the client area does not show hidden with its arrows, the
  // others shown.
  void ShowWithinReach(const Box& clientArea) const;

  // The field's edit control, and the field an edit control is.
  HWND Edit(std::size_t field) const { return fields_.at(field).Edit; }
  std::optional<std::size_t> FieldOf(HWND edit) const;

  std::string Text(std::size_t field) const;
  // The program's own setting of a field: no typing of the user's.
  void ShowText(std::size_t field, const std::string& text);
  void Correct(const FieldCorrection& correction);

  // A field's notification: the field whose text changed, when it did.
  std::optional<std::size_t> OnCommand(UINT id, UINT code);
  // A spin control's step: true when it was one of the fields'.
  bool OnSpin(UINT id, int delta);
  // A timer: true when it was a field's pause.
  bool OnTimer(UINT_PTR id);
  // A key going down in the window, before it is dispatched.
  KeyUse OnKeyDown(const MSG& message);

 private:
  class Field final : public FieldControl {
   public:
    HWND Label = nullptr;
    HWND Edit = nullptr;
    HWND Arrows = nullptr;
    UINT_PTR PauseTimer = 0;
    FieldTyping Typing{*this};
    // The program, not the user, is setting the text.
    bool SettingText = false;

    std::string Text() const override;
    bool HasFocus() const override;
    void SetText(const std::string& text) override;
    void SelectAll() override;
    void StartPause(std::chrono::milliseconds pause) override;
    void StopPause() override;
  };

  std::optional<std::size_t> FieldOf(UINT id, UINT first) const;

  std::array<Field, kNumberFields.size()> fields_;  // as kNumberFields
};

}  // namespace quivendel
