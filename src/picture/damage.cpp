#include "picture/damage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace quivendel {
namespace {

// Device pixels an edge can reach beyond its shape: antialiasing spreads
// an edge over the pixel it crosses and its neighbour.
constexpr double kEdgeReach = 2;
// Glyphs may stand out of their cell by a part of the text's height
// (accents, bold strokes at the cell's edge).
constexpr double kGlyphReachPerHeight = 0.25;
// Length of the pieces of a line, in device pixels.
constexpr double kLinePiece = 48;

// Coordinates this far out are as good as infinitely far, and their boxes
// still convert to int.
constexpr double kFarAway = 1 << 28;

int Down(double v) {
  return static_cast<int>(std::floor(std::clamp(v, -kFarAway, kFarAway)));
}

int Up(double v) {
  return static_cast<int>(std::ceil(std::clamp(v, -kFarAway, kFarAway)));
}

// The device box of the logical area x1..x2 by y1..y2 (continuous
// coordinates), grown by reach device pixels on every side.
DeviceBox Grown(double x1, double y1, double x2, double y2, double ratio, double reach) {
  return {Down(std::min(x1, x2) * ratio - reach), Down(std::min(y1, y2) * ratio - reach),
          Up(std::max(x1, x2) * ratio + reach), Up(std::max(y1, y2) * ratio + reach)};
}

// A box's pixels x1..x2-1 by y1..y2-1, whichever corner comes first.
DeviceBox BoxFootprint(const PictureOp& op, double ratio) {
  const double reach = op.Pen.Width * ratio / 2 + kEdgeReach;
  return Grown(op.P1.X, op.P1.Y, op.P2.X, op.P2.Y, ratio, reach);
}

DeviceBox TextFootprint(const PictureOp& op, double ratio) {
  const double height = (op.P2.Y - op.P1.Y) * ratio;
  const double reach = std::abs(height) * kGlyphReachPerHeight + kEdgeReach;
  return Grown(op.P1.X, op.P1.Y, op.P2.X, op.P2.Y, ratio, reach);
}

// A line runs from the centre of its first pixel towards the centre of its
// last; every pixel it touches lies within half its width and an edge's
// reach of that path. Calls box(b) for each piece's box until it returns true.
template <typename BoxVisitor>
bool VisitLineFootprint(const PictureOp& op, double ratio, BoxVisitor box) {
  const double x1 = (op.P1.X + 0.5) * ratio;
  const double y1 = (op.P1.Y + 0.5) * ratio;
  const double x2 = (op.P2.X + 0.5) * ratio;
  const double y2 = (op.P2.Y + 0.5) * ratio;
  const double reach = std::max(op.Pen.Width * ratio, 1.0) / 2 + kEdgeReach;
  const double length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  const int pieces = std::clamp(static_cast<int>(std::ceil(length / kLinePiece)), 1, 1 << 16);
  for (int i = 0; i < pieces; ++i) {
    const double from = static_cast<double>(i) / pieces;
    const double to = static_cast<double>(i + 1) / pieces;
    if (box(Grown(x1 + (x2 - x1) * from, y1 + (y2 - y1) * from, x1 + (x2 - x1) * to,
                  y1 + (y2 - y1) * to, 1, reach))) {
      return true;
    }
  }
  return false;
}

// Calls box(b) for each box of the operation's footprint until it returns
// true; tells whether one did.
template <typename BoxVisitor>
bool VisitFootprint(const PictureOp& op, double ratio, BoxVisitor box) {
  switch (op.What) {
    case PictureOp::Kind::Rectangle:
    case PictureOp::Kind::Ellipse:
      return box(BoxFootprint(op, ratio));
    case PictureOp::Kind::Text:
      return box(TextFootprint(op, ratio));
    case PictureOp::Kind::Line:
      return VisitLineFootprint(op, ratio, box);
  }
  return false;
}

}  // namespace

void AppendFootprint(const PictureOp& op, double devicePixelRatio, std::vector<DeviceBox>& boxes) {
  VisitFootprint(op, devicePixelRatio, [&boxes](const DeviceBox& box) {
    boxes.push_back(box);
    return false;
  });
}

namespace {

// The footprints of an operation before and after a change, piece by piece
// in turns, so that the pieces of a line that moved lie next to those of
// its old place.
void AppendAlongside(const PictureOp& before, const PictureOp& after, double ratio,
                     std::vector<DeviceBox>& boxes) {
  std::vector<DeviceBox> old;
  std::vector<DeviceBox> now;
  AppendFootprint(before, ratio, old);
  AppendFootprint(after, ratio, now);
  for (std::size_t k = 0; k < std::max(old.size(), now.size()); ++k) {
    if (k < old.size()) boxes.push_back(old[k]);
    if (k < now.size()) boxes.push_back(now[k]);
  }
}

}  // namespace

std::optional<std::vector<DeviceBox>> ChangedPixels(const std::vector<PictureOp>& before,
                                                    const std::vector<PictureOp>& after,
                                                    double devicePixelRatio) {
  if (before.size() != after.size()) return std::nullopt;
  std::vector<DeviceBox> changed;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (before[i].What != after[i].What) return std::nullopt;
    if (before[i] == after[i]) continue;
    AppendAlongside(before[i], after[i], devicePixelRatio, changed);
  }
  return Coarsened(std::move(changed), kMostChangedBoxes, kChangedBoxCost);
}

bool Touches(const PictureOp& op, double devicePixelRatio, const std::vector<DeviceBox>& boxes) {
  return VisitFootprint(op, devicePixelRatio, [&boxes](const DeviceBox& part) {
    return std::any_of(boxes.begin(), boxes.end(),
                       [&part](const DeviceBox& box) { return part.Meets(box); });
  });
}

