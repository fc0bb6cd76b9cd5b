/*
 * Runs a paint function against a bitmap or an SVG recorder, and encodes a finished bitmap as PNG.
 * Failure comes back as a null image or an empty byte array, so callers must test the result.
 */
#include "picture/qt/render_picture.h"

#include <QBuffer>
#include <QPainter>
#include <string>

#include "picture/qt/font_metrics.h"
#include "picture/qt/painter_canvas.h"
#include "picture/svg/svg_document.h"

namespace quivendel {
namespace {

constexpr qint64 kBytesPerPixel = 4;

// Dividing the limit, rather than multiplying the pixel count by 4, keeps huge sizes from
// overflowing 64 bits. At 1 GiB the limit is 268435456 pixels, so 16384 x 16384 just fits.
bool FitsInBitmap(QSize pixels, qint64 maxBytes) {
  if (pixels.isEmpty()) return false;
  return qint64{pixels.width()} * pixels.height() <= maxBytes / kBytesPerPixel;
}

}  // namespace

QImage RenderImage(QSize size, qreal devicePixelRatio, const PaintFunction& paint, qint64 maxBytes,
                   QImage::Format format) {
  // The negated comparison also refuses NaN, which would pass a test for <= 0.
  if (!(devicePixelRatio > 0)) return {};
  const QSize pixels = (QSizeF(size) * devicePixelRatio).toSize();
  if (size.isEmpty() || !FitsInBitmap(pixels, maxBytes)) return {};
  QImage image(pixels, format);
  if (image.isNull()) return {};
  // Set before the painter begins, so that it paints in logical coordinates.
  image.setDevicePixelRatio(devicePixelRatio);
  QPainter painter(&image);
  {
    // The new bitmap is white; the canvas clears it when the picture does
    // not cover it with its own background first.
    PainterCanvas canvas(painter, clWhite);
    paint(canvas);
  }
  painter.end();
  return image;
}

QByteArray RecordSvg(QSize size, PhysicalSize physical, const PaintFunction& paint) {
  const PreparedFontMetrics metrics;
  const std::string svg = RecordSvgDocument(size.width(), size.height(), physical, metrics, paint);
  return QByteArray(svg.data(), static_cast<qsizetype>(svg.size()));
}

QByteArray EncodePng(QImage image, PhysicalSize physical) {
  image.setDotsPerMeterX(DotsPerMetre(image.width(), physical.Width));
  image.setDotsPerMeterY(DotsPerMetre(image.height(), physical.Height));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {};
  return png;
}

}  // namespace quivendel
