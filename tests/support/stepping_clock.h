// A clock for tests that say how time moves: it stands at an instant, steps
// by a fixed amount after every reading, or runs from the instant at the
// pace of a monotonic time (the steady clock's, or one the test moves). It
// counts how often it was read.
#pragma once

#include <chrono>
#include <functional>
#include <utility>

#include "time/utc_clock.h"

namespace quivendel {

class SteppingClock final : public UtcClock {
 public:
  using Monotonic = std::function<std::chrono::nanoseconds()>;

  explicit SteppingClock(Instant start, Monotonic monotonic = SteadyTime)
      : next_(start), monotonic_(std::move(monotonic)) {}

  Instant Now() const override {
    ++reads_;
    if (running_) {
      return next_ + std::chrono::floor<std::chrono::milliseconds>(monotonic_() - runningSince_);
    }
    const Instant now = next_;
    next_ += step_;
    return now;
  }

  // The next reading; a running clock runs on from it.
  void Set(Instant instant) {
    next_ = instant;
    runningSince_ = monotonic_();
  }
  // Every reading from now on is `step` after the one before.
  void StepBy(std::chrono::milliseconds step) {
    step_ = step;
    running_ = false;
  }
  // From now on every reading is the same.
  void Stand() { StepBy({}); }
  // From now on the clock runs with the monotonic time.
  void Run() {
    runningSince_ = monotonic_();
    running_ = true;
  }
  int Reads() const { return reads_; }

 private:
  static std::chrono::nanoseconds SteadyTime() {
    return std::chrono::steady_clock::now().time_since_epoch();
  }

  mutable Instant next_;
  mutable int reads_ = 0;
  std::chrono::milliseconds step_{};
  bool running_ = false;
  Monotonic monotonic_;
  std::chrono::nanoseconds runningSince_{};
};

}  // namespace quivendel
