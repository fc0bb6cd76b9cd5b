// Antialiased lines drawn straight into the pixels of a 32-bit QImage that
// a QPainter is painting on. Qt draws a wide line differently when a clip
// cuts it, and its general rasterizer makes the clock's marks and hands
// slowly; here every pixel's coverage is a function of the pixel and the
// line alone, so that a line drawn into a few boxes of the image gives there
// exactly the pixels of the line drawn whole.
//
// Coordinates are the image's device pixels, continuous: pixel (i, j) is
// the unit square from (i, j) to (i + 1, j + 1), its centre (i + 0.5, j + 0.5).
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <optional>
#include <vector>

namespace quivendel {

class PixelRaster {
 public:
  // The raster of the painter's image, when the painter draws on a 32-bit
  // opaque or premultiplied image of its own, without opacity, blending or
  // transformation beyond a uniform scale and a translation. It draws into
  // the boxes of device pixels given, or into the whole image when there
  // are none; a painter that clips draws no raster without boxes.
  static std::optional<PixelRaster> Of(QPainter& painter, std::vector<QRect> boxes = {});

  // A line of one device pixel: one column (or row) per step of its major
  // axis, those whose centres lie from start up to, not including, end,
  // each one pixel thick along the minor axis. A wider line: the rectangle
  // of its width from start to end, flat at both ends, each pixel covered
  // by the rectangle's area in it.
  void Line(QPointF start, QPointF end, qreal width, QRgb color) const;

 private:
  PixelRaster(uchar* bits, qsizetype bytesPerLine, std::vector<QRect> boxes);

  QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_); }
  QRgb& Pixel(int x, int y) const { return Row(y)[x]; }

  // The columns of a line's major axis whose centres lie in [from, to),
  // counted from `from`: column First + k * Step is the k-th.
  struct Walk {
    int First;
    int Last;
    int Step;
  };
  static Walk CentresFromTo(qreal from, qreal to);

  template <bool Transposed>
  void ThinLine(QPointF start, QPointF end, QRgb color, const QRect& box) const;
  template <bool Transposed>
  void LineAlongMajor(QPointF start, QPointF end, qreal halfWidth, QRgb color,
                      const QRect& box) const;
  template <bool Transposed>
  void ThinLineAlongMajor(const Walk& walk, qreal firstTop, qreal rise, QRgb color,
                          const QRect& box) const;

  uchar* bits_;
  qsizetype bytesPerLine_;
  std::vector<QRect> boxes_;  // within the image, disjoint
};

}  // namespace quivendel
