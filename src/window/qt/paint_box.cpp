#include "window/qt/paint_box.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QTransform>
#include <cmath>

#include "form/form_layout.h"
#include "picture/qt/render_picture.h"

namespace quivendel {
namespace {

// The device pixels that hold the logical region at the ratio.
QRegion ToDevice(const QRegion& logical, qreal ratio) {
  QRegion device;
  for (const QRect& rect : logical) {
    const QRectF scaled(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio,
                        rect.height() * ratio);
    device += QRect(QPoint(static_cast<int>(std::floor(scaled.left())),
                           static_cast<int>(std::floor(scaled.top()))),
                    QPoint(static_cast<int>(std::ceil(scaled.right())) - 1,
                           static_cast<int>(std::ceil(scaled.bottom())) - 1));
  }
  return device;
}

// The image the painter paints into, when it is a 32-bit opaque or
// premultiplied one of its own and the painter only scales by the ratio and
// moves: the backing store's on the platforms that keep one in memory.
QImage* PlainImageOf(QPainter& painter, qreal ratio) {
  QPaintDevice* device = painter.paintEngine()->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  const QImage::Format format = image->format();
  const bool plain =
      (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied) &&
      image->isDetached();
  const QTransform t = painter.deviceTransform();
  const bool scaled = t.type() <= QTransform::TxScale && t.m11() == ratio && t.m22() == ratio;
  return plain && scaled ? image : nullptr;
}

}  // namespace

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
  // Every picture covers the whole box.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // A click on the picture takes the keyboard from the fields, so that
  // Strg+C then copies the clock rather than a field's selection.
  setFocusPolicy(Qt::ClickFocus);
}

QSize TPaintBox::sizeHint() const {
  return {kPaintBoxWidth, kPaintBoxHeight};
}

void TPaintBox::paintEvent(QPaintEvent* event) {
  if (!onPaint_) return;
  QPainter painter(this);
  if (!painter.isActive()) {
    if (onPaintFailed_) onPaintFailed_();
    return;
  }
  if (PaintIntoStore(painter, event->region())) return;
  PaintIntoOwnImage(painter, event->region());
}

// The paint box's origin in the store is rounded to a whole device pixel,
// as Qt rounds the paint's region there (at ratio 1.25 an origin of 37.5
// is 38); the region is the one Qt flushes.
bool TPaintBox::PaintIntoStore(QPainter& painter, const QRegion& logical) {
  const qreal ratio = devicePixelRatioF();
  QImage* store = PlainImageOf(painter, ratio);
  if (store == nullptr) return false;
  const QTransform t = painter.deviceTransform();
  const QPoint origin(qRound(t.dx()), qRound(t.dy()));
  if (origin.x() < 0 || origin.y() < 0 || origin.x() >= store->width() ||
      origin.y() >= store->height()) {
    return false;
  }
  QRegion region = painter.paintEngine()->systemClip();
  region = region.isEmpty() ? ToDevice(logical, ratio) : region.translated(-origin);
  painter.end();
  // The store's pixels from the origin on, kept from paint to paint while
  // they stay where they are, so that the painters on them keep their engine.
  uchar* bits = store->bits() + origin.y() * store->bytesPerLine() + qsizetype{origin.x()} * 4;
  const QSize size(store->width() - origin.x(), store->height() - origin.y());
  if (inStore_.constBits() != bits || inStore_.size() != size ||
      inStore_.bytesPerLine() != store->bytesPerLine() || inStore_.format() != store->format() ||
      inStore_.devicePixelRatio() != ratio) {
    inStore_ = QImage(bits, size.width(), size.height(), store->bytesPerLine(), store->format());
    inStore_.setDevicePixelRatio(ratio);
  }
  PaintTarget target{inStore_, region};
  onPaint_(target);
  return true;
}

void TPaintBox::PaintIntoOwnImage(QPainter& painter, const QRegion& logical) {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels(qRound(width() * ratio), qRound(height() * ratio));
  if (pixels.isEmpty()) return;
  if (own_.size() != pixels || own_.devicePixelRatio() != ratio) {
    own_ = QImage(pixels, kWindowImageFormat);
    if (own_.isNull()) return;
    own_.fill(Qt::white);
    own_.setDevicePixelRatio(ratio);
  }
  PaintTarget target{own_, ToDevice(logical, ratio)};
  onPaint_(target);
  painter.setClipRegion(logical);
  painter.drawImage(QPointF(0, 0), own_);
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onDoubleClick_) {
    onDoubleClick_();
    return;
  }
  QWidget::mouseDoubleClickEvent(event);
}

void TPaintBox::contextMenuEvent(QContextMenuEvent* event) {
  if (!onContextMenu_) {
    event->ignore();
    return;
  }
  onContextMenu_(event->globalPos());
}

}  // namespace quivendel
