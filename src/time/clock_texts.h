// The two texts every dial prints: the reading in the division above the
// centre and the civil hh:mm:ss below it.
#pragma once

#include <string>
#include <string_view>

#include "time/clock_reading.h"
#include "time/day_division.h"

namespace quivendel {

// The text itself when shorter than k characters, else its last k.
std::string LastDigits(std::string_view text, int k);

// DivHour:DivMinute:DivSecond, zero-padded to HourDigits and MinSecDigits,
// from the reading's split fields (e.g. 50:00:00, 074:99:99, 50:000:000).
std::string DivisionText(const ClockReading& reading, const DayDivision& division);

// hh:mm:ss of the reading's civil fields (e.g. 12:00:00).
std::string CivilText(const ClockReading& reading);

}  // namespace quivendel
