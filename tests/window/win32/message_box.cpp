// The test's look at a message box of the clock's: waits for a dialog box
// of the title, writes its text to a file in UTF-8 and presses its OK
// button, as a user reading it would.
//
//   message_box TITLE OUT_FILE
//
// Exits 0 when it read and closed the box, 1 when no box came within 30 s,
// 2 on wrong arguments.
#include <fstream>
#include <string>

#include "picture/gdi/wide_text.h"
// Last: windows.h defines many macros.
#include "picture/gdi/gdi_api.h"

namespace {

// A message box's text stands in its static control 0xFFFF; the longest
// static text where the system numbers it otherwise.
BOOL CALLBACK LongestStatic(HWND child, LPARAM found) {
  wchar_t kind[16] = {};
  GetClassNameW(child, kind, 16);
  auto& text = *reinterpret_cast<std::wstring*>(found);
  if (std::wstring(kind) == L"Static") {
    wchar_t buffer[4096] = {};
    const int length = GetWindowTextW(child, buffer, 4096);
    if (length > static_cast<int>(text.size()))
      text.assign(buffer, static_cast<std::size_t>(length));
  }
  return TRUE;
}

std::wstring BoxText(HWND box) {
  wchar_t buffer[4096] = {};
  if (GetDlgItemTextW(box, 0xFFFF, buffer, 4096) > 0) return buffer;
  std::wstring text;
  EnumChildWindows(box, LongestStatic, reinterpret_cast<LPARAM>(&text));
  return text;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  HWND box = nullptr;
  for (int attempt = 0; attempt < 300 && box == nullptr; ++attempt) {
    box = FindWindowW(L"#32770", argv[1]);
    if (box == nullptr || !IsWindowVisible(box)) {
      box = nullptr;
      Sleep(100);
    }
  }
  if (box == nullptr) return 1;
  std::ofstream(argv[2], std::ios::binary) << quivendel::Utf8Of(std::wstring_view(BoxText(box)));
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  return 0;
}
