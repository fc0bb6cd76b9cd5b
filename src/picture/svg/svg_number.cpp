#include "picture/svg/svg_number.h"

#include <array>
#include <charconv>

namespace quivendel {
namespace {

// Room for any double in fixed or shortest form.
constexpr std::size_t kNumberRoom = 400;

}  // namespace

std::string SvgNumber(double value) {
  if (value == 0) value = 0;  // no "-0"
  std::array<char, kNumberRoom> digits;
  const auto result =
      std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
  return std::string(digits.data(), result.ptr);
}

}  // namespace quivendel