namespace {

std::int64_t AreaOf(const DeviceBox& box) {
  return std::int64_t{box.X2 - box.X1} * (box.Y2 - box.Y1);
}

// The pixels two boxes share; an empty box when they share none.
DeviceBox Overlap(const DeviceBox& a, const DeviceBox& b) {
  if (!a.Meets(b)) return {};
  return {std::max(a.X1, b.X1), std::max(a.Y1, b.Y1), std::min(a.X2, b.X2), std::min(a.Y2, b.Y2)};
}

DeviceBox Union(const DeviceBox& a, const DeviceBox& b) {
  return {std::min(a.X1, b.X1), std::min(a.Y1, b.Y1), std::max(a.X2, b.X2), std::max(a.Y2, b.Y2)};
}

}  // namespace

// The pixels the common box of two boxes adds to the pixels they hold.
std::int64_t MergeCost(const DeviceBox& a, const DeviceBox& b) {
  return AreaOf(Union(a, b)) - AreaOf(a) - AreaOf(b) + AreaOf(Overlap(a, b));
}

// Each box joined to the one before it where their common box adds no
// more than `cost` pixels.
std::vector<DeviceBox> Chained(const std::vector<DeviceBox>& boxes, std::int64_t cost) {
  std::vector<DeviceBox> kept;
  kept.reserve(boxes.size());
  for (const DeviceBox& box : boxes) {
    if (!kept.empty() && MergeCost(kept.back(), box) <= cost) {
      kept.back() = Union(kept.back(), box);
    } else {
      kept.push_back(box);
    }
  }
  return kept;
}

std::vector<DeviceBox> Coarsened(std::vector<DeviceBox> boxes, std::size_t most,
                                 std::int64_t boxCost) {
  std::erase_if(boxes, [](const DeviceBox& box) { return box.Empty(); });
  most = std::max<std::size_t>(most, 1);
  // Boxes come along lines, one after another: each joins its neighbour
  // where that costs little, and at a higher cost each time while too many
  // are left.
  std::int64_t cost = boxCost;
  std::vector<DeviceBox> kept = Chained(boxes, cost);
  while (kept.size() > most) {
    cost *= 2;
    kept = Chained(kept, cost);
  }
  return kept;
}

DeviceBox Bounds(const PictureOp& op, double devicePixelRatio) {
  DeviceBox bounds;
  bool first = true;
  VisitFootprint(op, devicePixelRatio, [&](const DeviceBox& part) {
    if (first) {
      bounds = part;
      first = false;
    } else {
      bounds = {std::min(bounds.X1, part.X1), std::min(bounds.Y1, part.Y1),
                std::max(bounds.X2, part.X2), std::max(bounds.Y2, part.Y2)};
    }
    return false;
  });
  return bounds;
}

// Whether a line's path passes within its reach of the box: the path cut
// to the box grown by the reach (Liang and Barsky's clipping), which holds
// every pixel of the line that lies in the box.
bool LineMeets(const PictureOp& op, double ratio, const DeviceBox& box) {
  const double x1 = (op.P1.X + 0.5) * ratio;
  const double y1 = (op.P1.Y + 0.5) * ratio;
  const double dx = (op.P2.X + 0.5) * ratio - x1;
  const double dy = (op.P2.Y + 0.5) * ratio - y1;
  const double reach = std::max(op.Pen.Width * ratio, 1.0) / 2 + kEdgeReach;
  double from = 0;
  double to = 1;
  // Each side of the grown box: p t <= q keeps the part of the path inside.
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {x1 - (box.X1 - reach), (box.X2 + reach) - x1, y1 - (box.Y1 - reach),
                      (box.Y2 + reach) - y1};
  for (int side = 0; side < 4; ++side) {
    if (p[side] == 0) {
      if (q[side] < 0) return false;
      continue;
    }
    const double t = q[side] / p[side];
    if (p[side] < 0) {
      from = std::max(from, t);
    } else {
      to = std::min(to, t);
    }
    if (from > to) return false;
  }
  return true;
}

// A line's path grown by its reach: the box of all its pieces, without
// working them out.
DeviceBox LineBounds(const PictureOp& op, double ratio) {
  const double reach = std::max(op.Pen.Width * ratio, 1.0) / 2 + kEdgeReach;
  return Grown((op.P1.X + 0.5) * ratio, (op.P1.Y + 0.5) * ratio, (op.P2.X + 0.5) * ratio,
               (op.P2.Y + 0.5) * ratio, 1, reach);
}

Footprints::Footprints(const std::vector<PictureOp>& ops, double devicePixelRatio)
    : ops_(ops), ratio_(devicePixelRatio) {
  bounds_.reserve(ops.size());
  for (const PictureOp& op : ops) {
    bounds_.push_back(op.What == PictureOp::Kind::Line ? LineBounds(op, ratio_)
                                                       : Bounds(op, ratio_));
  }
}

bool Footprints::Touches(std::size_t op, const DeviceBox& box) const {
  if (!bounds_[op].Meets(box)) return false;
  if (ops_[op].What != PictureOp::Kind::Line) return true;
  return LineMeets(ops_[op], ratio_, box);
}

bool Footprints::Touches(std::size_t op, const std::vector<DeviceBox>& boxes) const {
  return std::any_of(boxes.begin(), boxes.end(),
                     [&](const DeviceBox& box) { return Touches(op, box); });
}

}  // namespace quivendel
