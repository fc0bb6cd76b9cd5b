/*
 * Formats numbers with std::to_chars, which ignores the locale, into a stack buffer and copies out
 * only the characters written.
 */
#include "picture/svg/svg_number.h"

#include <array>
#include <charconv>

namespace quivendel {
namespace {

// Room for any double in fixed or shortest form.
constexpr std::size_t kNumberRoom = 400;
constexpr int kMillimetreDecimals = 6;

}  // namespace

std::string SvgNumber(double value) {
  if (value == 0) value = 0;  // no "-0"
  std::array<char, kNumberRoom> digits;
  const auto result =
      std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
  return std::string(digits.data(), result.ptr);
}

std::string SvgMillimetres(double millimetres) {
  std::array<char, kNumberRoom> digits;
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), millimetres,
                                    std::chars_format::fixed, kMillimetreDecimals);
  std::string text(digits.data(), result.ptr);
  // The six decimals guarantee a point, so the trimming never reaches zeros of the whole part:
  // "100.000000" becomes "100." here and "100" below.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace quivendel
