#include "picture/qt/pixel_geometry.h"

#include <algorithm>
#include <cstdlib>

namespace quivendel {

QLineF PixelLine(TPoint from, TPoint to, bool leaveOutEnd) {
  QLineF line(from.X, from.Y, to.X, to.Y);
  const int steps = std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y));
  if (!leaveOutEnd || steps == 0) return line;
  // Half a step back along the line: one pixel's worth per step, the first
  // pixel whole and the end pixel untouched.
  const qreal back = 0.5 / steps;
  const QPointF shift(back * (to.X - from.X), back * (to.Y - from.Y));
  return line.translated(-shift);
}

std::optional<QRectF> OutlineBox(int x1, int y1, int x2, int y2) {
  const int left = std::min(x1, x2);
  const int top = std::min(y1, y2);
  const int right = std::max(x1, x2);
  const int bottom = std::max(y1, y2);
  if (right == left || bottom == top) return std::nullopt;
  return QRectF(left, top, right - left - 1, bottom - top - 1);
}

QRectF CellBox(int x, int y, qreal w, qreal h) {
  return QRectF(x - kPixelCentre, y - kPixelCentre, w, h);
}

}  // namespace quivendel
