#include "picture/qt/pixel_raster.h"

#include <QPaintDevice>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cwchar>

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

// dst, pen and brush in the shares rest, p and b of 256.
[[gnu::always_inline]] inline QRgb Mix3(QRgb dst, QRgb pen, QRgb brush, int p, int b) {
  const int rest = kFull - p - b;
  const quint32 rb = ((dst & kLanes) * rest + (pen & kLanes) * p + (brush & kLanes) * b) >> 8;
  const quint32 ag =
      ((dst >> 8) & kLanes) * rest + ((pen >> 8) & kLanes) * p + ((brush >> 8) & kLanes) * b;
  return (rb & kLanes) | (ag & ~kLanes);
}

[[gnu::always_inline]] inline void Plot(QRgb& pixel, QRgb color, int a) {
  pixel = Mix(pixel, color, a);
}

// Sets n pixels to one colour: the C library's wide-character fill is its
// vectorised 32-bit fill.
static_assert(sizeof(wchar_t) == sizeof(QRgb));
void Fill(QRgb* pixels, int n, QRgb color) {
  std::wmemset(reinterpret_cast<wchar_t*>(pixels), static_cast<wchar_t>(color),
               static_cast<std::size_t>(n));
}

bool IsPlainImage(QPainter& painter) {
  if (painter.device()->devType() != QInternal::Image) return false;
  const auto* image = static_cast<const QImage*>(painter.device());
  const QImage::Format format = image->format();
  return (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied) &&
         image->isDetached();
}

bool DrawsPlainly(const QPainter& painter) {
  const QTransform t = painter.deviceTransform();
  return !painter.hasClipping() && painter.opacity() == 1 &&
         painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
         t.type() <= QTransform::TxScale && t.m11() == t.m22() && t.m11() > 0;
}

// A circle's outline between two radii, and the brush inside it.
struct Ring {
  QPointF Centre;
  qreal Radius;
  qreal Outer;
  qreal Inner;
  QRgb Pen;
  QRgb Brush;
  bool HasBrush;
};

// Near a large circle's outline, where the edge pixels lie, the distance
// from its centre follows from the square without a root: for d = R + t,
// R + (d^2 - R^2) / 2R is d + t^2 / 2R, off by less than a fiftieth of a
// pixel within two pixels of a radius of 200 (the clock's faces); smaller
// circles take the root.
constexpr qreal kLargeRadius = 200;

// The edge pixels of a row from x = from to x = to - 1, dx being the first
// one's centre's distance from the circle's centre along x. Without
// branches: which case a pixel is varies too much to guess.
template <bool Large, bool HasBrush>
void EdgeRun(QRgb* row, int from, int to, qreal dx, qreal dy2, const Ring& ring) {
  const qreal radius2 = ring.Radius * ring.Radius;
  const qreal perTwoRadii = 1 / (2 * ring.Radius);
  const qreal outerEdge = ring.Outer + 0.5;
  const qreal innerEdge = ring.Inner + 0.5;
  for (int x = from; x < to; ++x, dx += 1) {
    const qreal squared = dx * dx + dy2;
    const qreal d = Large ? ring.Radius + (squared - radius2) * perTwoRadii : std::sqrt(squared);
    const int outer = Steps(outerEdge - d);
    const int inner = Steps(innerEdge - d);
    row[x] = Mix3(row[x], ring.Pen, ring.Brush, outer - inner, HasBrush ? inner : 0);
  }
}

void EdgeRun(QRgb* row, int from, int to, qreal dy2, const Ring& ring) {
  if (from >= to) return;
  const qreal dx = from + 0.5 - ring.Centre.x();
  const bool large = ring.Radius >= kLargeRadius;
  if (large && ring.HasBrush) return EdgeRun<true, true>(row, from, to, dx, dy2, ring);
  if (large) return EdgeRun<true, false>(row, from, to, dx, dy2, ring);
  if (ring.HasBrush) return EdgeRun<false, true>(row, from, to, dx, dy2, ring);
  EdgeRun<false, false>(row, from, to, dx, dy2, ring);
}

// One row y of a circle, of the given width. Pixels whose centres lie half
// a pixel or more outside the outer edge stay as they are, those half a
// pixel inside the inner edge take the brush whole; between, the edges are
// taken as straight across each pixel, and outline, brush and what was
// there share it.
void CircleRow(QRgb* row, int width, int y, const Ring& ring) {
  const qreal dy = y + 0.5 - ring.Centre.y();
  const qreal dy2 = dy * dy;
  const qreal reach = ring.Outer + 0.5;
  if (reach * reach <= dy2) return;
  const qreal reachX = std::sqrt(reach * reach - dy2);
  const qreal solid = ring.Inner - 0.5;
  const bool hasSolid = solid > 0 && solid * solid > dy2;
  const qreal solidX = hasSolid ? std::sqrt(solid * solid - dy2) : 0;
  const qreal cx = ring.Centre.x();
  const int left = std::max(0, Ceil(cx - reachX - 0.5));
  const int right = std::min(width - 1, Floor(cx + reachX - 0.5));
  // The pixels wholly inside the outline, which only the brush touches.
  int solidLeft = right + 1;
  int solidRight = right;
  if (hasSolid) {
    solidLeft = std::max(left, Ceil(cx - solidX - 0.5));
    solidRight = std::min(right, Floor(cx + solidX - 0.5));
  }
  const int leftEdgeEnd = std::min(solidLeft, right + 1);
  EdgeRun(row, left, leftEdgeEnd, dy2, ring);
  if (ring.HasBrush && solidLeft <= solidRight) {
    Fill(row + solidLeft, solidRight + 1 - solidLeft, ring.Brush);
  }
  EdgeRun(row, std::max(solidRight + 1, leftEdgeEnd), right + 1, dy2, ring);
}

}  // namespace

