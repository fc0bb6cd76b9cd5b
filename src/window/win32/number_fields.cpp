/*
 * Links the controls of the panel's number fields to each field's typing rule. Commands, spin
 * steps, timer ticks and keys are matched to a field by control number, timer number or window
 * handle; most then go to that field's Typing object, which works back on the edit control through
 * the Field overrides at the end. One index runs through kNumberFields, kFieldDesigns, the
 * layout's fields and the number ranges, so their order must agree. Create comes before the calls
 * that use the controls.
 */
#include "window/win32/number_fields.h"

#include <algorithm>

#include "form/design_scale.h"
#include "form/form_layout.h"
#include "picture/gdi/wide_text.h"
#include "window/win32/controls.h"

namespace quivendel {
namespace {

// The controls' numbers, and the fields' timers: + the field's index.
constexpr UINT kFieldId = 101;
// FieldOf tells an edit control from a spin control by these ranges alone, so they must not
// overlap: 101 to 110 leaves room for ten fields.
constexpr UINT kUpDownId = 111;
constexpr UINT kLabelId = 131;
// The pause timers are set on the parent window, so the window's own timers must keep clear of
// these numbers.
constexpr UINT_PTR kPauseTimer = 10;

// The edit control's part of the field's box; the spin control takes the rest.
Box EditBox(const Box& field) {
  Box edit = field;
  edit.Width -= kUpDownWidth;
  return edit;
}

// Starts where the edit box ends, so the two boxes together fill the field's width without a gap
// or an overlap.
Box ArrowsBox(const Box& field) {
  const Box edit = EditBox(field);
  return {edit.X + edit.Width, edit.Y, kUpDownWidth, edit.Height};
}

}  // namespace

NumberFields::NumberFields() {
  // The field at index 2 gets timer 12; OnTimer subtracts the same base to find it again.
  for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i].PauseTimer = kPauseTimer + i;
}

void NumberFields::Create(HWND window, HFONT font) {
  const ClockSettings start;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    Field& field = fields_[i];
    const FieldDesign& design = kFieldDesigns[i];
    const UINT index = static_cast<UINT>(i);
    // Each caption begins a group of its own for the dialog manager's
    // arrows: the caption, the field and its arrows.
    field.Label = MakeChild(window, 0, L"STATIC", ShownWideOf(kNumberFields[i].Caption),
                            SS_LEFT | SS_NOPREFIX | WS_GROUP, design.LabelBox, kLabelId + index);
    field.Edit =
        MakeChild(window, WS_EX_CLIENTEDGE, L"EDIT", ShownWideOf(start.*kNumberFields[i].Text),
                  ES_AUTOHSCROLL | WS_TABSTOP, EditBox(design.FieldBox), kFieldId + index);
    // Without UDS_SETBUDDYINT the control does not write its own position into the edit control;
    // UDS_ARROWKEYS makes Up and Down in the field step it.
    field.Arrows = MakeChild(window, 0, UPDOWN_CLASSW, L"", UDS_ARROWKEYS | UDS_NOTHOUSANDS,
                             ArrowsBox(design.FieldBox), kUpDownId + index);
    // The arrows step the field's text, not a number of their own: theirs
    // stays in the middle of a range, so that both arrows always tell.
    SendMessageW(field.Arrows, UDM_SETBUDDY, reinterpret_cast<WPARAM>(field.Edit), 0);
    SendMessageW(field.Arrows, UDM_SETRANGE32, 0, 2);
    SendMessageW(field.Arrows, UDM_SETPOS32, 0, 1);
  }
  SetFont(font);
}

void NumberFields::SetFont(HFONT font) const {
  for (const Field& field : fields_) quivendel::SetFont(field.Label, font);
  for (const Field& field : fields_) quivendel::SetFont(field.Edit, font);
}

HDWP NumberFields::LayOut(HDWP moves, const PanelLayout& layout, double ratio, int panelTop) const {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const FieldPlace& place = layout.Fields[i];
    const Field& field = fields_[i];
    const Box label = CaptionBox(ToDevicePixels(place.Label, ratio), TextWidthOf(field.Label));
    // Deferred moves may hand back a different handle, so each result must feed the next call and
    // the last one goes to the caller.
    moves = PlaceAt(moves, field.Label, label, panelTop);
    moves = PlaceAt(moves, field.Edit, ToDevicePixels(EditBox(place.Field), ratio), panelTop);
    moves = PlaceAt(moves, field.Arrows, ToDevicePixels(ArrowsBox(place.Field), ratio), panelTop);
  }
  return moves;
}

