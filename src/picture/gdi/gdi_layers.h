// The running picture's layers in GDI memory bitmaps, for the Windows
// window: the under and the kept layer drawn whole once for the layers'
// plan and ratio, the kept layer drawn again in the texts' boxes when they
// change, and the shown bitmap (the window's back buffer, which a paint
// copies to the screen) brought up to date in the region a paint asks for:
// the kept layer's pixels copied there, the over layer drawn on them.
// Where the picture is not layered, the whole picture is drawn there,
// clipped. At a device pixel ratio other than 1 GDI draws through a world
// transform of that scale. Windows only; texts are measured by GDI on the
// bitmaps themselves.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "picture/device_box.h"
#include "picture/gdi/memory_bitmap.h"
#include "picture/picture_layers.h"

namespace quivendel {

// How far GDI's lines reach beyond the band of the canvas's lines: its wide
// pens end round, half their width beyond the end, and at a ratio other
// than 1 its pixel centres lie half a pixel from the canvas's.
inline constexpr LineReach kGdiLineReach{1, 2};

class GdiLayers final : public KeptLayers {
 public:
  bool Bring(const PictureLayers& layers, const PictureShows& shows,
             const std::vector<DeviceBox>& texts, bool whole) override;

  // The shown bitmap brought to the picture in the region's device pixels.
  void Present(const std::vector<DeviceBox>& region);

  // Null until a picture is brought, or when the last could not be made.
  const MemoryBitmap* Shown() const { return shown_.get(); }

 private:
  bool MakeBitmaps(const PictureLayers& layers);

  std::optional<PictureLayers> layers_;
  PictureShows shows_;
  std::unique_ptr<MemoryBitmap> under_;
  std::unique_ptr<MemoryBitmap> kept_;
  std::unique_ptr<MemoryBitmap> shown_;
};

}  // namespace quivendel
