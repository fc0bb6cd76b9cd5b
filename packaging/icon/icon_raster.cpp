// quivendel-icon-raster: draws the clock's SVG icon into a square PNG of one
// side length, for the fixed sizes of the icon theme. Build-time tool only.
//
//   quivendel-icon-raster ICON.svg SIDE OUT.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

namespace {

constexpr int kLargestSide = 1024;  // pixels, the largest side drawn

// The side given on the command line, or 0 when it is not a side we draw.
int ParseSide(const QString& text) {
  bool ok = false;
  const int side = text.toInt(&ok);
  return ok && side >= 1 && side <= kLargestSide ? side : 0;
}

// The whole SVG scaled into a transparent square of side × side pixels.
QImage Rasterize(QSvgRenderer& svg, int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::TextAntialiasing);
  svg.render(&painter, QRectF(0, 0, side, side));
  painter.end();
  return image;
}

int Fail(const char* what, const QString& name) {
  std::fprintf(stderr, "quivendel-icon-raster: %s: %s\n", what, qPrintable(name));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);  // fonts for the dial's texts
  const QStringList arguments = app.arguments();
  if (arguments.size() != 4) return Fail("usage", "ICON.svg SIDE OUT.png");
  QSvgRenderer svg(arguments[1]);
  if (!svg.isValid()) return Fail("cannot read SVG", arguments[1]);
  const int side = ParseSide(arguments[2]);
  if (side == 0) return Fail("side must be 1 to 1024", arguments[2]);
  if (!Rasterize(svg, side).save(arguments[3], "PNG")) return Fail("cannot write", arguments[3]);
  return 0;
}
