#include "picture/qt/pixel_raster.h"

#include <QPaintDevice>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cwchar>

namespace quivendel {
namespace {

// Coverage in 1/256 steps, the unit of the mixes below.
constexpr int kFull = 256;

int Steps(qreal coverage) {
  return std::clamp(static_cast<int>(coverage * kFull + 0.5), 0, kFull);
}

// The two byte lanes of a pixel that one multiplication can carry at once.
constexpr quint32 kLanes = 0x00ff00ff;

// color over dst with coverage a / 256, on all four channels of an opaque
// or premultiplied pixel.
QRgb Mix(QRgb dst, QRgb color, int a) {
  const int rest = kFull - a;
  const quint32 rb = ((color & kLanes) * a + (dst & kLanes) * rest) >> 8;
  const quint32 ag = ((color >> 8) & kLanes) * a + ((dst >> 8) & kLanes) * rest;
  return (rb & kLanes) | (ag & ~kLanes);
}

// dst, pen and brush in the shares rest, p and b of 256.
QRgb Mix3(QRgb dst, QRgb pen, QRgb brush, int p, int b) {
  const int rest = kFull - p - b;
  const quint32 rb = ((dst & kLanes) * rest + (pen & kLanes) * p + (brush & kLanes) * b) >> 8;
  const quint32 ag =
      ((dst >> 8) & kLanes) * rest + ((pen >> 8) & kLanes) * p + ((brush >> 8) & kLanes) * b;
  return (rb & kLanes) | (ag & ~kLanes);
}

void Plot(QRgb& pixel, QRgb color, int a) {
  if (a == kFull) {
    pixel = color;
  } else if (a > 0) {
    pixel = Mix(pixel, color, a);
  }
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

// The first and the last pixel index whose centre lies in [from, to) when
// walking from `from` towards `to`, and the step between them.
struct Walk {
  int First;
  int Last;
  int Step;
};

Walk CentresFromTo(qreal from, qreal to) {
  if (to > from) {
    return {static_cast<int>(std::ceil(from - 0.5)), static_cast<int>(std::ceil(to - 0.5)) - 1, 1};
  }
  return {static_cast<int>(std::floor(from - 0.5)), static_cast<int>(std::floor(to - 0.5)) + 1, -1};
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

// Walks the columns of the major axis (x, or y when transposed); in each,
// the band [c - halfWidth, c + halfWidth] around the line's centre c covers
// each pixel of the minor axis by its overlap.
template <bool Transposed>
void PixelRaster::LineAlongMajor(QPointF start, QPointF end, qreal halfWidth, QRgb color) const {
  const int majorSize = Transposed ? height_ : width_;
  const int minorSize = Transposed ? width_ : height_;
  const qreal slope = (end.y() - start.y()) / (end.x() - start.x());
  const Walk walk = CentresFromTo(start.x(), end.x());
  for (int column = walk.First; walk.Step * (walk.Last - column) >= 0; column += walk.Step) {
    if (column < 0 || column >= majorSize) continue;
    const qreal centre = start.y() + (column + 0.5 - start.x()) * slope;
    const qreal lo = centre - halfWidth;
    const qreal hi = centre + halfWidth;
    const int top = std::max(0, static_cast<int>(std::floor(lo)));
    const int bottom = std::min(minorSize - 1, static_cast<int>(std::ceil(hi)) - 1);
    for (int row = top; row <= bottom; ++row) {
      const qreal overlap = std::min<qreal>(hi, row + 1) - std::max<qreal>(lo, row);
      QRgb& pixel = Transposed ? Row(column)[row] : Row(row)[column];
      Plot(pixel, color, Steps(overlap));
    }
  }
}

void PixelRaster::Circle(QPointF centre, qreal radius, qreal penWidth, QRgb pen,
                         std::optional<QRgb> brush) {
  Ring ring{centre, radius + penWidth / 2, radius - penWidth / 2,
            pen,    brush.value_or(0),     brush.has_value()};
  const int top = std::max(0, static_cast<int>(std::floor(centre.y() - ring.Outer - 1)));
  const int bottom =
      std::min(height_ - 1, static_cast<int>(std::ceil(centre.y() + ring.Outer + 1)));
  for (int y = top; y <= bottom; ++y) CircleRow(y, ring);
}

// One row of a circle. Pixels whose centres lie half a pixel or more
// outside the outer edge stay as they are, those half a pixel inside the
// inner edge take the brush whole; between, the edges are taken as straight
// across each pixel, and outline, brush and what was there share it.
void PixelRaster::CircleRow(int y, const Ring& ring) const {
  const qreal dy = y + 0.5 - ring.Centre.y();
  const qreal reach = ring.Outer + 0.5;
  if (reach * reach <= dy * dy) return;
  const qreal reachX = std::sqrt(reach * reach - dy * dy);
  const qreal solid = ring.Inner - 0.5;
  const bool hasSolid = ring.HasBrush && solid > 0 && solid * solid > dy * dy;
  const qreal solidX = hasSolid ? std::sqrt(solid * solid - dy * dy) : 0;
  const qreal cx = ring.Centre.x();
  const int left = std::max(0, static_cast<int>(std::ceil(cx - reachX - 0.5)));
  const int right = std::min(width_ - 1, static_cast<int>(std::floor(cx + reachX - 0.5)));
  int solidLeft = right + 1;
  int solidRight = right;
  if (hasSolid) {
    solidLeft = std::max(left, static_cast<int>(std::ceil(cx - solidX - 0.5)));
    solidRight = std::min(right, static_cast<int>(std::floor(cx + solidX - 0.5)));
  }
  QRgb* row = Row(y);
  const qreal dy2 = dy * dy;
  const auto edge = [&](int x) {
    const qreal dx = x + 0.5 - cx;
    const qreal d = std::sqrt(dx * dx + dy2);
    const int outer = Steps(ring.Outer - d + 0.5);
    if (outer == 0) return;
    const int inner = Steps(ring.Inner - d + 0.5);
    QRgb& pixel = row[x];
    if (!ring.HasBrush) {
      Plot(pixel, ring.Pen, outer - inner);
    } else if (outer == kFull) {
      pixel = Mix(ring.Brush, ring.Pen, outer - inner);
    } else {
      pixel = Mix3(pixel, ring.Pen, ring.Brush, outer - inner, inner);
    }
  };
  const int leftEdgeEnd = std::min(solidLeft, right + 1);
  for (int x = left; x < leftEdgeEnd; ++x) edge(x);
  if (solidLeft <= solidRight) Fill(row + solidLeft, solidRight + 1 - solidLeft, ring.Brush);
  for (int x = std::max(solidRight + 1, leftEdgeEnd); x <= right; ++x) edge(x);
}

}  // namespace quivendel
