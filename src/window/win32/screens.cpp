#include "window/win32/screens.h"

namespace quivendel {
namespace {

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(monitor, &info)) {
    reinterpret_cast<std::vector<Box>*>(areas)->push_back(BoxOf(info.rcWork));
  }
  return TRUE;
}

}  // namespace

SIZE FrameSizeOf(int clientWidth, int clientHeight) {
  RECT rect{0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&rect, kFormStyle, TRUE, 0);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

Box BoxOf(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

std::vector<Box> WorkAreas() {
  std::vector<Box> areas;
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
  const ScreenSize size{{GetDeviceCaps(screen, HORZRES), double(GetDeviceCaps(screen, HORZSIZE))},
                        {GetDeviceCaps(screen, VERTRES), double(GetDeviceCaps(screen, VERTSIZE))}};
  ReleaseDC(nullptr, screen);
  return size;
}

}  // namespace quivendel