std::optional<PixelRaster> PixelRaster::Of(QPainter& painter) {
  if (!painter.isActive() || !IsPlainImage(painter) || !DrawsPlainly(painter)) return std::nullopt;
  auto* image = static_cast<QImage*>(painter.device());
  // The painter holds the image's only buffer, so this does not detach it.
  return PixelRaster(image->bits(), image->bytesPerLine(), image->width(), image->height());
}

PixelRaster::PixelRaster(uchar* bits, qsizetype bytesPerLine, int width, int height)
    : bits_(bits), bytesPerLine_(bytesPerLine), width_(width), height_(height) {}

void PixelRaster::Line(QPointF start, QPointF end, qreal width, QRgb color) {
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
  if (alongY) {
    LineAlongMajor<true>(start, end, halfWidth, color);
  } else {
    LineAlongMajor<false>(start, end, halfWidth, color);
  }
}

PixelRaster::Walk PixelRaster::CentresFromTo(qreal from, qreal to) {
  if (to > from) {
    return {Ceil(from - 0.5), Ceil(to - 0.5) - 1, 1};
  }
  return {Floor(from - 0.5), Floor(to - 0.5) + 1, -1};
}

// The part of a walk inside 0..size-1.
std::optional<PixelRaster::Walk> PixelRaster::Clipped(Walk walk, int size) {
  if (walk.Step > 0) {
    walk.First = std::max(walk.First, 0);
    walk.Last = std::min(walk.Last, size - 1);
  } else {
    walk.First = std::min(walk.First, size - 1);
    walk.Last = std::max(walk.Last, 0);
  }
  if (walk.Step * (walk.Last - walk.First) < 0) return std::nullopt;
  return walk;
}

// Walks the columns of the major axis (x, or y when transposed); in each,
// the band [c - halfWidth, c + halfWidth] around the line's centre c covers
// each pixel of the minor axis by its overlap.
template <bool Transposed>
void PixelRaster::LineAlongMajor(QPointF start, QPointF end, qreal halfWidth, QRgb color) const {
  const qreal slope = (end.y() - start.y()) / (end.x() - start.x());
  const int majorSize = Transposed ? height_ : width_;
  const int minorSize = Transposed ? width_ : height_;
  const std::optional<Walk> walk = Clipped(CentresFromTo(start.x(), end.x()), majorSize);
  if (!walk) return;
  // A line whose band starts this far off can reach no row of the image
  // in its columns, since it moves less than a pixel per column.
  const qreal firstTop = Bounded(start.y() + (walk->First + 0.5 - start.x()) * slope - halfWidth);
  if (halfWidth == kThinHalfWidth) {
    ThinLineAlongMajor<Transposed>(*walk, firstTop, slope * walk->Step, color);
    return;
  }
  for (int column = walk->First; walk->Step * (walk->Last - column) >= 0; column += walk->Step) {
    const qreal lo = firstTop + (column - walk->First) * walk->Step * slope;
    const qreal hi = lo + 2 * halfWidth;
    const int top = std::max(0, Floor(lo));
    const int bottom = std::min(minorSize - 1, Ceil(hi) - 1);
    for (int row = top; row <= bottom; ++row) {
      const qreal overlap = std::min<qreal>(hi, row + 1) - std::max<qreal>(lo, row);
      QRgb& pixel = Transposed ? Row(column)[row] : Row(row)[column];
      Plot(pixel, color, Steps(overlap));
    }
  }
}

// A one-pixel band in each column, split between the two rows it
// straddles; its top edge walks in fixed point, 16 bits of fraction.
template <bool Transposed>
void PixelRaster::ThinLineAlongMajor(const Walk& walk, qreal firstTop, qreal rise,
                                     QRgb color) const {
  constexpr qreal kOne = 1 << 16;
  const int minorSize = Transposed ? width_ : height_;
  qint64 top = Fixed(firstTop * kOne);
  const qint64 step = Fixed(rise * kOne);
  for (int column = walk.First; walk.Step * (walk.Last - column) >= 0;
       column += walk.Step, top += step) {
    const int upper = static_cast<int>(top >> 16);
    const int lower = static_cast<int>(((top & 0xffff) + 0x80) >> 8);  // the lower row's share
    if (upper >= 0 && upper < minorSize) {
      Plot(Transposed ? Row(column)[upper] : Row(upper)[column], color, kFull - lower);
    }
    if (upper + 1 >= 0 && upper + 1 < minorSize) {
      Plot(Transposed ? Row(column)[upper + 1] : Row(upper + 1)[column], color, lower);
    }
  }
}

void PixelRaster::Circle(QPointF centre, qreal radius, qreal penWidth, QRgb pen,
                         std::optional<QRgb> brush) {
  const Ring ring{centre,
                  radius,
                  radius + penWidth / 2,
                  radius - penWidth / 2,
                  pen,
                  brush.value_or(0),
                  brush.has_value()};
  const int top = std::max(0, Floor(centre.y() - ring.Outer - 1));
  const int bottom = std::min(height_ - 1, Ceil(centre.y() + ring.Outer + 1));
  for (int y = top; y <= bottom; ++y) CircleRow(Row(y), width_, y, ring);
}

}  // namespace quivendel
