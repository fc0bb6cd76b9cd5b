// The desktop as Windows tells it to the window: the monitors' work areas,
// the refresh rate and the dots per inch of the window's monitor, the
// screen's size, and the window's frame around a client area. Windows
// only.
#pragma once

#include <vector>

#include "form/copy_frame.h"
#include "form/design_scale.h"
#include "form/placement.h"
// Last: windows.h defines many macros.
#include "window/win32/windows_api.h"

namespace quivendel {

// The window's style: a frame with title bar, menu and sizing border, its
// controls not painted over.
inline constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// The dots per inch the window is drawn at: its monitor's, as Windows
// tells a window that draws itself at every monitor's (the manifest says
// so); the system's for no window, and on a Windows too old to tell a
// window's.
int DotsPerInchOf(HWND window);

// The window's frame, with its menu bar or without (the compact view),
// around a client area of that size in device pixels, at the dots per inch.
SIZE FrameSizeOf(int clientWidth, int clientHeight, int dotsPerInch, bool withMenu = true);

Box BoxOf(const RECT& rect);

// The work area of every monitor, and of the primary one.
std::vector<Box> WorkAreas();
Box PrimaryWorkArea();

// Refreshes a second of the monitor the window is on; 0 when Windows says
// only "the hardware's default".
double MonitorRefreshRate(HWND window);

// The screen's logical pixels (at the design's 96 to the inch, as the
// copy counts the paint box's) and millimetres, as the GDI tells them;
// nothing known without a screen.
ScreenSize ScreenMeasures();

}  // namespace quivendel
