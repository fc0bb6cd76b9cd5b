// A window's picture kept in a GDI memory bitmap from one paint to the
// next. The first recording is drawn whole; each later one is drawn again
// only inside the boxes where it differs from the one before: every
// operation that touches them, in the picture's order, clipped to them, so
// that the bitmap holds pixel for pixel what a whole drawing would.
// Windows only; texts are measured by GDI on the bitmap itself.
#pragma once

#include <memory>
#include <vector>

#include "picture/damage.h"
#include "picture/gdi/memory_bitmap.h"
#include "picture/picture_bitmap.h"
#include "picture/picture_ops.h"

namespace quivendel {

class KeptBitmap final : public PictureBitmap {
 public:
  // Windows draws at one device pixel a logical pixel here: the ratio is
  // taken as 1 whatever it is.
  bool ShowWhole(const std::vector<PictureOp>& ops, int width, int height,
                 double devicePixelRatio) override;
  void ShowChanges(const std::vector<PictureOp>& ops,
                   const std::vector<DeviceBox>& changed) override;

  // Null until a picture is shown, or when the last could not be made.
  const MemoryBitmap* Bitmap() const { return bitmap_.get(); }

 private:
  std::unique_ptr<MemoryBitmap> bitmap_;
};

}  // namespace quivendel
