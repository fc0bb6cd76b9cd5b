// The window's drawing area: it has no picture of its own; on every paint
// event it hands the owner's paint handler the pixels to paint on, or tells
// the owner when Qt cannot paint on it (a screen of 8 bits a pixel, say).
// Where Qt paints into a backing store image, those are the store's own
// pixels from the paint box's top-left device pixel on, so that the picture
// is drawn where the screen takes it from and nothing is copied twice;
// elsewhere an image of the paint box's own, which the paint then draws on
// the painter. A click on it takes the keyboard focus; it tells the owner
// of a double click and of a wish for its context menu (the right button,
// or the menu key while it has the focus).
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <utility>

namespace quivendel {

// The pixels of a paint: the paint box's device pixel (0, 0) is the image's,
// the image's device pixel ratio is the paint box's, and the paint changes
// nothing outside the region (device pixels).
struct PaintTarget {
  QImage& Pixels;
  QRegion Region;
};

class TPaintBox final : public QWidget {
  Q_OBJECT

 public:
  using PaintHandler = std::function<void(PaintTarget& target)>;

  explicit TPaintBox(QWidget* parent);

  void SetOnPaint(PaintHandler handler) { onPaint_ = std::move(handler); }
  void SetOnPaintFailed(std::function<void()> handler) { onPaintFailed_ = std::move(handler); }
  void SetOnDoubleClick(std::function<void()> handler) { onDoubleClick_ = std::move(handler); }
  // Where the menu is to appear, on the desktop.
  void SetOnContextMenu(std::function<void(QPoint at)> handler) {
    onContextMenu_ = std::move(handler);
  }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  bool PaintIntoStore(QPainter& painter, const QRegion& logical);
  void PaintIntoOwnImage(QPainter& painter, const QRegion& logical);

  PaintHandler onPaint_;
  std::function<void()> onPaintFailed_;
  std::function<void()> onDoubleClick_;
  std::function<void(QPoint)> onContextMenu_;
  QImage inStore_;  // the store's pixels from the paint box's origin on
  QImage own_;      // the paint box's pixels where Qt paints elsewhere than into an image
};

}  // namespace quivendel
