// Central European summer time, decided by calendar day: from the last
// Sunday of March up to the day before the last Sunday of October.
#pragma once

#include "time/local_clock.h"

namespace quivendel {

bool SummerTimeOn(const LocalDate& date);

// SummerTimeOn of the local date now.
bool SummerTimeToday(const LocalClock& clock);

}  // namespace quivendel
