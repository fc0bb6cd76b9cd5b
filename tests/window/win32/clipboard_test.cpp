// "Kopieren"'s pictures on the Windows clipboard while another thread has
// it open: held for a moment, as clipboard managers hold it, the copy waits
// and lands; held on, it is refused, and the other's content stays.
#include "window/win32/copy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

// Last: windows.h defines many macros.
#include "window/win32/windows_api.h"

namespace quivendel {
namespace {

using namespace std::chrono;

// Another thread holds the clipboard open, with a text of its own, for the
// time given.
class OtherHolder {
 public:
  explicit OtherHolder(milliseconds hold)
      : thread_([this, hold] {
          // A window of its own: the clipboard knows its holders by window.
          HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        nullptr, nullptr);
          opened_ = OpenClipboard(window) != 0;
          if (opened_) {
            EmptyClipboard();
            const wchar_t text[] = L"alter Inhalt";
            HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
            std::memcpy(GlobalLock(memory), text, sizeof text);
            GlobalUnlock(memory);
            SetClipboardData(CF_UNICODETEXT, memory);
          }
          SetEvent(holding_);
          std::this_thread::sleep_for(hold);
          if (opened_) CloseClipboard();
          DestroyWindow(window);
        }) {
    WaitForSingleObject(holding_, INFINITE);
  }
  ~OtherHolder() {
    thread_.join();
    CloseHandle(holding_);
  }
  OtherHolder(const OtherHolder&) = delete;
  OtherHolder& operator=(const OtherHolder&) = delete;
  bool Opened() const { return opened_; }

 private:
  HANDLE holding_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  bool opened_ = false;
  std::thread thread_;
};

bool MetafileOnClipboard() {
  if (!OpenClipboard(nullptr)) return false;
  const bool there = IsClipboardFormatAvailable(CF_ENHMETAFILE) != 0;
  CloseClipboard();
  return there;
}

// A metafile of one empty record set is enough for the clipboard.
std::string SomeMetafile() {
  HDC recorder = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
  Rectangle(recorder, 0, 0, 10, 10);
  HENHMETAFILE metafile = CloseEnhMetaFile(recorder);
  std::string bytes(GetEnhMetaFileBits(metafile, 0, nullptr), '\0');
  GetEnhMetaFileBits(metafile, static_cast<UINT>(bytes.size()),
                     reinterpret_cast<BYTE*>(bytes.data()));
  DeleteEnhMetaFile(metafile);
  return bytes;
}

TEST(Clipboard, HeldForAMomentTheCopyWaitsAndLands) {
  const OtherHolder other(milliseconds(kOpenPatienceMs / 5));
  ASSERT_TRUE(other.Opened());
  EXPECT_TRUE(PutPicturesOnClipboard(nullptr, SomeMetafile(), ""));
  EXPECT_TRUE(MetafileOnClipboard());
}

TEST(Clipboard, HeldOnTheCopyIsRefused) {
  bool put = true;
  {
    const OtherHolder other(milliseconds(kOpenPatienceMs * 4));
    ASSERT_TRUE(other.Opened());
    put = PutPicturesOnClipboard(nullptr, SomeMetafile(), "");
  }
  EXPECT_FALSE(put);
  EXPECT_FALSE(MetafileOnClipboard());
}

}  // namespace
}  // namespace quivendel
