/*
 * Bring settles what the bitmaps stand for, and Present turns that into pixels of the shown one. A
 * whole Bring makes the bitmaps, keeps a copy of the layers and presents everything. A later one
 * stores the new shows and redraws at most the texts, so the shown bitmap stays behind until
 * Present is called for the changed region.
 */
#include "picture/gdi/gdi_layers.h"

#include <algorithm>

#include "picture/gdi/gdi_canvas.h"
#include "picture/gdi/scaled_drawing.h"
// Last: the platform's GDI headers define many macros.
#include "picture/gdi/gdi_api.h"
#include "picture/gdi/gdi_region.h"

namespace quivendel {
namespace {

// The parts that meet the boxes drawn on the bitmap, clipped to them, at
// the layers' ratio.
void DrawParts(const MemoryBitmap& bitmap, const std::vector<DeviceBox>& boxes,
               const PictureLayers& layers, const PictureShows& shows, PictureParts parts) {
  const PictureParts meeting = layers.Meeting(parts, boxes);
  if (meeting == 0) return;
  const HDC dc = gdi::ToHdc(bitmap.Dc());
  HRGN region = gdi::RegionOf(boxes);
  if (region == nullptr) return;
  SelectClipRgn(dc, region);
  {
    const ScaledDrawing scaled(bitmap.Dc(), layers.Ratio());
    GdiCanvas canvas(bitmap.Dc(), nullptr);
    PaintPictureParts(canvas, layers.Plan(), shows, meeting);
  }
  // The canvas has ended with the block above, so the context's own pen, brush and font are
  // already back.
  SelectClipRgn(dc, nullptr);
  DeleteObject(region);
}

void CopyBoxes(const MemoryBitmap& from, const MemoryBitmap& to,
               const std::vector<DeviceBox>& boxes) {
  for (const DeviceBox& box : boxes) {
    // Right and bottom are exclusive: X1 = 10 and X2 = 30 copy columns 10 to 29.
    BitBlt(gdi::ToHdc(to.Dc()), box.X1, box.Y1, box.X2 - box.X1, box.Y2 - box.Y1,
           gdi::ToHdc(from.Dc()), box.X1, box.Y1, SRCCOPY);
  }
}

std::unique_ptr<MemoryBitmap> NewBitmap(const PictureLayers& layers) {
  auto bitmap = std::make_unique<MemoryBitmap>(layers.DeviceWidth(), layers.DeviceHeight());
  if (!bitmap->Valid()) return nullptr;
  return bitmap;
}

}  // namespace

bool GdiLayers::MakeBitmaps(const PictureLayers& layers) {
  under_.reset();
  kept_.reset();
  shown_ = NewBitmap(layers);
  if (shown_ == nullptr) return false;
  if (!layers.Layered()) return true;
  under_ = NewBitmap(layers);
  kept_ = NewBitmap(layers);
  return under_ != nullptr && kept_ != nullptr;
}

bool GdiLayers::Bring(const PictureLayers& layers, const PictureShows& shows,
                      const std::vector<DeviceBox>& texts, bool whole) {
  if (whole || !layers_) {
    // Emptied first, so that after a failure Present does nothing and the next Bring starts whole.
    layers_.reset();
    if (!MakeBitmaps(layers)) {
      shown_.reset();
      return false;
    }
    const std::vector<DeviceBox> all{{0, 0, layers.DeviceWidth(), layers.DeviceHeight()}};
    if (layers.Layered()) {
      DrawParts(*under_, all, layers, shows, kUnderLayer);
      DrawParts(*kept_, all, layers, shows, kKeptLayer);
    }
    layers_.emplace(layers);
    shows_ = shows;
    Present(all);
    return true;
  }
  // The layers passed in go unread from here on: a new plan or ratio needs whole.
  shows_ = shows;
  if (layers_->Layered() && !texts.empty()) {
    // The under layer's pixels wipe the old texts before the new are drawn.
    CopyBoxes(*under_, *kept_, texts);
    DrawParts(*kept_, texts, *layers_, shows_, kTextsLayer);
  }
  return true;
}

void GdiLayers::Present(const std::vector<DeviceBox>& region) {
  if (!layers_ || shown_ == nullptr || region.empty()) return;
  if (!layers_->Layered()) {
    DrawParts(*shown_, region, *layers_, shows_, kWholePicture);
    return;
  }
  // This also wipes the over layer drawn earlier, so the region must cover where its parts stood
  // as well as where they stand now.
  CopyBoxes(*kept_, *shown_, region);
  DrawParts(*shown_, region, *layers_, shows_, kOverLayer);
}

}  // namespace quivendel
