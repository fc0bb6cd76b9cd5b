// When a running clock's picture next changes. The forecast asks what the
// picture shows at the instants the coming refreshes will show and finds
// the first that differs from the one on the screen: the timer then sleeps
// through the refreshes between, instead of waking at each to find nothing
// new.
#pragma once

#include <chrono>
#include <functional>

#include "time/utc_clock.h"

namespace quivendel {

// Whether the picture of the settings shown differs at an instant from the
// picture on the screen.
using DiffersAt = std::function<bool(Instant)>;

struct ChangeForecast {
  // Refreshes from now: 1 is the next refresh.
  int Refreshes = 1;
  // Whether the picture differs there; false when none of the refreshes
  // looked at brings a change, and the window looks again then.
  bool Changes = false;
};

// The first of the next `horizon` refreshes whose picture differs. The
// next refresh begins `untilNext` after the instant `now`, and each later
// one a `period` after the one before it; a refresh shows the instant at
// which it begins.
ChangeForecast ForecastChange(Instant now, std::chrono::nanoseconds untilNext,
                              std::chrono::nanoseconds period, int horizon,
                              const DiffersAt& differsAt);

}  // namespace quivendel
