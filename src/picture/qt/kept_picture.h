// A picture kept as a bitmap from one refresh to the next. Showing the next
// recording of it draws again only the pixels that can differ: every
// operation that touches them, in the picture's order, clipped to them, so
// that the bitmap is pixel for pixel the whole picture of that recording.
//
// The large shapes under everything else (the background and the faces)
// cost more to draw clipped than all the rest; they are kept drawn alone in
// an underlay. Where a changed box is touched by such shapes only before
// any other operation, as it is inside a face, the underlay's pixels are
// those the shapes leave there, and only the other operations are drawn.
#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>
#include <vector>

#include "picture/damage.h"
#include "picture/picture_bitmap.h"
#include "picture/picture_ops.h"

namespace quivendel {

// The logical pixels that hold the boxes of device pixels at the device
// pixel ratio, for asking a widget to draw them again.
QRegion LogicalRegion(const std::vector<DeviceBox>& boxes, qreal devicePixelRatio);

class KeptPicture final : public PictureBitmap {
 public:
  // The bitmap brought to the recorded picture of `size` logical pixels at
  // the device pixel ratio: drawn whole when asked to, when there is none
  // yet or it has another size, ratio or layout; otherwise only where the
  // recordings differ. False when no bitmap of that size can be made.
  bool Show(const std::vector<PictureOp>& ops, QSize size, qreal devicePixelRatio, bool whole);

  // The next recording of the picture shown, with boxes that hold every
  // pixel in which it differs: drawn again there only.
  void ShowChanges(const std::vector<PictureOp>& ops,
                   const std::vector<DeviceBox>& changed) override;

  // Show(ops, size, devicePixelRatio, true), for the window's paints.
  bool ShowWhole(const std::vector<PictureOp>& ops, int width, int height,
                 double devicePixelRatio) override;

  // Null until a picture is shown.
  const QImage& Image() const { return image_; }
  const std::vector<PictureOp>& Ops() const { return ops_; }

 private:
  bool DrawWhole(const std::vector<PictureOp>& ops, QSize size, qreal devicePixelRatio);
  void DrawChanged(const std::vector<PictureOp>& ops, const std::vector<QRect>& boxes);
  // Each box's operations: whether the underlay can stand for those of
  // its operations that are underlay shapes.
  bool UnderlayServes(const std::vector<PictureOp>& ops, const Footprints& footprints,
                      const DeviceBox& box) const;

  QImage image_;
  QImage underlay_;
  std::vector<std::size_t> underlayOps_;  // where the underlay's shapes stand among the ops
  std::vector<PictureOp> ops_;
};

}  // namespace quivendel
