// Which of the session's running clocks this one is: the lowest number that
// no other running clock holds, held while this one runs by a named mutex
// (Local\Quivendel.Fenster.N), which Windows lets go of when the clock
// ends, however it ends. Windows only.
#pragma once

// Last: windows.h defines many macros.
#include "window/win32/windows_api.h"

namespace quivendel {

class WindowSlot {
 public:
  WindowSlot();
  ~WindowSlot();
  WindowSlot(const WindowSlot&) = delete;
  WindowSlot& operator=(const WindowSlot&) = delete;

  // 0 for the first clock, 1 for the second that runs beside it, ...
  int Number() const { return number_; }

 private:
  HANDLE mutex_ = nullptr;
  int number_ = 0;
};

}  // namespace quivendel
