/*
 * Clamps a field's number in 64 bits before narrowing it to 32, and steps from the clamped number,
 * not the typed one: in 1..200, "250" one step down gives 199.
 */
#include "form/up_down.h"

#include <algorithm>
#include <cassert>

#include "form/read_clamped.h"

namespace quivendel {

UpDown::UpDown(std::int32_t min, std::int32_t max) : min_(min), max_(max) {
  // std::clamp is undefined when the lower bound exceeds the upper.
  assert(min <= max);
}

std::int32_t UpDown::Position(std::string_view text) const {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(ParseFieldNumber(text), min_, max_));
}

std::int32_t UpDown::Stepped(std::string_view text, int steps) const {
  const std::int64_t target = std::int64_t{Position(text)} + steps;  // no overflow in 64 bits
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(target, min_, max_));
}

}  // namespace quivendel
