#include "form/read_clamped.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace quivendel {
namespace {

// Magnitudes beyond 32 bits stop growing here, so that no digit run can
// overflow; the clamp then takes them to the end of the range.
constexpr std::int64_t kSaturatedMagnitude = std::int64_t{1} << 32;

constexpr int kDecimalRadix = 10;
constexpr int kHexRadix = 16;

// The value of one digit in the radix, or -1 when it is none.
int DigitValue(char c, int radix) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < radix ? value : -1;
}

// Consumes a hexadecimal prefix ("$", "x", "X", "0x", "0X") and returns the
// radix of the digits that follow.
int ReadRadix(std::string_view& text) {
  for (std::string_view prefix : {"$", "x", "X", "0x", "0X"}) {
    if (text.starts_with(prefix)) {
      text.remove_prefix(prefix.size());
      return kHexRadix;
    }
  }
  return kDecimalRadix;
}

}  // namespace

std::int64_t ParseFieldNumber(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const int radix = ReadRadix(text);
  std::int64_t magnitude = 0;  // [0, 2^32]
  // A character that cannot continue the number ends it; the digits read
  // before it keep their sign, and without any the number is 0.
  for (; !text.empty(); text.remove_prefix(1)) {
    const int digit = DigitValue(text.front(), radix);
    if (digit < 0) break;
    magnitude = std::min(magnitude * radix + digit, kSaturatedMagnitude);
  }
  return negative ? -magnitude : magnitude;
}

std::int32_t ReadClamped(std::string& text, std::int32_t lo, std::int32_t hi) {
  const std::int64_t number = std::clamp<std::int64_t>(ParseFieldNumber(text), lo, hi);
  std::string corrected = std::to_string(number);
  if (corrected != text) text = std::move(corrected);
  return static_cast<std::int32_t>(number);
}

}  // namespace quivendel
