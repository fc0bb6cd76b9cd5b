/*
 * Asks Windows for sizes and rates and turns the answers into the form's own types. Functions that
 * older systems lack are looked up by name through User32Function, once per process, and the
 * pointers are kept in function-local statics. Where an answer fails, DotsPerInchOf and
 * FrameSizeOf fall back to the older calls, and MonitorRefreshRate gives 0.
 */
#include "window/win32/screens.h"

namespace quivendel {
namespace {

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas) {
  MONITORINFO info{};
  // GetMonitorInfoW fails unless cbSize is set beforehand.
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(monitor, &info)) {
    reinterpret_cast<std::vector<Box>*>(areas)->push_back(BoxOf(info.rcWork));
  }
  // TRUE goes on to the next monitor, even when this one could not be asked.
  return TRUE;
}

// What Windows 10 (1607) tells of a monitor's dots per inch, looked up so
// that the clock still starts where Windows cannot tell it; null there.
template <typename Function>
Function* User32Function(const char* name) {
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return nullptr;
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

using DpiForWindow = UINT WINAPI(HWND);
using AdjustForDpi = BOOL WINAPI(LPRECT, DWORD, BOOL, DWORD, UINT);

int SystemDotsPerInch() {
  const HDC screen = GetDC(nullptr);
  if (screen == nullptr) return kDesignDotsPerInch;
  const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dotsPerInch > 0 ? dotsPerInch : kDesignDotsPerInch;
}

}  // namespace

int DotsPerInchOf(HWND window) {
  static DpiForWindow* const dpiForWindow = User32Function<DpiForWindow>("GetDpiForWindow");
  if (window != nullptr && dpiForWindow != nullptr) {
    if (const UINT dotsPerInch = dpiForWindow(window); dotsPerInch > 0) {
      return static_cast<int>(dotsPerInch);
    }
  }
  return SystemDotsPerInch();
}

SIZE FrameSizeOf(int clientWidth, int clientHeight, int dotsPerInch, bool withMenu) {
  static AdjustForDpi* const adjustForDpi =
      User32Function<AdjustForDpi>("AdjustWindowRectExForDpi");
  // The adjustment moves the corners outward from the client area, so the size is their
  // difference: with borders of 8 and 51 above, 940 by 495 becomes (-8, -51, 948, 503), that is
  // 956 by 554.
  RECT rect{0, 0, clientWidth, clientHeight};
  if (adjustForDpi == nullptr ||
      !adjustForDpi(&rect, kFormStyle, withMenu ? TRUE : FALSE, 0, static_cast<UINT>(dotsPerInch))) {
    AdjustWindowRectEx(&rect, kFormStyle, withMenu ? TRUE : FALSE, 0);
  }
  return {rect.right - rect.left, rect.bottom - rect.top};
}

Box BoxOf(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

std::vector<Box> WorkAreas() {
  std::vector<Box> areas;
  // The callback runs before EnumDisplayMonitors returns, so the local vector's address stays
  // valid for it.
  EnumDisplayMonitors(nullptr, nullptr, AddWorkArea, reinterpret_cast<LPARAM>(&areas));
  return areas;
}

Box PrimaryWorkArea() {
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return BoxOf(area);
}

double MonitorRefreshRate(HWND window) {
  MONITORINFOEXW info{};
  // The size of the longer EX structure is what makes Windows fill in szDevice, needed below.
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info)) return 0;
  DEVMODEW mode{};
  mode.dmSize = sizeof mode;
  if (!EnumDisplaySettingsW(info.szDevice, ENUM_CURRENT_SETTINGS, &mode)) return 0;
  return mode.dmDisplayFrequency > 1 ? mode.dmDisplayFrequency : 0;
}

ScreenSize ScreenMeasures() {
  const HDC screen = GetDC(nullptr);
  if (screen == nullptr) return {};
  const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  // One ratio, from the vertical dots per inch, serves both directions; the millimetres are not
  // divided.
  const double ratio = RatioOfDotsPerInch(dotsPerInch > 0 ? dotsPerInch : kDesignDotsPerInch);
  const ScreenSize size{{WholeLogicalPixels(GetDeviceCaps(screen, HORZRES), ratio),
                         double(GetDeviceCaps(screen, HORZSIZE))},
                        {WholeLogicalPixels(GetDeviceCaps(screen, VERTRES), ratio),
                         double(GetDeviceCaps(screen, VERTSIZE))}};
  ReleaseDC(nullptr, screen);
  return size;
}

}  // namespace quivendel
