// The times the second dial can show: world time, local sidereal time and
// local mean time, as clock values of the same kind as the local time.
#pragma once

#include <cstdint>

#include "time/clock_reading.h"
#include "time/local_clock.h"
#include "time/text_field.h"

namespace quivendel {

enum class SecondDialMode { Weltzeit, Sternzeit, Ortszeit };

inline constexpr std::int32_t kMinLongitude = -180;
inline constexpr std::int32_t kMaxLongitude = 180;

// Local (Central European) time less one hour, or two in summer time.
ClockValue WorldTimeValue(ClockValue localTime, bool summerTime);

// Julian date at 0 h of a platform day count.
long double JulianDateOf(std::int32_t dayCount);

// Local mean sidereal time as a fraction of a day, for the Julian date jd0 at
// 0 h, utHours of world time (may be negative) and east longitude L in degrees.
double SiderealDayFraction(long double jd0, long double utHours, std::int32_t longitude);

// Local time shifted by one hour per 15 degrees east of the zone meridian.
ClockValue LocalMeanTimeValue(ClockValue localTime, std::int32_t longitude);

// The value the second dial shows now. Reads the longitude field (with
// ReadClamped, -180..180) only in the Sternzeit and Ortszeit modes.
ClockValue SecondDialValue(const LocalClock& clock, bool summerTime, SecondDialMode mode,
                           TextField& longitudeField);

}  // namespace quivendel
