// A second, deliberately plain reading of a field's text, written from the
// field rule alone, to compare the clock's reader against: leading spaces,
// an optional sign, then decimal digits or hexadecimal ones after "$", "x",
// "X", "0x" or "0X". When a character that cannot continue the number stops
// it, the digits read so far count with their sign. Magnitudes beyond
// kReferenceCap are held at kReferenceCap.
#pragma once

#include <cstdint>
#include <string_view>

namespace quivendel::fuzz {

inline constexpr std::int64_t kReferenceCap = std::int64_t{1} << 40;

inline int DigitValue(char c, int radix) {
  int value = radix;  // not a digit
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < radix ? value : -1;
}

inline std::int64_t ReferenceFieldNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int radix = 10;
  const std::string_view rest = text.substr(i);
  if (rest.starts_with("0x") || rest.starts_with("0X")) {
    radix = 16;
    i += 2;
  } else if (rest.starts_with("$") || rest.starts_with("x") || rest.starts_with("X")) {
    radix = 16;
    i += 1;
  }
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], radix);
    if (digit < 0) break;  // stopped early: the digits so far
    magnitude = magnitude * radix + digit;
    if (magnitude > kReferenceCap) magnitude = kReferenceCap;
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace quivendel::fuzz
