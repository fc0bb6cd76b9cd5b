// The moment given with --at: the computer's local clock reading, as the
// window would read it from the operating system.
#pragma once

#include <optional>
#include <string_view>

#include "time/local_clock.h"

namespace quivendel {

// Reads YYYY-MM-DDTHH:MM:SS or YYYY-MM-DDTHH:MM:SS.mmm (exactly three digits
// of milliseconds). Only real calendar dates are accepted: 2024-02-29 is a
// moment, 2023-02-29 is not. Hours run 00..23, minutes and seconds 00..59.
std::optional<LocalMoment> ParseMoment(std::string_view text);

}  // namespace quivendel
