// The system's zone data for Europe/Berlin as an oracle: what a German wall
// clock showed at an instant, read with localtime_r under TZ=Europe/Berlin.
// The clock itself never asks the system for a zone; only tests do.
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "support/zone_variable.h"
#include "time/utc_clock.h"

namespace quivendel::testing_support {

struct BerlinReading {
  std::int32_t Year = 0;
  std::int32_t Month = 0;  // 1..12
  std::int32_t Day = 0;
  std::int32_t MillisecondOfDay = 0;
  bool SummerTime = false;
};

// Sets TZ=Europe/Berlin for its lifetime and puts the process's zone back
// afterwards.
class BerlinZone {
 public:
  BerlinZone() {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
    SetZoneVariable("Europe/Berlin");
  }
  ~BerlinZone() { SetZoneVariable(saved_ ? saved_->c_str() : nullptr); }
  BerlinZone(const BerlinZone&) = delete;
  BerlinZone& operator=(const BerlinZone&) = delete;

  // Whether the system can have the zone data at all: the Windows C runtime
  // reads no zone files, so there the tests of this oracle are skipped.
#if defined(_WIN32)
  static constexpr bool kSystemReadsZoneFiles = false;
#else
  static constexpr bool kSystemReadsZoneFiles = true;
#endif

  // Without the zone file the C library silently reads UTC.
  static bool Installed() {
    struct stat file {};
    return stat("/usr/share/zoneinfo/Europe/Berlin", &file) == 0;
  }

  BerlinReading At(Instant instant) const {
    using namespace std::chrono;
    const sys_seconds second = floor<seconds>(instant);
    const auto millisecond = static_cast<std::int32_t>((instant - second).count());  // [0, 999]
    const std::time_t t = second.time_since_epoch().count();
    std::tm wall{};
    localtime_r(&t, &wall);
    return {wall.tm_year + 1900, wall.tm_mon + 1, wall.tm_mday,
            ((wall.tm_hour * 60 + wall.tm_min) * 60 + wall.tm_sec) * 1000 + millisecond,
            wall.tm_isdst > 0};
  }

 private:
  std::optional<std::string> saved_;
};

}  // namespace quivendel::testing_support
