/*
 * Tests both points of each operation, in drawing order, against a square around the origin and
 * stops at the first one outside.
 */
#include "picture_bounds.h"

#include <algorithm>
#include <cstdlib>

namespace quivendel {

std::optional<FarPoint> FirstPointOutside(std::span<const CanvasOp> ops, int width, int height) {
  // Widened before the addition, so a huge size cannot overflow. For 940 x 495 the reach is 940 +
  // 1024 = 1964, and a coordinate of exactly 1964 still passes.
  const std::int64_t reach = std::int64_t{std::max(width, height)} + kPictureReach;
  const auto outside = [reach](FarPoint p) {
    return std::abs(p.X) > reach || std::abs(p.Y) > reach;
  };
  for (const CanvasOp& op : ops) {
    const FarPoint first{op.P1.X, op.P1.Y};
    // A bitmap's P2 is its size, every other operation's its far corner.
    const FarPoint second = op.Kind == OpKind::Draw ? FarPoint{std::int64_t{op.P1.X} + op.P2.X,
                                                               std::int64_t{op.P1.Y} + op.P2.Y}
                                                    : FarPoint{op.P2.X, op.P2.Y};
    if (outside(first)) return first;
    if (outside(second)) return second;
  }
  return std::nullopt;
}

}  // namespace quivendel
