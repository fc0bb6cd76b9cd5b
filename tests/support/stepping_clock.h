// A clock for tests that say how time moves: it stands at an instant, steps
// by a fixed amount after every reading, or runs from the instant at the
// pace of the steady clock. It counts how often it was read.
#pragma once

#include <chrono>

#include "time/utc_clock.h"

namespace quivendel {

class SteppingClock final : public UtcClock {
 public:
  explicit SteppingClock(Instant start) : next_(start) {}

  Instant Now() const override {
    ++reads_;
    if (running_) return next_ + Elapsed();
    const Instant now = next_;
    next_ += step_;
    return now;
  }

  // The next reading; a running clock runs on from it.
  void Set(Instant instant) {
    next_ = instant;
    runningSince_ = std::chrono::steady_clock::now();
  }
  // Every reading from now on is `step` after the one before (zero: the
  // clock stands still).
  void StepBy(std::chrono::milliseconds step) {
    step_ = step;
    running_ = false;
  }
  // From now on the clock runs at the steady clock's pace.
  void Run() {
    runningSince_ = std::chrono::steady_clock::now();
    running_ = true;
  }
  int Reads() const { return reads_; }

 private:
  std::chrono::milliseconds Elapsed() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 runningSince_);
  }

  mutable Instant next_;
  mutable int reads_ = 0;
  std::chrono::milliseconds step_{};
  bool running_ = false;
  std::chrono::steady_clock::time_point runningSince_;
};

}  // namespace quivendel
