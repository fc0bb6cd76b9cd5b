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

void SetFont(HWND control, HFONT font);

// At its design box inside the panel, whose top is given.
void PlaceInPanel(HWND control, const Box& box, int panelTop);

}  // namespace quivendel
