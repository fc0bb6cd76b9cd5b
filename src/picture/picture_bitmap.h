// The bitmap a window keeps of its picture from one paint to the next, in
// the platform's own kind (a QImage, a GDI bitmap). It is fed recordings of
// the picture: the first drawn whole, each later one drawn again only where
// it differs from the one before.
#pragma once

#include <vector>

#include "picture/damage.h"
#include "picture/picture_ops.h"

namespace quivendel {

class PictureBitmap {
 public:
  virtual ~PictureBitmap() = default;

  // The bitmap drawn whole with the recorded picture of width x height
  // logical pixels at the device pixel ratio. False when no bitmap of that
  // size can be made; the bitmap then holds no picture.
  virtual bool ShowWhole(const std::vector<PictureOp>& ops, int width, int height,
                         double devicePixelRatio) = 0;

  // The next recording of the picture it holds, of the same size and
  // ratio, with boxes of device pixels that hold every pixel in which the
  // two differ: drawn again there only.
  virtual void ShowChanges(const std::vector<PictureOp>& ops,
                           const std::vector<DeviceBox>& changed) = 0;
};

}  // namespace quivendel
