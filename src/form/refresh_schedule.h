// When the window redraws: once for every refresh of its screen and never
// more often. Refresh n falls n periods after the schedule's start; a tick
// paints when it comes in a refresh that has no picture yet, and says how
// long to wait for the next refresh.
#pragma once

#include <chrono>
#include <cstdint>

namespace quivendel {

// Refreshes a second when the screen does not tell its own.
inline constexpr double kFallbackRefreshRate = 60.0;

class RefreshSchedule {
 public:
  using Duration = std::chrono::nanoseconds;  // since the schedule's start

  struct Tick {
    bool Paint = false;
    Duration Wait{0};  // from this tick to the start of the next refresh, > 0
  };

  // Refreshes per second; zero, negative or not finite means the fallback.
  explicit RefreshSchedule(double refreshRate);

  double RefreshRate() const { return rate_; }
  // The time from one refresh to the next.
  Duration Period() const;

  // A new rate counts its refreshes from now on; the refresh now in
  // progress has had its picture if any refresh had one. The rate it
  // already has changes nothing.
  void SetRefreshRate(double refreshRate, Duration now);

  Tick OnTick(Duration now);

 private:
  std::int64_t RefreshAt(Duration time) const;  // 0 at the start

  double rate_;
  long double periodNs_;       // nanoseconds between refreshes
  Duration start_{0};          // where refresh 0 begins
  std::int64_t painted_ = -1;  // the last refresh that got a picture
};

}  // namespace quivendel
