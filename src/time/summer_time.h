// Central European summer time: from 01:00 UTC on its first day to 01:00 UTC
// on its last day. None before 1980; 1980 from 6 April to 28 September;
// 1981 to 1995 from the last Sunday of March to the last Sunday of September;
// from 1996 on from the last Sunday of March to the last Sunday of October.
#pragma once

#include <cstdint>
#include <optional>

#include "time/utc_clock.h"

namespace quivendel {

// The instants summer time begins and ends: in force from Begins, up to but
// not including Ends.
struct SummerTimeSpan {
  Instant Begins;
  Instant Ends;
};

// The year's summer time; none before 1980.
std::optional<SummerTimeSpan> SummerTimeOf(std::int32_t year);

// Whether summer time is in force at the instant.
bool SummerTimeAt(Instant instant);

}  // namespace quivendel
