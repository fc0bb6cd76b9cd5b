/*
 * Paints a picture's layers into a paint target, working in device pixels throughout. Show first
 * whitens what lies outside the picture, then takes one of three ways: straight into the target,
 * into a view of its memory that starts at the picture's corner, or through a bitmap kept between
 * paints and scaled up.
 */
#include "window/qt/fitted_picture.h"

#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QTransform>

#include "picture/qt/render_picture.h"

namespace quivendel {
namespace {

QRect RectOf(const DeviceBox& box) {
  return {box.X1, box.Y1, box.X2 - box.X1, box.Y2 - box.Y1};
}

// QRect's right and bottom are the last pixels inside, while a DeviceBox ends one past them: left
// 10 and width 5 give right 14 and X2 15.
DeviceBox BoxOf(const QRect& rect) {
  return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

// A painter on the image's device pixels.
void PaintInDevicePixels(QPainter& painter) {
  const qreal ratio = painter.device()->devicePixelRatioF();
  painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
}

void FillWhite(QImage& image, const QRegion& region) {
  if (region.isEmpty()) return;
  QPainter painter(&image);
  PaintInDevicePixels(painter);
  for (const QRect& rect : region) painter.fillRect(rect, Qt::white);
}

}  // namespace

void FittedPicture::Show(const LayeredPicture& layers, const PictureFit& fit, PaintTarget& target) {
  const QRect shown = RectOf(fit.Shown);
  const QRegion within = target.Region & shown;
  FillWhite(target.Pixels, target.Region - shown);
  if (within.isEmpty()) return;
  if (!fit.Stretched() && shown.topLeft() == QPoint(0, 0)) {
    layers.Present(target.Pixels, within);
    return;
  }
  QImage& pixels = target.Pixels;
  if (!fit.Stretched()) {
    // The paint's own pixels from the picture's corner on.
    const QRect inside = shown & pixels.rect();
    // Wraps the target's memory without copying, at 4 bytes a pixel; with rows of 800 bytes, left
    // 10 and top 2 start at byte 1640.
    QImage at(pixels.bits() + inside.top() * pixels.bytesPerLine() + qsizetype{inside.left()} * 4,
              inside.width(), inside.height(), pixels.bytesPerLine(), pixels.format());
    layers.Present(at, within.translated(-shown.topLeft()));
    return;
  }
  const QSize bitmap(fit.BitmapWidth(), fit.BitmapHeight());
  if (stretched_.size() != bitmap) stretched_ = QImage(bitmap, kWindowImageFormat);
  if (stretched_.isNull()) return;
  QRegion needed;
  for (const QRect& rect : within) needed += RectOf(fit.ToBitmap(BoxOf(rect)));
  layers.Present(stretched_, needed);
  QPainter painter(&pixels);
  PaintInDevicePixels(painter);
  // The whole bitmap is drawn and only clipped, so partial paints share one scaling. The clip
  // follows the transform because its region is in device pixels.
  painter.setClipRegion(within);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(shown), stretched_, QRectF(stretched_.rect()));
}

}  // namespace quivendel
