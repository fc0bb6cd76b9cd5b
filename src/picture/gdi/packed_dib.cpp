#include "picture/gdi/packed_dib.h"

#include <cstring>

// Last: the platform's GDI headers define many macros.
#include "picture/gdi/gdi_api.h"

namespace quivendel {
namespace {

constexpr WORD kBitsPerPixel = 24;
// LCS_sRGB, which the headers spell as the multi-character constant 'sRGB'.
constexpr DWORD kSrgb = 0x73524742;

BITMAPV5HEADER HeaderOf(const MemoryBitmap& bitmap, PhysicalSize size) {
  BITMAPV5HEADER header{};
  header.bV5Size = sizeof header;
  header.bV5Width = bitmap.Width();
  header.bV5Height = bitmap.Height();  // positive: rows from the bottom
  header.bV5Planes = 1;
  header.bV5BitCount = kBitsPerPixel;
  header.bV5Compression = BI_RGB;
  header.bV5SizeImage = static_cast<DWORD>(bitmap.Stride() * bitmap.Height());
  header.bV5XPelsPerMeter = DotsPerMetre(bitmap.Width(), size.Width);
  header.bV5YPelsPerMeter = DotsPerMetre(bitmap.Height(), size.Height);
  header.bV5CSType = kSrgb;
  header.bV5Intent = LCS_GM_IMAGES;
  return header;
}

}  // namespace

// The memory bitmap's rows stand from the top with the padding a DIB's
// have: the same rows, the other way round.
std::string PackedDibV5(const MemoryBitmap& bitmap, PhysicalSize size) {
  if (!bitmap.Valid() || size.Width <= 0 || size.Height <= 0) return {};
  const BITMAPV5HEADER header = HeaderOf(bitmap, size);
  const std::size_t stride = bitmap.Stride();
  std::string packed(sizeof header + header.bV5SizeImage, '\0');
  std::memcpy(packed.data(), &header, sizeof header);
  const std::uint8_t* top = bitmap.Bits();
  char* rows = packed.data() + sizeof header;
  for (int y = 0; y < bitmap.Height(); ++y) {
    const std::size_t from = static_cast<std::size_t>(bitmap.Height() - 1 - y) * stride;
    std::memcpy(rows + static_cast<std::size_t>(y) * stride, top + from, stride);
  }
  return packed;
}

}  // namespace quivendel
