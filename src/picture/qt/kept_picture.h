// A picture kept as a bitmap from one refresh to the next. Showing the next
// recording of it draws again only the pixels that can differ: every
// operation that touches them, in the picture's order, clipped to them, so
// that the bitmap is pixel for pixel the whole picture of that recording.
#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>
#include <vector>

#include "picture/damage.h"
#include "picture/picture_ops.h"

namespace quivendel {

// The logical pixels that hold the boxes of device pixels at the device
// pixel ratio, for asking a widget to draw them again.
QRegion LogicalRegion(const std::vector<DeviceBox>& boxes, qreal devicePixelRatio);

class KeptPicture {
 public:
  // The bitmap brought to the recorded picture of `size` logical pixels at
  // the device pixel ratio: drawn whole when asked to, when there is none
  // yet or it has another size, ratio or layout; otherwise only where the
  // recordings differ. False when no bitmap of that size can be made.
  bool Show(const std::vector<PictureOp>& ops, QSize size, qreal devicePixelRatio, bool whole);

  // Null until a picture is shown.
  const QImage& Image() const { return image_; }
  const std::vector<PictureOp>& Ops() const { return ops_; }

 private:
  bool DrawWhole(const std::vector<PictureOp>& ops, QSize size, qreal devicePixelRatio);
  void DrawChanged(const std::vector<PictureOp>& ops, const std::vector<QRect>& boxes);

  QImage image_;
  std::vector<PictureOp> ops_;
};

}  // namespace quivendel
