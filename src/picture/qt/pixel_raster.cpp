#include "picture/qt/pixel_raster.h"

#include <QPaintDevice>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <utility>

namespace quivendel {
namespace {

// The per-pixel helpers are forced inline: a call in a pixel loop costs
// more than the helper itself.

// Coverage in 1/256 steps, the unit of the mixes below.
constexpr int kFull = 256;

// Coordinates this far off any image are as good as infinitely far, and
// still convert to int.
constexpr qreal kFarAway = 1 << 24;

qreal Bounded(qreal v) {
  return std::clamp(v, -kFarAway, kFarAway);
}

// Floor and ceiling, without branches and without the library call the
// plain x86-64 instruction set needs for them.
int Floor(qreal v) {
  v = Bounded(v);
  const int i = static_cast<int>(v);
  return i - static_cast<int>(v < i);
}

int Ceil(qreal v) {
  v = Bounded(v);
  const int i = static_cast<int>(v);
  return i + static_cast<int>(v > i);
}

// To nearest, for fixed-point coordinates.
qint64 Fixed(qreal v) {
  return static_cast<qint64>(v < 0 ? v - 0.5 : v + 0.5);
}

// Half the band of a one-pixel line.
constexpr qreal kThinHalfWidth = 0.5;

[[gnu::always_inline]] inline int Steps(qreal coverage) {
  return std::clamp(static_cast<int>(coverage * kFull + 0.5), 0, kFull);
}

// The two byte lanes of a pixel that one multiplication can carry at once.
constexpr quint32 kLanes = 0x00ff00ff;

// color over dst with coverage a / 256, on all four channels of an opaque
// or premultiplied pixel.
[[gnu::always_inline]] inline QRgb Mix(QRgb dst, QRgb color, int a) {
  const int rest = kFull - a;
  const quint32 rb = ((color & kLanes) * a + (dst & kLanes) * rest) >> 8;
  const quint32 ag = ((color >> 8) & kLanes) * a + ((dst >> 8) & kLanes) * rest;
  return (rb & kLanes) | (ag & ~kLanes);
}

[[gnu::always_inline]] inline void Plot(QRgb& pixel, QRgb color, int a) {
  pixel = Mix(pixel, color, a);
}

// How much of a pixel's square lies on the inner side of a straight edge:
// the part of the unit square about the pixel's centre where n·q <= t, for
// q measured from that centre and n a unit normal. The square's extent
// along n is a + b, with a and b the larger and the smaller of |n.x| and
// |n.y|; the area grows as a triangle, then as a parallelogram, then as the
// square less a triangle.
struct EdgeProfile {
  qreal A;
  qreal B;
  static EdgeProfile Of(qreal nx, qreal ny) {
    const qreal x = std::abs(nx);
    const qreal y = std::abs(ny);
    return x >= y ? EdgeProfile{x, y} : EdgeProfile{y, x};
  }
};

[[gnu::always_inline]] inline qreal Inside(const EdgeProfile& e, qreal t) {
  const qreal u = t + (e.A + e.B) / 2;  // from the square's lowest corner along n
  if (u <= 0) return 0;
  if (u >= e.A + e.B) return 1;
  if (u < e.B) return u * u / (2 * e.A * e.B);
  if (u <= e.A) return (u - e.B / 2) / e.A;
  const qreal rest = e.A + e.B - u;
  return 1 - rest * rest / (2 * e.A * e.B);
}

QImage* PlainImage(QPainter& painter) {
  if (painter.device()->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(painter.device());
  const QImage::Format format = image->format();
  const bool plain =
      (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied) &&
      image->isDetached();
  return plain ? image : nullptr;
}

bool DrawsPlainly(const QPainter& painter) {
  const QTransform t = painter.deviceTransform();
  return painter.opacity() == 1 &&
         painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
         t.type() <= QTransform::TxScale && t.m11() == t.m22() && t.m11() > 0;
}

QRect Transposed(const QRect& box) {
  return QRect(box.y(), box.x(), box.height(), box.width());
}

// Whether a line, in major and minor coordinates, can touch the box at
// all: its band, and a pixel more, over the columns of the box that it
// spans. A line's band reaches half its width across it (less than its
// half band along the minor axis) beyond its ends.
bool Reaches(QPointF start, QPointF end, qreal halfWidth, const QRect& box) {
  const qreal reach = halfWidth + 2;
  const qreal from = std::max<qreal>(box.left(), std::min(start.x(), end.x()) - reach);
  const qreal to = std::min<qreal>(box.right() + 1, std::max(start.x(), end.x()) + reach);
  if (from > to) return false;
  const qreal slope = (end.y() - start.y()) / (end.x() - start.x());
  const qreal a = start.y() + (from - start.x()) * slope;
  const qreal b = start.y() + (to - start.x()) * slope;
  return std::max(a, b) + reach >= box.top() && std::min(a, b) - reach <= box.bottom() + 1;
}

}  // namespace

std::optional<PixelRaster> PixelRaster::Of(QPainter& painter, std::vector<QRect> boxes) {
  if (!painter.isActive() || !DrawsPlainly(painter)) return std::nullopt;
  QImage* image = PlainImage(painter);
  if (image == nullptr) return std::nullopt;
  if (boxes.empty() && painter.hasClipping()) return std::nullopt;
  const QRect whole = image->rect();
  if (boxes.empty()) boxes.push_back(whole);
  for (QRect& box : boxes) box = box.intersected(whole);
  std::erase_if(boxes, [](const QRect& box) { return box.isEmpty(); });
  // The painter holds the image's only buffer, so this does not detach it.
  return PixelRaster(image->bits(), image->bytesPerLine(), std::move(boxes));
}

PixelRaster::PixelRaster(uchar* bits, qsizetype bytesPerLine, std::vector<QRect> boxes)
    : bits_(bits), bytesPerLine_(bytesPerLine), boxes_(std::move(boxes)) {}

void PixelRaster::Line(QPointF start, QPointF end, qreal width, QRgb color) const {
  const QPointF d = end - start;
  const qreal length = std::sqrt(d.x() * d.x() + d.y() * d.y());
  if (length == 0) return;
  const bool alongY = std::abs(d.y()) > std::abs(d.x());
  if (alongY) {
    start = start.transposed();
    end = end.transposed();
  }
  // Across the major axis a wide line's band is its width over the cosine
  // of its slope; a thin one stays one pixel, as a pixel-stepped line is.
  const qreal major = std::abs(end.x() - start.x());
  const qreal halfWidth = width > 1 ? width / 2 * length / major : width / 2;
  const bool thin = halfWidth == kThinHalfWidth;
  for (const QRect& box : boxes_) {
    const QRect majorMinor = alongY ? Transposed(box) : box;
    if (!Reaches(start, end, halfWidth, majorMinor)) continue;
    if (thin && alongY) {
      ThinLine<true>(start, end, color, majorMinor);
    } else if (thin) {
      ThinLine<false>(start, end, color, majorMinor);
    } else if (alongY) {
      LineAlongMajor<true>(start, end, halfWidth, color, majorMinor);
    } else {
      LineAlongMajor<false>(start, end, halfWidth, color, majorMinor);
    }
  }
}

PixelRaster::Walk PixelRaster::CentresFromTo(qreal from, qreal to) {
  if (to > from) {
    return {Ceil(from - 0.5), Ceil(to - 0.5) - 1, 1};
  }
  return {Floor(from - 0.5), Floor(to - 0.5) + 1, -1};
}

// A wide line is the rectangle of its width along the path from start to
// end, flat at both ends. Each pixel takes the share of its square inside
// the band of the rectangle's long sides times the share between its ends,
// exact where either is whole and close at the corners. The pixels looked
// at are the columns of the major axis (x, or y when transposed) the
// rectangle can reach, and in each the rows its band can reach, inside the
// box (given in major, minor coordinates).
template <bool Transposed>
void PixelRaster::LineAlongMajor(QPointF start, QPointF end, qreal halfWidth, QRgb color,
                                 const QRect& box) const {
  const QPointF d = end - start;
  const qreal length = std::sqrt(d.x() * d.x() + d.y() * d.y());
  const QPointF along = d / length;
  const QPointF across(-along.y(), along.x());
  const EdgeProfile edge = EdgeProfile::Of(along.x(), along.y());
  const qreal halfThickness = halfWidth * std::abs(along.x());  // the pen's half width
  const qreal slope = d.y() / d.x();
  // Columns: the path's, and as far beyond its ends as the flat ends slant.
  const qreal overhang = halfThickness * std::abs(along.y()) + 1;
  const int from = std::max(box.left(), Floor(std::min(start.x(), end.x()) - overhang));
  const int to = std::min(box.right(), Ceil(std::max(start.x(), end.x()) + overhang));
  for (int column = from; column <= to; ++column) {
    const qreal x = column + 0.5;
    const qreal centre = Bounded(start.y() + (x - start.x()) * slope);
    const qreal spread = halfWidth + std::abs(slope) / 2 + 1;
    const int top = std::max(box.top(), Floor(centre - spread));
    const int bottom = std::min(box.bottom(), Ceil(centre + spread));
    for (int row = top; row <= bottom; ++row) {
      const QPointF p(x - start.x(), row + 0.5 - start.y());
      const qreal side = across.x() * p.x() + across.y() * p.y();
      const qreal run = along.x() * p.x() + along.y() * p.y();
      const qreal band = Inside(edge, halfThickness - side) - Inside(edge, -halfThickness - side);
      if (band <= 0) continue;
      const qreal ends = Inside(edge, length - run) - Inside(edge, -run);
      const int share = Steps(band * ends);
      if (share == 0) continue;
      QRgb& pixel = Transposed ? Pixel(row, column) : Pixel(column, row);
      Plot(pixel, color, share);
    }
  }
}

// A one-pixel line: one pixel thick along the minor axis in each column of
// its major axis whose centre lies from start up to, not including, end.
template <bool Transposed>
void PixelRaster::ThinLine(QPointF start, QPointF end, QRgb color, const QRect& box) const {
  const qreal slope = (end.y() - start.y()) / (end.x() - start.x());
  const Walk walk = CentresFromTo(start.x(), end.x());
  if (walk.Step * (walk.Last - walk.First) < 0) return;
  // A line whose band starts this far off can reach no row of the image
  // in its columns, since it moves less than a pixel per column.
  const qreal firstTop =
      Bounded(start.y() + (walk.First + 0.5 - start.x()) * slope - kThinHalfWidth);
  ThinLineAlongMajor<Transposed>(walk, firstTop, slope * walk.Step, color, box);
}

// A one-pixel band in each column, split between the two rows it
// straddles; its top edge steps in fixed point, 16 bits of fraction, and
// stands in the k-th column at the first column's plus k steps.
template <bool Transposed>
void PixelRaster::ThinLineAlongMajor(const Walk& walk, qreal firstTop, qreal rise, QRgb color,
                                     const QRect& box) const {
  constexpr qreal kOne = 1 << 16;
  const qint64 firstTopFixed = Fixed(firstTop * kOne);
  const qint64 step = Fixed(rise * kOne);
  const int from = std::max(std::min(walk.First, walk.Last), box.left());
  const int to = std::min(std::max(walk.First, walk.Last), box.right());
  for (int column = from; column <= to; ++column) {
    const qint64 k = static_cast<qint64>(column - walk.First) * walk.Step;
    const qint64 top = firstTopFixed + k * step;
    const int upper = static_cast<int>(top >> 16);
    const int lower = static_cast<int>(((top & 0xffff) + 0x80) >> 8);  // the lower row's share
    if (upper >= box.top() && upper <= box.bottom()) {
      Plot(Transposed ? Pixel(upper, column) : Pixel(column, upper), color, kFull - lower);
    }
    if (upper + 1 >= box.top() && upper + 1 <= box.bottom()) {
      Plot(Transposed ? Pixel(upper + 1, column) : Pixel(column, upper + 1), color, lower);
    }
  }
}

}  // namespace quivendel
