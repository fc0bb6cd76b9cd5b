// The moment given with --at: a Central European wall-clock time as written,
// or, with a zone designator, an instant (ISO 8601 / RFC 3339).
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "time/local_moment.h"
#include "time/utc_clock.h"

namespace quivendel {

struct WrittenMoment {
  LocalMoment Wall;  // the date and time as written
  // How far the written time is ahead of UTC: 0 for "Z", +hh:mm or -hh:mm;
  // empty without a designator, for a Central European wall-clock time.
  std::optional<std::chrono::minutes> Offset;
};

// Reads YYYY-MM-DDTHH:MM:SS or YYYY-MM-DDTHH:MM:SS.mmm (exactly three digits
// of milliseconds), followed by nothing, "Z", "+hh:mm" or "-hh:mm" (hours
// 00..23, minutes 00..59). Only real calendar dates are accepted: 2024-02-29
// is a moment, 2023-02-29 is not. Hours run 00..23, minutes and seconds
// 00..59.
std::optional<WrittenMoment> ParseMoment(std::string_view text);

// The instant the moment names. A wall-clock time in the hour repeated when
// summer time ends is its first pass; one in the hour skipped when summer
// time begins names none.
std::optional<Instant> InstantOf(const WrittenMoment& moment);

}  // namespace quivendel
