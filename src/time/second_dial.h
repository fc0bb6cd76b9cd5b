// The times the second dial can show: world time, local sidereal time and
// local mean time, as clock values of the same kind as the local time.
#pragma once

#include <cstdint>

#include "time/central_european_time.h"
#include "time/clock_reading.h"

namespace quivendel {

enum class SecondDialMode { Weltzeit, Sternzeit, Ortszeit };

inline constexpr std::int32_t kMinLongitude = -180;
inline constexpr std::int32_t kMaxLongitude = 180;

// Central European time of day less one hour, or two in summer time: world
// time, negative shortly after midnight.
ClockValue WorldTimeValue(ClockValue localTime, bool summerTime);

// Julian date at 0 h of a platform day count.
long double JulianDateOf(std::int32_t dayCount);

// Local mean sidereal time as a fraction of a day, for the Julian date jd0 at
// 0 h, utHours of world time (may be negative) and east longitude L in degrees.
double SiderealDayFraction(long double jd0, long double utHours, std::int32_t longitude);

// Local mean time: world time plus one hour per 15 degrees east, in summer as
// in winter. From the Central European time of day, shifted by one hour per
// 15 degrees east of the zone meridian, and one hour less in summer time.
ClockValue LocalMeanTimeValue(ClockValue localTime, std::int32_t longitude, bool summerTime);

// The value the second dial shows for the first dial's time; the
// longitude (-180..180 degrees east) counts in the Sternzeit and Ortszeit
// modes only.
ClockValue SecondDialValue(const CentralEuropeanTime& time, SecondDialMode mode,
                           std::int32_t longitude);

}  // namespace quivendel
