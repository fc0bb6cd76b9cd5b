/*
 * Claims the lowest free number by creating named mutexes in turn and keeping the first new one
 * until destruction.
 */
#include "window/win32/window_slot.h"

#include <string>

namespace quivendel {
namespace {

// Far more clocks than anybody runs at once.
constexpr int kMostSlots = 64;

}  // namespace

WindowSlot::WindowSlot() {
  for (int number = 0; number < kMostSlots; ++number) {
    const std::wstring name = L"Local\\Quivendel.Fenster." + std::to_wstring(number);
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, name.c_str());
    if (mutex == nullptr) return;
    // CreateMutexW also succeeds for an existing name; only the last error tells the difference.
    if (GetLastError() != ERROR_ALREADY_EXISTS) {
      mutex_ = mutex;
      number_ = number;
      return;
    }
    CloseHandle(mutex);
  }
}

WindowSlot::~WindowSlot() {
  if (mutex_ != nullptr) CloseHandle(mutex_);
}

}  // namespace quivendel
