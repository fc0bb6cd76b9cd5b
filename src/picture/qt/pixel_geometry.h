// Where the canvas's integer pixels lie in QPainter's plane. The canvas
// translates its painter by half a pixel, so that an integer point (x, y) is
// the centre of pixel (x, y), the unit square from (x, y) to (x + 1, y + 1).
#pragma once

#include <QLineF>
#include <QRectF>
#include <optional>

#include "picture/canvas.h"

namespace quivendel {

// The painter's offset from the picture's pixel corners to pixel centres.
inline constexpr qreal kPixelCentre = 0.5;

// The line from one pixel to another. On a pixel device the end pixel is
// left out: the line moves back by half a step of its major axis, so a
// horizontal or vertical line covers from..to-1 exactly, and a diagonal one
// as many pixels as it has steps. A vector recording keeps both end points.
QLineF PixelLine(TPoint from, TPoint to, bool leaveOutEnd);

// The outline rectangle of a box (x1, y1, x2, y2) that covers x1..x2-1 and
// y1..y2-1: through the centres of its outermost pixels. Reversed corners
// are swapped; a box without pixels gives nothing.
std::optional<QRectF> OutlineBox(int x1, int y1, int x2, int y2);

// The cell of a text or bitmap of size w x h at its top-left pixel (x, y).
QRectF CellBox(int x, int y, qreal w, qreal h);

}  // namespace quivendel
