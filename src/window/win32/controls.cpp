/*
 * Helpers for child controls: they create them, measure their text, and move or hide them.
 * Positions are in the parent's client coordinates, and visibility is read from each control's own
 * style.
 */
#include "window/win32/controls.h"

#include <algorithm>

#include "form/keyboard_focus.h"

namespace quivendel {

HWND MakeChild(HWND parent, DWORD exStyle, const wchar_t* kind, const std::wstring& text,
               DWORD style, const Box& box, UINT id) {
  // For a child window the menu argument carries the control's id.
  return CreateWindowExW(exStyle, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, box.X, box.Y,
                         box.Width, box.Height, parent,
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

void SetFont(HWND control, HFONT font) {
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

int TextWidthOf(HWND control) {
  const int length = GetWindowTextLengthW(control);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(control, text.data(), length + 1);
  const HDC dc = GetDC(control);
  if (dc == nullptr) return 0;
  // A fresh DC does not have the control's font selected, so the width would be wrong without
  // this. Null means the system font.
  const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  const HGDIOBJ before = font != nullptr ? SelectObject(dc, font) : nullptr;
  SIZE size{};
  const bool measured = GetTextExtentPoint32W(dc, text.c_str(), std::max(got, 0), &size) != 0;
  if (before != nullptr) SelectObject(dc, before);
  ReleaseDC(control, dc);
  return measured ? static_cast<int>(size.cx) : 0;
}

// Adds the move to the batch, with box.Y counted from top: 10 under a top of 40 lands at 50. Go on
// with the returned handle, which may differ from the one passed; after null, this control was
// moved directly.
HDWP PlaceAt(HDWP moves, HWND control, const Box& box, int top) {
  constexpr UINT kFlags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS;
  if (moves != nullptr) {
    moves =
        DeferWindowPos(moves, control, nullptr, box.X, top + box.Y, box.Width, box.Height, kFlags);
    if (moves != nullptr) return moves;
  }
  SetWindowPos(control, nullptr, box.X, top + box.Y, box.Width, box.Height, kFlags);
  return nullptr;
}

Box ClientAreaOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {0, 0, static_cast<int>(client.right), static_cast<int>(client.bottom)};
}

void ShowWithinReach(HWND control, const Box& clientArea) {
  RECT rect{};
  GetWindowRect(control, &rect);
  // GetWindowRect gives screen coordinates; both corners are mapped to the parent's for comparison
  // with clientArea.
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  const Box box{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
  const bool within = WithinReach(box, clientArea);
  // Acts only on a change, and SW_SHOWNA shows the control without activating it.
  if (within != Shown(control)) ShowWindow(control, within ? SW_SHOWNA : SW_HIDE);
}

bool Shown(HWND control) {
  // IsWindowVisible would also be false while a parent is hidden; this bit tells the control's own
  // state.
  return (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

}  // namespace quivendel
