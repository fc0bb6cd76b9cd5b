/*
 * Tries the coming refreshes in order and stops at the first that differsAt accepts.
 */
#include "form/change_forecast.h"

#include <algorithm>

namespace quivendel {

ChangeForecast ForecastChange(Instant now, std::chrono::nanoseconds untilNext,
                              std::chrono::nanoseconds period, int horizon,
                              const DiffersAt& differsAt) {
  // A horizon of 0 or less still looks at one refresh.
  horizon = std::max(horizon, 1);
  for (int refresh = 1; refresh <= horizon; ++refresh) {
    const auto begins = untilNext + (refresh - 1) * period;
    // Floored: untilNext 5 ms and period 16.7 ms put refresh 2 at now + 21 ms.
    const Instant shows = now + std::chrono::floor<std::chrono::milliseconds>(begins);
    if (differsAt(shows)) return {refresh, true};
  }
  return {horizon, false};
}

}  // namespace quivendel
