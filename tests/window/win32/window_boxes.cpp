// The test's look at where the clock's window has its controls: one line
// for each child control, "class left top right bottom shown|hidden text",
// the box in the window's client area in device pixels, after a first
// line "client WIDTH HEIGHT".
//
//   window_boxes OUT_FILE
//
// Exits 0 when it found the window, 1 when it did not within 30 s.
#include <fstream>
#include <string>

#include "picture/gdi/wide_text.h"
// Last: windows.h defines many macros.
#include "picture/gdi/gdi_api.h"

namespace {

BOOL CALLBACK Describe(HWND child, LPARAM out) {
  wchar_t kind[64] = {};
  GetClassNameW(child, kind, 64);
  wchar_t text[256] = {};
  GetWindowTextW(child, text, 256);
  RECT box{};
  GetWindowRect(child, &box);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&box), 2);
  const bool shown = (GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) != 0;
  *reinterpret_cast<std::ofstream*>(out)
      << quivendel::Utf8Of(kind) << " " << box.left << " " << box.top << " " << box.right << " "
      << box.bottom << " " << (shown ? "shown" : "hidden") << " " << quivendel::Utf8Of(text)
      << "\n";
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 2;
  HWND window = nullptr;
  for (int attempt = 0; attempt < 300 && window == nullptr; ++attempt) {
    window = FindWindowW(L"QuivendelForm1", nullptr);
    if (window == nullptr) Sleep(100);
  }
  if (window == nullptr) return 1;
  RECT client{};
  GetClientRect(window, &client);
  std::ofstream out(argv[1], std::ios::binary);
  out << "client " << client.right << " " << client.bottom << "\n";
  EnumChildWindows(window, Describe, reinterpret_cast<LPARAM>(&out));
  return 0;
}