void NumberFields::ShowWithinReach(const Box& clientArea) const {
  for (const Field& field : fields_) {
    quivendel::ShowWithinReach(field.Edit, clientArea);
    quivendel::ShowWithinReach(field.Arrows, clientArea);
  }
}

std::string NumberFields::Text(std::size_t field) const {
  return fields_.at(field).Text();
}

void NumberFields::ShowText(std::size_t field, const std::string& text) {
  fields_.at(field).Typing.ShowText(text);
}

void NumberFields::Correct(const FieldCorrection& correction) {
  fields_.at(correction.Field).Typing.Correct(correction.Seen, correction.Corrected);
}

// A changed text, by the user or by the program; the user's typing ends
// when the focus leaves.
std::optional<std::size_t> NumberFields::OnCommand(UINT id, UINT code) {
  const std::optional<std::size_t> index = FieldOf(id, kFieldId);
  if (!index) return std::nullopt;
  Field& field = fields_[*index];
  if (code == EN_KILLFOCUS) field.Typing.TypingEnded();
  if (code != EN_CHANGE) return std::nullopt;
  // EN_CHANGE also comes from the program's own SetWindowTextW; the flag keeps that from counting
  // as typing, while the caller still learns which field changed.
  if (!field.SettingText) field.Typing.Typed();
  return index;
}

// The spin control's own number stays where it is.
bool NumberFields::OnSpin(UINT id, int delta) {
  const std::optional<std::size_t> index = FieldOf(id, kUpDownId);
  if (!index) return false;
  const NumberFieldRule& rule = kNumberFields[*index];
  const UpDown arrows(rule.Min, rule.Max);
  ShowText(*index, std::to_string(arrows.Stepped(Text(*index), delta)));
  return true;
}

bool NumberFields::OnTimer(UINT_PTR id) {
  // Checked before the subtraction, since an unsigned id below the base would wrap round to a huge
  // index.
  if (id < kPauseTimer || id >= kPauseTimer + fields_.size()) return false;
  fields_[id - kPauseTimer].Typing.PauseEnded(false);
  return true;
}

// Enter ends the typing; Strg+C copies a field's selection; any other key
// starts the pause again, as typing does.
NumberFields::KeyUse NumberFields::OnKeyDown(const MSG& message) {
  const std::optional<std::size_t> index = FieldOf(message.hwnd);
  if (!index) return KeyUse::Passed;
  Field& field = fields_[*index];
  if (message.wParam == VK_RETURN) {
    field.Typing.TypingEnded();
    return KeyUse::Taken;
  }
  DWORD from = 0;
  DWORD to = 0;
  SendMessageW(message.hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&from),
               reinterpret_cast<LPARAM>(&to));
  // Equal ends mean an empty selection: Strg+C is then passed on to the window. With a selection
  // the key returns here and leaves the pause alone.
  if (message.wParam == 'C' && GetKeyState(VK_CONTROL) < 0 && from != to) return KeyUse::ForField;
  field.Typing.KeyActivity();
  return KeyUse::Passed;
}

std::optional<std::size_t> NumberFields::FieldOf(UINT id, UINT first) const {
  if (id < first || id >= first + fields_.size()) return std::nullopt;
  return id - first;
}

std::optional<std::size_t> NumberFields::FieldOf(HWND edit) const {
  const auto found = std::find_if(fields_.begin(), fields_.end(),
                                  [edit](const Field& field) { return field.Edit == edit; });
  if (found == fields_.end()) return std::nullopt;
  return static_cast<std::size_t>(found - fields_.begin());
}

std::string NumberFields::Field::Text() const {
  const int length = GetWindowTextLengthW(Edit);
  // One more than the length, for the terminating null; the text is then cut to what was really
  // copied, as the reported length may be too large.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(Edit, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(std::max(got, 0)));
  return Utf8Of(text);
}

bool NumberFields::Field::HasFocus() const {
  return GetFocus() == Edit;
}

void NumberFields::Field::SetText(const std::string& text) {
  // Must be set around the call: the edit control sends EN_CHANGE before SetWindowTextW returns,
  // so OnCommand runs while the flag is true.
  SettingText = true;
  SetWindowTextW(Edit, ShownWideOf(text).c_str());
  SettingText = false;
}

void NumberFields::Field::SelectAll() {
  SendMessageW(Edit, EM_SETSEL, 0, -1);
}

void NumberFields::Field::StartPause(std::chrono::milliseconds pause) {
  // Setting a timer with the same window and number replaces the running one, so the pause counts
  // from the start again.
  SetTimer(GetParent(Edit), PauseTimer, static_cast<UINT>(pause.count()), nullptr);
}

void NumberFields::Field::StopPause() {
  KillTimer(GetParent(Edit), PauseTimer);
}

}  // namespace quivendel
