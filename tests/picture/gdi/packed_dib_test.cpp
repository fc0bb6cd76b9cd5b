// Windows only: the packed DIB the clipboard gets for programs that paste
// bitmaps, read back by GDI itself pixel for pixel, on a bitmap whose odd
// width pads its rows and whose pixels all differ.
#include "picture/gdi/packed_dib.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "picture/gdi/memory_bitmap.h"
#include "picture/physical_size.h"
// Last: windows.h defines many macros.
#include "picture/gdi/gdi_api.h"

namespace quivendel {
namespace {

constexpr int kWidth = 5;  // 15 bytes a row, padded to 16
constexpr int kHeight = 3;

TColor ColourAt(int x, int y) {
  return {static_cast<std::uint8_t>(40 * x + 3), static_cast<std::uint8_t>(100 * y + 7),
          static_cast<std::uint8_t>(x == y ? 255 : 20 * (x + y))};
}

TEST(PackedDibV5, GdiReadsBackEveryPixelAndTheHeaderStatesTheSize) {
  const MemoryBitmap drawn(kWidth, kHeight);
  ASSERT_TRUE(drawn.Valid());
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const TColor c = ColourAt(x, y);
      SetPixel(gdi::ToHdc(drawn.Dc()), x, y, RGB(c.R, c.G, c.B));
    }
  }
  // 5 x 3 pixels over 1.27 mm x 0.508 mm: 100 dots an inch, 3937 a metre.
  const PhysicalSize size{1'270'000, 508'000};
  const std::string packed = PackedDibV5(drawn, size);
  ASSERT_EQ(packed.size(), sizeof(BITMAPV5HEADER) + 16 * kHeight);

  BITMAPV5HEADER header{};
  std::memcpy(&header, packed.data(), sizeof header);
  EXPECT_EQ(header.bV5Size, sizeof header);
  EXPECT_EQ(header.bV5Width, kWidth);
  EXPECT_EQ(header.bV5Height, kHeight) << "rows from the bottom, as older programs expect";
  EXPECT_EQ(header.bV5BitCount, 24);
  EXPECT_EQ(header.bV5Compression, static_cast<DWORD>(BI_RGB));
  EXPECT_EQ(header.bV5SizeImage, 16u * kHeight);
  EXPECT_EQ(header.bV5XPelsPerMeter, 3937);
  EXPECT_EQ(header.bV5YPelsPerMeter, 5906);
  EXPECT_EQ(header.bV5CSType, 0x73524742u) << "sRGB";

  const MemoryBitmap read(kWidth, kHeight);
  ASSERT_TRUE(read.Valid());
  ASSERT_EQ(SetDIBitsToDevice(gdi::ToHdc(read.Dc()), 0, 0, kWidth, kHeight, 0, 0, 0, kHeight,
                              packed.data() + sizeof header,
                              reinterpret_cast<const BITMAPINFO*>(packed.data()), DIB_RGB_COLORS),
            kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      EXPECT_EQ(read.At(x, y), ColourAt(x, y)) << x << ", " << y;
      EXPECT_EQ(read.At(x, y), drawn.At(x, y)) << x << ", " << y;
    }
  }
}

TEST(PackedDibV5, NothingForABitmapThatCannotBeMade) {
  EXPECT_EQ(PackedDibV5(MemoryBitmap(0, 10), {1'000'000, 1'000'000}), std::string());
}

}  // namespace
}  // namespace quivendel
