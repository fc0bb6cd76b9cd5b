#include "picture/qt/render_picture.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include "picture/qt/painter_canvas.h"

namespace quivendel {
namespace {

constexpr qint64 kBytesPerPixel = 4;

bool FitsInBitmap(QSize pixels, qint64 maxBytes) {
  if (pixels.isEmpty()) return false;
  return qint64{pixels.width()} * pixels.height() <= maxBytes / kBytesPerPixel;
}

// Every font named is followed by fonts that every desktop has, for
// programs that do not find it (Verdana is rare outside Windows).
constexpr const char* kFontFallbacks = R"(, &quot;DejaVu Sans&quot;, sans-serif)";
// The clip that keeps the picture inside its view box: the outlines of the
// white background lie just outside it, and some programs do not clip.
constexpr const char* kClipId = "picture";

// Replaces the width and height of the document's svg element.
void SetPhysicalSize(QString& svg, QSizeF sizeMm) {
  static const QRegularExpression svgSize(
      QStringLiteral(R"(<svg([^>]*?) width="[^"]*" height="[^"]*")"));
  const QString size = QStringLiteral(R"(<svg\1 width="%1mm" height="%2mm")")
                           .arg(sizeMm.width(), 0, 'g', 10)
                           .arg(sizeMm.height(), 0, 'g', 10);
  svg.replace(svgSize, size);
}

void AddFontFallbacks(QString& svg) {
  static const QRegularExpression family(QStringLiteral(R"re(font-family="([^"]*)")re"));
  svg.replace(family, QStringLiteral(R"(font-family="\1%1")").arg(QLatin1String(kFontFallbacks)));
}

// A clip path of the view box in the definitions, applied to the group that
// holds the whole drawing. Clipping is SVG 1.1, beyond the Tiny profile the
// generator declares.
void ClipToViewBox(QString& svg, QSize size) {
  svg.replace(QStringLiteral(R"( version="1.2" baseProfile="tiny")"),
              QStringLiteral(R"( version="1.1")"));
  const QString clip = QStringLiteral(
                           R"svg(<defs>
<clipPath id="%1"><rect x="0" y="0" width="%2" height="%3"/></clipPath>
</defs>
<g clip-path="url(#%1)" )svg")
                           .arg(QLatin1String(kClipId))
                           .arg(size.width())
                           .arg(size.height());
  static const QRegularExpression definitions(QStringLiteral(R"(<defs>\s*</defs>\s*<g )"));
  svg.replace(definitions, clip);
}

}  // namespace

QImage RenderImage(QSize size, qreal devicePixelRatio, const PaintFunction& paint,
                   qint64 maxBytes) {
  if (!(devicePixelRatio > 0)) return {};
  const QSize pixels = (QSizeF(size) * devicePixelRatio).toSize();
  if (size.isEmpty() || !FitsInBitmap(pixels, maxBytes)) return {};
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
  QString svg = QString::fromUtf8(buffer.data());
  if (!sizeMm.isEmpty()) SetPhysicalSize(svg, sizeMm);
  AddFontFallbacks(svg);
  ClipToViewBox(svg, size);
  return svg.toUtf8();
}

}  // namespace quivendel
