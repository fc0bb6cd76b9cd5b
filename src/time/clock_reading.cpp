#include "time/clock_reading.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace quivendel {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
              "clock values are counted in milliseconds at extended precision");

constexpr std::int64_t kMillisecondsPerHour = 3'600'000;
constexpr std::int64_t kMillisecondsPerMinute = 60'000;
constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kMinutesPerHour = 60;
constexpr std::int64_t kLastMillisecondOfDay = kMillisecondsPerDay - 1;

// The largest product n * H * g * g of the exact unit count fits 64 bits.
constexpr std::int64_t kMaxUnitsPerDay = std::int64_t{kMaxDayHours} * kMaxBase * kMaxBase;
static_assert(kLastMillisecondOfDay <= std::numeric_limits<std::int64_t>::max() / kMaxUnitsPerDay);

// The remainder of n * H * g, times g, is exact in a double's significand.
static_assert(kLastMillisecondOfDay * kMaxBase < (std::int64_t{1} << 53));

// A millisecond count wrapped into one day, 0..86 399 999.
std::int64_t WrapIntoDay(std::int64_t milliseconds) {
  const std::int64_t t = milliseconds % kMillisecondsPerDay;  // (-D, D)
  return t < 0 ? t + kMillisecondsPerDay : t;                 // [0, D)
}

}  // namespace

ClockReading DecodeClockValue(ClockValue v) {
  // Milliseconds since the day count's epoch, rounded to nearest, ties to even.
  const std::int64_t n = std::llrint(static_cast<long double>(v) * kMillisecondsPerDay);
  const std::int64_t t = WrapIntoDay(n);  // [0, 86 399 999]
  ClockReading reading;
  reading.CivilHour = static_cast<std::uint16_t>(t / kMillisecondsPerHour);  // [0, 23]
  reading.CivilMinute =
      static_cast<std::uint16_t>(t / kMillisecondsPerMinute % kMinutesPerHour);  // [0, 59]
  reading.CivilSecond =
      static_cast<std::uint16_t>(t % kMillisecondsPerMinute / kMillisecondsPerSecond);  // [0, 59]
  reading.CivilMillisecond = static_cast<std::uint16_t>(t % kMillisecondsPerSecond);    // [0, 999]
  return reading;
}

std::int64_t MillisecondOfDay(const ClockReading& reading) {
  return reading.CivilHour * kMillisecondsPerHour + reading.CivilMinute * kMillisecondsPerMinute +
         reading.CivilSecond * kMillisecondsPerSecond + reading.CivilMillisecond;
}

std::int32_t CountUnits(const ClockReading& reading, const DayDivision& division) {
  const std::int64_t n = MillisecondOfDay(reading);                  // [0, 86 399 999]
  const std::int64_t unitsPerDay = UnitsPerDay(division);            // [1, 8 000 000]
  const std::int64_t units = n * unitsPerDay / kMillisecondsPerDay;  // [0, H*g*g - 1]
  return static_cast<std::int32_t>(units);
}

DivisionSplit SplitUnits(std::int32_t units, std::int32_t base) {
  const std::int32_t unitsPerHour = base * base;
  return {units / unitsPerHour, units % unitsPerHour / base, units % base};
}

ClockReading ReadClock(ClockValue v, const DayDivision& division) {
  ClockReading reading = DecodeClockValue(v);
  reading.Units = CountUnits(reading, division);
  const DivisionSplit split = SplitUnits(reading.Units, division.Base);
  reading.DivHour = split.DivHour;
  reading.DivMinute = split.DivMinute;
  reading.DivSecond = split.DivSecond;
  return reading;
}

double FineSecond(const ClockReading& reading, const DayDivision& division) {
  const std::int64_t n = MillisecondOfDay(reading);  // [0, 86 399 999]
  const std::int64_t minutesPerDay = std::int64_t{division.DayHours} * division.Base;
  // Share of the current division minute elapsed, in 86 400 000ths.
  const std::int64_t intoMinute = n * minutesPerDay % kMillisecondsPerDay;  // [0, D)
  const std::int64_t secondsTimesDay = intoMinute * division.Base;          // [0, g*D)
  // One correctly rounded division of two exact integers.
  return static_cast<double>(secondsTimesDay) / static_cast<double>(kMillisecondsPerDay);
}

}  // namespace quivendel
