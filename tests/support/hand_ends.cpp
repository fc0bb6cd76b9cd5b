/*
 * Compares a recorded picture with a bitmap's pixels. Dials finds each hub by its solid blue fill
 * and takes the three operations before it as hands, so it depends on the drawing order.
 * MissingHubsAndHandEnds then looks up each hub's centre and, through LastPixel, the hands' ends.
 */
#include "hand_ends.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace quivendel {
namespace {

// Whether a pixel of the colour lies within `reach` pixels of (x, y).
bool Near(const PixelAt& pixel, TPoint at, TColor color, int reach) {
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      // Outside the bitmap the pixel is an empty optional, which equals no colour, so the square
      // may hang over the edge.
      if (pixel(at.X + dx, at.Y + dy) == color) return true;
    }
  }
  return false;
}

}  // namespace

std::vector<DialGeometry> Dials(const std::vector<CanvasOp>& ops) {
  std::vector<DialGeometry> dials;
  for (std::size_t i = 3; i < ops.size(); ++i) {
    if (ops[i].Kind != OpKind::Ellipse || ops[i].Brush.Style != TBrushStyle::bsSolid ||
        !(ops[i].Brush.Color == clBlue)) {
      continue;
    }
    DialGeometry dial;
    // P2 is exclusive: a hub from 10 to 17 covers pixels 10 to 16, and (10 + 17 - 1) / 2 gives 13,
    // the middle one.
    dial.Hub = {(ops[i].P1.X + ops[i].P2.X - 1) / 2, (ops[i].P1.Y + ops[i].P2.Y - 1) / 2};
    dial.Hands.assign(ops.begin() + static_cast<std::ptrdiff_t>(i) - 3,
                      ops.begin() + static_cast<std::ptrdiff_t>(i));
    dials.push_back(dial);
  }
  return dials;
}

// The shorter axis moves by its rounded share of the step: from (0, 0) to (10, 6), x steps back to
// 9 and y is 6 + round(-0.6) = 5. The line must have a length, or the division is by zero.
TPoint LastPixel(const CanvasOp& line) {
  const int dx = line.P2.X - line.P1.X;
  const int dy = line.P2.Y - line.P1.Y;
  if (std::abs(dx) >= std::abs(dy)) {
    const int step = dx > 0 ? -1 : 1;
    const int y = line.P2.Y + static_cast<int>(std::lround(static_cast<double>(dy) * step / dx));
    return {line.P2.X + step, y};
  }
  const int step = dy > 0 ? -1 : 1;
  const int x = line.P2.X + static_cast<int>(std::lround(static_cast<double>(dx) * step / dy));
  return {x, line.P2.Y + step};
}

std::vector<std::string> MissingHubsAndHandEnds(const std::vector<CanvasOp>& ops,
                                                const PixelAt& pixel) {
  std::vector<std::string> missing;
  for (const DialGeometry& dial : Dials(ops)) {
    // Skips the dial's hands along with its hub.
    if (!pixel(dial.Hub.X, dial.Hub.Y)) continue;  // a dial beside a tiny picture
    if (pixel(dial.Hub.X, dial.Hub.Y) != clBlue) {
      missing.push_back("no blue hub at (" + std::to_string(dial.Hub.X) + ", " +
                        std::to_string(dial.Hub.Y) + ")");
    }
    for (const CanvasOp& hand : dial.Hands) {
      if (hand.P1 == hand.P2) continue;
      const TPoint last = LastPixel(hand);
      if (!pixel(last.X, last.Y)) continue;
      // A 1-pixel line's last pixel, or one of a 3-pixel pen's band.
      if (Near(pixel, last, clBlue, hand.Pen.Width > 1 ? 1 : 0)) continue;
      std::ostringstream line;
      line << "no blue end of the hand from (" << hand.P1.X << ", " << hand.P1.Y << ") to ("
           << hand.P2.X << ", " << hand.P2.Y << "), last pixel (" << last.X << ", " << last.Y
           << ")";
      missing.push_back(line.str());
    }
  }
  return missing;
}

}  // namespace quivendel
