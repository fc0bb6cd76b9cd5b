// Central European Time from an instant, by rule and without asking the
// operating system for a zone: UTC + 1 h, and UTC + 2 h while summer time is
// in force (summer_time.h). On a computer set to Central European Time this
// is its wall clock; elsewhere the clock still shows Central European Time.
#pragma once

#include <chrono>
#include <optional>

#include "time/local_moment.h"
#include "time/utc_clock.h"

namespace quivendel {

// Everything one picture needs of its instant.
struct CentralEuropeanTime {
  LocalMoment Wall;  // the date and time a Central European clock shows
  bool SummerTime = false;
};

// How far Central European Time is ahead of UTC.
constexpr std::chrono::hours OffsetFromUtc(bool summerTime) {
  return std::chrono::hours{summerTime ? 2 : 1};
}

CentralEuropeanTime CentralEuropeanTimeAt(Instant instant);

// The instant at which a Central European clock shows the wall time. The
// hour repeated when summer time ends is its first pass, still summer time;
// the hour skipped when it begins (02:00 to 02:59:59.999) gives none.
std::optional<Instant> InstantOfWallTime(const LocalMoment& wall);

}  // namespace quivendel
