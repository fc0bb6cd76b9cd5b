#include "window/qt/paint_box.h"

#include <QPaintEvent>
#include <QPainter>

#include "form/form_layout.h"
#include "picture/qt/painter_canvas.h"

namespace quivendel {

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
  // The part to paint, as the painter's own clip, so that the canvas draws
  // its bitmap there only.
  painter.setClipRegion(event->region());
  PainterCanvas canvas(painter);
  onPaint_(canvas);
}

}  // namespace quivendel
