#include "picture/qt/render_picture.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include "picture/qt/painter_canvas.h"

namespace quivendel {
namespace {

// The largest bitmap made, in bytes: 16384 x 16384 pixels, the largest
// picture quivendel-render offers, at 4 bytes a pixel (1 GiB).
constexpr qint64 kMaxImageBytes = qint64{1024} << 20;
constexpr qint64 kBytesPerPixel = 4;

bool FitsInBitmap(QSize pixels) {
  if (pixels.isEmpty()) return false;
  return qint64{pixels.width()} * pixels.height() <= kMaxImageBytes / kBytesPerPixel;
}

// Replaces the width and height of the document's svg element.
void SetPhysicalSize(QByteArray& svg, QSizeF sizeMm) {
  static const QRegularExpression svgSize(
      QStringLiteral(R"(<svg([^>]*?) width="[^"]*" height="[^"]*")"));
  QString text = QString::fromUtf8(svg);
  const QString size = QStringLiteral(R"(<svg\1 width="%1mm" height="%2mm")")
                           .arg(sizeMm.width(), 0, 'g', 10)
                           .arg(sizeMm.height(), 0, 'g', 10);
  text.replace(svgSize, size);
  svg = text.toUtf8();
}

}  // namespace

QImage RenderImage(QSize size, qreal devicePixelRatio, const PaintFunction& paint) {
  if (!(devicePixelRatio > 0)) return {};
  const QSize pixels = (QSizeF(size) * devicePixelRatio).toSize();
  if (size.isEmpty() || !FitsInBitmap(pixels)) return {};
  QImage image(pixels, kPictureImageFormat);
  if (image.isNull()) return {};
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

QByteArray RecordSvg(QSize size, QSizeF sizeMm, const PaintFunction& paint) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setResolution(kPixelsPerInch);
  QPainter painter(&generator);
  {
    PainterCanvas canvas(painter);
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle(-1, -1, size.width() + 2, size.height() + 2);
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    paint(canvas);
  }
  painter.end();
  QByteArray svg = buffer.data();
  if (!sizeMm.isEmpty()) SetPhysicalSize(svg, sizeMm);
  return svg;
}

}  // namespace quivendel
