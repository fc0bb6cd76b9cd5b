// Making the window's child controls and placing them in the panel.
// Windows only.
#pragma once

#include <string>

#include "form/placement.h"
// Last: windows.h defines many macros.
#include "window/win32/windows_api.h"

namespace quivendel {

// A visible child control of the kind, its box in the client area.
HWND MakeChild(HWND parent, DWORD exStyle, const wchar_t* kind, const std::wstring& text,
               DWORD style, const Box& box, UINT id);

// The control in the font, drawn again in it.
void SetFont(HWND control, HFONT font);

// The width of the control's text in its font, in device pixels; 0 when
// it cannot be measured.
int TextWidthOf(HWND control);

// At its box, in device pixels, moved down by `top` (the panel's top for a
// control of the panel): with the other controls of the layout moved at
// once (a BeginDeferWindowPos handle, which it returns to go on with), or
// at once on its own where that handle is null or fails.
HDWP PlaceAt(HDWP moves, HWND control, const Box& box, int top);

// The window's client area from its top-left corner.
Box ClientAreaOf(HWND window);

// Shown while some of it lies in the client area of its parent (given),
// hidden otherwise, so that neither Tab nor the arrows reach it.
void ShowWithinReach(HWND control, const Box& clientArea);

// Whether the control is shown, whatever its parent is.
bool Shown(HWND control);

}  // namespace quivendel
