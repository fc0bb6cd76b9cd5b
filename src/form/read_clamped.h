// Reading a whole number from a field the user types into.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quivendel {

// The number a field's text stands for: leading spaces skipped, an optional
// sign, then decimal digits or hexadecimal ones after "$", "x", "X", "0x" or
// "0X". A character that cannot continue the number ends it, and the digits
// read before it keep their sign ("-12a" reads -12, "-13.5" reads -13); with
// no digits before it the number is 0 ("-abc", "- 5" and "-" read 0).
// Runs of digits too long for 32 bits saturate instead of overflowing.
std::int64_t ParseFieldNumber(std::string_view text);

// Reads a field's text, clamps the number into lo..hi and writes the clamped
// number back into the text in decimal, only when that differs from it.
std::int32_t ReadClamped(std::string& text, std::int32_t lo, std::int32_t hi);

}  // namespace quivendel
