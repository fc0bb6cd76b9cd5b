// A white bitmap in memory for a GDI canvas to draw on: 24 bits a pixel in
// rows from the top, each padded to four bytes, a DIB section selected into
// a memory device context of the screen's kind. Windows only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "picture/canvas.h"
#include "picture/gdi/gdi_canvas.h"

namespace quivendel {

class MemoryBitmap {
 public:
  // Not Valid() when the bitmap cannot be made: a side not positive, or no
  // memory for it.
  MemoryBitmap(int width, int height);
  ~MemoryBitmap();
  MemoryBitmap(const MemoryBitmap&) = delete;
  MemoryBitmap& operator=(const MemoryBitmap&) = delete;

  bool Valid() const;
  int Width() const { return width_; }
  int Height() const { return height_; }
  GdiDc Dc() const;

  // The pixels once GDI has finished what it was given: Stride() bytes a
  // row, blue, green and red for each pixel.
  const std::uint8_t* Bits() const;
  std::size_t Stride() const;
  // The pixel's colour; black outside the bitmap.
  TColor At(int x, int y) const;

 private:
  struct Device;
  int width_;
  int height_;
  std::unique_ptr<Device> device_;
};

}  // namespace quivendel
