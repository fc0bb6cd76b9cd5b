#include "window/win32/controls.h"

#include "form/keyboard_focus.h"

namespace quivendel {

HWND MakeChild(HWND parent, DWORD exStyle, const wchar_t* kind, const std::wstring& text,
               DWORD style, const Box& box, UINT id) {
  return CreateWindowExW(exStyle, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, box.X, box.Y,
                         box.Width, box.Height, parent,
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

void SetFont(HWND control, HFONT font) {
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void PlaceInPanel(HWND control, const Box& box, int panelTop) {
  SetWindowPos(control, nullptr, box.X, panelTop + box.Y, box.Width, box.Height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

Box ClientAreaOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {0, 0, static_cast<int>(client.right), static_cast<int>(client.bottom)};
}

void ShowWithinReach(HWND control, const Box& clientArea) {
  RECT rect{};
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  const Box box{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
  const bool within = WithinReach(box, clientArea);
  if (within != Shown(control)) ShowWindow(control, within ? SW_SHOWNA : SW_HIDE);
}

bool Shown(HWND control) {
  return (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

}  // namespace quivendel
