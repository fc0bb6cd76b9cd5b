#include "picture/damage.h"

#include <algorithm>
#include <cmath>

namespace quivendel {
namespace {

// Device pixels an edge can reach beyond its shape: antialiasing spreads
// an edge over the pixel it crosses and its neighbour.
constexpr double kEdgeReach = 2;
// Glyphs may stand out of their cell by a part of the text's height
// (accents, bold strokes at the cell's edge).
constexpr double kGlyphReachPerHeight = 0.25;
// Length of the pieces of a line, in device pixels.
constexpr double kLinePiece = 32;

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
  const double length = std::hypot(x2 - x1, y2 - y1);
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

std::optional<std::vector<DeviceBox>> ChangedPixels(const std::vector<PictureOp>& before,
                                                    const std::vector<PictureOp>& after,
                                                    double devicePixelRatio) {
  if (before.size() != after.size()) return std::nullopt;
  std::vector<DeviceBox> changed;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (before[i].What != after[i].What) return std::nullopt;
    if (before[i] == after[i]) continue;
    AppendFootprint(before[i], devicePixelRatio, changed);
    AppendFootprint(after[i], devicePixelRatio, changed);
  }
  return changed;
}

bool Touches(const PictureOp& op, double devicePixelRatio, const std::vector<DeviceBox>& boxes) {
  return VisitFootprint(op, devicePixelRatio, [&boxes](const DeviceBox& part) {
    return std::any_of(boxes.begin(), boxes.end(),
                       [&part](const DeviceBox& box) { return part.Meets(box); });
  });
}

}  // namespace quivendel
