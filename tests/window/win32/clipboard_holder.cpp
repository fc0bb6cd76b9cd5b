// Another program on the clipboard, for the window test: holds it open
// with a text of its own on it until a file appears, or says whether that
// text is still all the clipboard holds.
//
//   clipboard_holder hold RELEASE_FILE   prints "held" once it holds the clipboard
//   clipboard_holder check               exits 0 when only the text is there
#include <cstdio>
#include <cstring>
#include <string>

#include <windows.h>

namespace {

constexpr wchar_t kText[] = L"alter Inhalt";

bool Open() {
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (OpenClipboard(nullptr)) return true;
    Sleep(100);
  }
  return false;
}

int Hold(const char* release) {
  if (!Open()) return 1;
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof kText);
  std::memcpy(GlobalLock(memory), kText, sizeof kText);
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  std::printf("held\n");
  std::fflush(stdout);
  while (GetFileAttributesA(release) == INVALID_FILE_ATTRIBUTES) Sleep(50);
  CloseClipboard();
  return 0;
}

int Check() {
  if (!Open()) return 1;
  bool same = false;
  if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
    const auto* text = static_cast<const wchar_t*>(GlobalLock(memory));
    same = text != nullptr && std::wcscmp(text, kText) == 0;
    GlobalUnlock(memory);
  }
  const bool metafile = IsClipboardFormatAvailable(CF_ENHMETAFILE) != 0;
  CloseClipboard();
  if (!same) std::fprintf(stderr, "the clipboard's text is gone\n");
  if (metafile) std::fprintf(stderr, "a metafile is on the clipboard\n");
  return same && !metafile ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "hold") return Hold(argv[2]);
  if (argc == 2 && std::string(argv[1]) == "check") return Check();
  std::fprintf(stderr, "usage: clipboard_holder hold RELEASE_FILE | check\n");
  return 2;
}
