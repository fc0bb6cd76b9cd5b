#include "picture/qt/pixel_geometry.h"

#include <algorithm>
#include <cmath>

namespace quivendel {

QLineF PixelLine(TPoint from, TPoint to, bool leaveOutEnd) {
  QLineF line(from.X, from.Y, to.X, to.Y);
  const qreal dx = line.dx();
  const qreal dy = line.dy();
  const qreal steps = std::max(std::abs(dx), std::abs(dy));
  if (!leaveOutEnd || steps == 0) return line;
  // Half a step back along the line: one pixel's worth per step, the first
  // pixel whole and the end pixel untouched.
  const qreal back = 0.5 / steps;
  return line.translated(-back * dx, -back * dy);
}

std::optional<QRectF> OutlineBox(int x1, int y1, int x2, int y2) {
  const int left = std::min(x1, x2);
  const int top = std::min(y1, y2);
  const int right = std::max(x1, x2);
  const int bottom = std::max(y1, y2);
  if (right == left || bottom == top) return std::nullopt;
  return QRectF(left, top, qreal(right) - left - 1, qreal(bottom) - top - 1);
}

QRectF CellBox(int x, int y, qreal w, qreal h) {
  return QRectF(x - kPixelCentre, y - kPixelCentre, w, h);
}

}  // namespace quivendel
