// The stepping rules of a number field's spin arrows: the field's number,
// read as the picture would read it, goes up or down by whole steps within
// the field's range and stops at its ends; it never wraps.
#pragma once

#include <cstdint>
#include <string_view>

namespace quivendel {

class UpDown {
 public:
  UpDown(std::int32_t min, std::int32_t max);

  std::int32_t Min() const { return min_; }
  std::int32_t Max() const { return max_; }

  // The number the text stands for, clamped into the range; the text itself
  // is left alone ("250" in 1..200 is 200, "abc" is 1).
  std::int32_t Position(std::string_view text) const;

  // The position after the given number of steps (negative: down).
  std::int32_t Stepped(std::string_view text, int steps) const;

  bool CanStepUp(std::string_view text) const { return Position(text) < max_; }
  bool CanStepDown(std::string_view text) const { return Position(text) > min_; }

 private:
  std::int32_t min_;
  std::int32_t max_;
};

}  // namespace quivendel
