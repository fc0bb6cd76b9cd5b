// The floor the Windows window is measured against: the least a plain
// Win32 window can do to show two second hands sweeping at the clock's
// default speed, as quivendel_floor does with Qt. Two one-pixel GDI lines
// of length 215 from (235, 247) and (705, 247) in a client area of
// 940 x 495 turn once per 8.64 s (a division minute at the defaults); a
// 16 ms timer (with the system's timers kept to the millisecond, as the
// clock keeps them) moves them, and only when an integer end point moves
// are the old and the new line's bounding boxes repainted: white, then the
// two lines.
#include <windows.h>

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int kWidth = 940;
constexpr int kHeight = 495;
constexpr int kLength = 215;
constexpr std::array<POINT, 2> kCentres{POINT{235, 247}, POINT{705, 247}};
constexpr double kTurnSeconds = 8.64;
constexpr UINT kTickMs = 16;
constexpr UINT_PTR kTimer = 1;
constexpr COLORREF kBlue = RGB(0, 0, 255);

struct Hands {
  LARGE_INTEGER Start{};
  LARGE_INTEGER Frequency{};
  std::array<POINT, 2> Tips{};
  HPEN Pen = nullptr;
  HBRUSH White = nullptr;
};

Hands hands;

std::array<POINT, 2> TipsNow() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  const double seconds =
      static_cast<double>(now.QuadPart - hands.Start.QuadPart) / hands.Frequency.QuadPart;
  const double angle = 2 * std::numbers::pi * seconds / kTurnSeconds;
  std::array<POINT, 2> tips;
  for (std::size_t i = 0; i < kCentres.size(); ++i) {
    tips[i] = {kCentres[i].x + static_cast<LONG>(std::lround(kLength * std::cos(angle))),
               kCentres[i].y + static_cast<LONG>(std::lround(-kLength * std::sin(angle)))};
  }
  return tips;
}

// The line's pixels and one more all round.
void InvalidateLine(HWND window, POINT from, POINT to) {
  const RECT box{std::min(from.x, to.x) - 1, std::min(from.y, to.y) - 1, std::max(from.x, to.x) + 2,
                 std::max(from.y, to.y) + 2};
  InvalidateRect(window, &box, FALSE);
}

void Tick(HWND window) {
  const std::array<POINT, 2> tips = TipsNow();
  for (std::size_t i = 0; i < kCentres.size(); ++i) {
    if (tips[i].x == hands.Tips[i].x && tips[i].y == hands.Tips[i].y) continue;
    InvalidateLine(window, kCentres[i], hands.Tips[i]);
    InvalidateLine(window, kCentres[i], tips[i]);
  }
  hands.Tips = tips;
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  FillRect(dc, &paint.rcPaint, hands.White);
  const HGDIOBJ old = SelectObject(dc, hands.Pen);
  for (std::size_t i = 0; i < kCentres.size(); ++i) {
    MoveToEx(dc, kCentres[i].x, kCentres[i].y, nullptr);
    LineTo(dc, hands.Tips[i].x, hands.Tips[i].y);
  }
  SelectObject(dc, old);
  EndPaint(window, &paint);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_TIMER:
      Tick(window);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint covers it
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_DESTROY:
      KillTimer(window, kTimer);
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, w, l);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  const bool millisecondTimers = timeBeginPeriod(1) == TIMERR_NOERROR;
  QueryPerformanceFrequency(&hands.Frequency);
  QueryPerformanceCounter(&hands.Start);
  hands.Tips = TipsNow();
  hands.Pen = CreatePen(PS_SOLID, 1, kBlue);
  hands.White = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));

  WNDCLASSEXW kind{};
  kind.cbSize = sizeof kind;
  kind.lpfnWndProc = Procedure;
  kind.hInstance = instance;
  kind.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  kind.lpszClassName = L"SecondHandsFloor";
  if (!RegisterClassExW(&kind)) return 1;
  constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT frame{0, 0, kWidth, kHeight};
  AdjustWindowRect(&frame, kStyle, FALSE);
  const HWND window = CreateWindowExW(
      0, kind.lpszClassName, L"Sekundenzeiger", kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
      frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  ShowWindow(window, show);
  SetTimer(window, kTimer, kTickMs, nullptr);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  DeleteObject(hands.Pen);
  if (millisecondTimers) timeEndPeriod(1);
  return static_cast<int>(message.wParam);
}
