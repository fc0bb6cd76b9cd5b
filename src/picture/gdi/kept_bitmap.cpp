#include "picture/gdi/kept_bitmap.h"

#include "picture/gdi/gdi_canvas.h"
// Last: the platform's GDI headers define many macros.
#include "picture/gdi/gdi_api.h"

namespace quivendel {
namespace {

// The boxes on the bitmap as one region for clipping; null when none is.
HRGN RegionOf(const std::vector<DeviceBox>& boxes, int width, int height) {
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  if (region == nullptr) return nullptr;
  for (const DeviceBox& box : boxes) {
    HRGN part = CreateRectRgn(box.X1, box.Y1, box.X2, box.Y2);
    if (part == nullptr) continue;
    CombineRgn(region, region, part, RGN_OR);
    DeleteObject(part);
  }
  HRGN bitmap = CreateRectRgn(0, 0, width, height);
  if (bitmap != nullptr) {
    CombineRgn(region, region, bitmap, RGN_AND);
    DeleteObject(bitmap);
  }
  return region;
}

}  // namespace

bool KeptBitmap::ShowWhole(const std::vector<PictureOp>& ops, int width, int height,
                           double /*devicePixelRatio*/) {
  bitmap_ = std::make_unique<MemoryBitmap>(width, height);
  if (!bitmap_->Valid()) {
    bitmap_.reset();
    return false;
  }
  GdiCanvas canvas(bitmap_->Dc(), nullptr);
  for (const PictureOp& op : ops) Replay(op, canvas);
  return true;
}

// Without a region to clip to, the whole picture is drawn over the old.
void KeptBitmap::ShowChanges(const std::vector<PictureOp>& ops,
                             const std::vector<DeviceBox>& changed) {
  if (bitmap_ == nullptr || changed.empty()) return;
  const HDC dc = gdi::ToHdc(bitmap_->Dc());
  HRGN region = RegionOf(changed, bitmap_->Width(), bitmap_->Height());
  if (region != nullptr) SelectClipRgn(dc, region);
  {
    const Footprints footprints(ops, 1);
    GdiCanvas canvas(bitmap_->Dc(), nullptr);
    for (std::size_t i = 0; i < ops.size(); ++i) {
      if (region == nullptr || footprints.Touches(i, changed)) Replay(ops[i], canvas);
    }
  }
  if (region != nullptr) {
    SelectClipRgn(dc, nullptr);
    DeleteObject(region);
  }
}

}  // namespace quivendel
