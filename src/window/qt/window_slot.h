// Which of the user's running clocks this one is: the lowest number that no
// other running clock holds, held while this one runs by a lock on a file
// in the user's runtime folder ($XDG_RUNTIME_DIR/Quivendel/fenster-N.lock),
// which the system lets go of when the clock ends, however it ends.
// Without a runtime folder every clock is the first.
#pragma once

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
  int file_ = -1;
  int number_ = 0;
};

}  // namespace quivendel
