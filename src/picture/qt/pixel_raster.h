// Antialiased lines and circles drawn straight into the pixels of a 32-bit
// QImage that a QPainter is painting on. The clock's marks, hands and faces
// are thin lines and large circles, which Qt's general rasterizer makes
// slowly; these two shapes have short exact-enough forms.
//
// Coordinates are the image's device pixels, continuous: pixel (i, j) is
// the unit square from (i, j) to (i + 1, j + 1), its centre (i + 0.5, j + 0.5).
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRgb>
#include <optional>

namespace quivendel {

class PixelRaster {
 public:
  // The raster of the painter's image, when the painter draws on an
  // opaque-compatible 32-bit image of its own without clipping, blending
  // or transformation beyond a uniform scale and a translation.
  static std::optional<PixelRaster> Of(QPainter& painter);

  // The pixels that sample the line: one column (or row) per step of its
  // major axis, those whose centres lie from start up to, not including,
  // end. Across it, a band of the width (a one-pixel line one pixel thick
  // along the minor axis, a wider one its true width), antialiased.
  void Line(QPointF start, QPointF end, qreal width, QRgb color);

  // The circle through the centre of its outline, of the pen's width; the
  // inside of the outline filled with the brush when there is one.
  void Circle(QPointF centre, qreal radius, qreal penWidth, QRgb pen, std::optional<QRgb> brush);

 private:
  PixelRaster(uchar* bits, qsizetype bytesPerLine, int width, int height);

  QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_); }
  // The first and the last column of a line, by their centres, and the
  // step from one to the next.
  struct Walk {
    int First;
    int Last;
    int Step;
  };
  // The pixel indices whose centres lie in [from, to), walking from `from`
  // towards `to`.
  static Walk CentresFromTo(qreal from, qreal to);
  static std::optional<Walk> Clipped(Walk walk, int size);

  template <bool Transposed>
  void LineAlongMajor(QPointF start, QPointF end, qreal halfWidth, QRgb color) const;
  template <bool Transposed>
  void ThinLineAlongMajor(const Walk& walk, qreal firstTop, qreal rise, QRgb color) const;

  uchar* bits_;
  qsizetype bytesPerLine_;
  int width_;
  int height_;
};

}  // namespace quivendel
