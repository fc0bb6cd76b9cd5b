// The window's drawing area: it has no picture of its own; on every paint
// event it hands its canvas to the owner's paint handler, or tells the
// owner when Qt cannot paint on it (a screen of 8 bits a pixel, say). A
// click on it takes the keyboard focus.
#pragma once

#include <QWidget>
#include <functional>
#include <utility>

#include "picture/canvas.h"

namespace quivendel {

class TPaintBox final : public QWidget {
  Q_OBJECT

 public:
  using PaintHandler = std::function<void(TCanvas& canvas)>;

  explicit TPaintBox(QWidget* parent);

  void SetOnPaint(PaintHandler handler) { onPaint_ = std::move(handler); }
  void SetOnPaintFailed(std::function<void()> handler) { onPaintFailed_ = std::move(handler); }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PaintHandler onPaint_;
  std::function<void()> onPaintFailed_;
};

}  // namespace quivendel
