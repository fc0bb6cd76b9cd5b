// Whether a recorded picture stays near its box: every point of every
// shape, line, text and bitmap lies within |x|, |y| <= max(width, height) +
// kPictureReach, so that no run-away coordinate reaches a canvas.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "recording_canvas.h"

namespace quivendel {

inline constexpr int kPictureReach = 1024;

struct FarPoint {
  std::int64_t X = 0;
  std::int64_t Y = 0;
};

// The first point of the operations beyond the reach of a width x height
// picture, or none.
std::optional<FarPoint> FirstPointOutside(std::span<const CanvasOp> ops, int width, int height);

}  // namespace quivendel
