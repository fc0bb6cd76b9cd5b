// Midnight UTC at the start of a day, so that a table's instants read as
// Day(2024, 1, 15) + 11h.
#pragma once

#include <chrono>

#include "time/utc_clock.h"

namespace quivendel {

constexpr Instant Day(int y, unsigned m, unsigned d) {
  return std::chrono::sys_days{std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d}};
}

}  // namespace quivendel
