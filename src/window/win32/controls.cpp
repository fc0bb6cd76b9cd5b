#include "window/win32/controls.h"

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

}  // namespace quivendel
