/*
 * Builds a DIB section that GDI draws on through a device context and that is read back as plain
 * bytes. Device owns the GDI handles, and Valid covers both a size that Fits refused and a GDI
 * call that failed. Dc and Bits use device_ unchecked, so callers ask Valid first.
 */
#include "picture/gdi/memory_bitmap.h"

#include <cstring>
#include <limits>

// Last: the platform's GDI headers define many macros.
#include "picture/gdi/gdi_api.h"

namespace quivendel {
namespace {

constexpr std::size_t kBytesPerPixel = 3;
constexpr std::size_t kRowAlignment = 4;
constexpr std::uint8_t kWhite = 0xFF;

std::size_t StrideOf(int width) {
  const std::size_t bytes = static_cast<std::size_t>(width) * kBytesPerPixel;
  // Rounds up to whole groups of four: a width of 5 gives 15 bytes, and (15 + 3) / 4 * 4 is 16.
  return (bytes + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
}

// Whether a bitmap's bytes can be counted in the 32 bits GDI counts them in.
bool Fits(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  return StrideOf(width) * static_cast<std::size_t>(height) <=
         std::numeric_limits<std::int32_t>::max();
}

}  // namespace

struct MemoryBitmap::Device {
  Device(int width, int height) : dc(CreateCompatibleDC(nullptr)) {
    if (dc == nullptr) return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // rows from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = kBytesPerPixel * 8;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (bitmap == nullptr || pixels == nullptr) return;
    bits = static_cast<std::uint8_t*>(pixels);
    // The bitmap selected before is kept, because the destructor has to put it back.
    original = SelectObject(dc, bitmap);
    std::memset(bits, kWhite, StrideOf(width) * static_cast<std::size_t>(height));
  }
  ~Device() {
    // The order matters: a bitmap still selected into a device context cannot be deleted.
    if (original != nullptr) SelectObject(dc, original);
    if (bitmap != nullptr) DeleteObject(bitmap);
    if (dc != nullptr) DeleteDC(dc);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  HDC dc;
  HBITMAP bitmap{};
  HGDIOBJ original{};
  std::uint8_t* bits = nullptr;
};

MemoryBitmap::MemoryBitmap(int width, int height) : width_(width), height_(height) {
  if (Fits(width, height)) device_ = std::make_unique<Device>(width, height);
}

MemoryBitmap::~MemoryBitmap() = default;

bool MemoryBitmap::Valid() const {
  return device_ != nullptr && device_->bits != nullptr;
}

GdiDc MemoryBitmap::Dc() const {
  return gdi::FromHdc(device_->dc);
}

const std::uint8_t* MemoryBitmap::Bits() const {
  // GDI may batch its calls, so without the flush the bytes could lack the latest drawing.
  GdiFlush();
  return device_->bits;
}

std::size_t MemoryBitmap::Stride() const {
  return StrideOf(width_);
}

TColor MemoryBitmap::At(int x, int y) const {
  if (!Valid() || x < 0 || y < 0 || x >= width_ || y >= height_) return clBlack;
  // With a width of 5, pixel (2, 1) starts at byte 1 * 16 + 2 * 3 = 22.
  const std::uint8_t* pixel = Bits() + static_cast<std::size_t>(y) * Stride() +
                              static_cast<std::size_t>(x) * kBytesPerPixel;
  return {pixel[2], pixel[1], pixel[0]};
}

}  // namespace quivendel
