#include "time/second_dial.h"

#include <limits>

namespace quivendel {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
              "sidereal time is evaluated at extended precision");

// Julian date of 1 January 2000, 0 h.
constexpr long double kJulianDate2000 = 2451544.5L;
// The platform's day count of 1 January 2000.
constexpr std::int32_t kDayCount2000 = 36526;
// J2000.0, 1 January 2000 12 h, Julian date.
constexpr long double kJ2000 = 2451545.0L;

// Greenwich mean sidereal time at 0 h UT, in hours, as a polynomial of the
// days d since J2000.0 (IAU 1982 expression, reduced to days).
constexpr long double kGmstAtJ2000 = 6.6973745583L;           // hours
constexpr long double kGmstPerDay = 0.06570982442L;           // hours per day
constexpr long double kGmstPerDaySquared = 1.938587419e-14L;  // hours per day^2
// Sidereal hours per hour of world time.
constexpr long double kSiderealPerSolar = 1.00273790935L;

constexpr long double kHoursPerDay = 24;

// World time lags Central European time by one hour, by two in summer time.
constexpr long double kWinterOffset = OffsetFromUtc(false).count() / kHoursPerDay;  // days
constexpr long double kSummerOffset = OffsetFromUtc(true).count() / kHoursPerDay;   // days
static_assert(kWinterOffset == 1.0L / 24 && kSummerOffset == 2.0L / 24);
// The hour summer time puts the clock ahead.
constexpr long double kSummerShift = kSummerOffset - kWinterOffset;  // days
static_assert(kSummerShift == 1.0L / 24);

constexpr long double kDegreesPerHour = 15;
// East longitude of the zone's meridian, degrees.
constexpr std::int32_t kZoneMeridian = 15;

}  // namespace

ClockValue WorldTimeValue(ClockValue localTime, bool summerTime) {
  return static_cast<ClockValue>(localTime - (summerTime ? kSummerOffset : kWinterOffset));
}

long double JulianDateOf(std::int32_t dayCount) {
  return kJulianDate2000 - kDayCount2000 + dayCount;
}

// Local mean sidereal time: Greenwich mean sidereal time at 0 h UT of jd0
// from the polynomial above, advanced at the sidereal rate for utHours and
// shifted by longitude/15 hours; returned in 0..1 of a day (1 for exactly 24 h).
double SiderealDayFraction(long double jd0, long double utHours, std::int32_t longitude) {
  // Days since J2000.0 at 0 h UT.
  const long double d = jd0 - kJ2000;
  // Greenwich mean sidereal time at 0 h UT, hours, stored as a double.
  const double q =
      static_cast<double>(d * d * kGmstPerDaySquared + (d * kGmstPerDay + kGmstAtJ2000));
  // Local mean sidereal time, hours, stored as a double.
  double s = static_cast<double>(longitude / kDegreesPerHour + q + kSiderealPerSolar * utHours);
  while (s < 0) s = static_cast<double>(s + kHoursPerDay);
  while (s > kHoursPerDay) s = static_cast<double>(s - kHoursPerDay);  // exactly 24 stays
  return static_cast<double>(s / kHoursPerDay);
}

// t + (L - 15)/24/15, less 1/24 in summer time, stored once as a double; in
// winter the subtraction of zero changes nothing.
ClockValue LocalMeanTimeValue(ClockValue localTime, std::int32_t longitude, bool summerTime) {
  return static_cast<ClockValue>(localTime +
                                 (longitude - kZoneMeridian) / kHoursPerDay / kDegreesPerHour -
                                 (summerTime ? kSummerShift : 0.0L));
}

ClockValue SecondDialValue(const CentralEuropeanTime& time, SecondDialMode mode,
                           std::int32_t longitude) {
  const ClockValue localTime = TimeOfDayValue(time.Wall.MillisecondOfDay);
  ClockValue v = WorldTimeValue(localTime, time.SummerTime);
  if (mode == SecondDialMode::Sternzeit) {
    // The Julian date of the local date and the world-time hours, unwrapped.
    const long double jd0 = JulianDateOf(DayCountOf(time.Wall.Date));
    v = SiderealDayFraction(jd0, kHoursPerDay * v, longitude);
  }
  if (mode == SecondDialMode::Ortszeit) {
    v = LocalMeanTimeValue(localTime, longitude, time.SummerTime);
  }
  return v;
}

}  // namespace quivendel
