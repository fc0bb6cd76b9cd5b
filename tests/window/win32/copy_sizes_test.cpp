// "Kopieren" on Windows, on screens that tell their size well, badly or
// not at all: the metafile's frame, as GDI reads it from the header, and
// the PNG's two resolutions in its pHYs chunk state the screen's one scale
// to 0.1 %; the text's lines end in CR LF.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "form/copy_frame.h"
#include "picture/gdi/gdi_text_metrics.h"
#include "support/named_case.h"
#include "support/screen_cases.h"
#include "window/win32/copy.h"
// Last: windows.h defines many macros.
#include "window/win32/windows_api.h"

namespace quivendel {
namespace {

constexpr double kAgree = 1e-3;

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Pixels an inch across and down, from the chunk's dots a metre (unit 1).
std::optional<std::pair<double, double>> PngPixelsPerInch(const std::string& png) {
  for (std::size_t at = 8; at + 8 <= png.size();) {
    const std::uint32_t length = BigEndian(png, at);
    if (png.compare(at + 4, 4, "pHYs") == 0 && length == 9 && at + 17 <= png.size()) {
      if (png[at + 16] != 1) return std::nullopt;
      return std::pair{BigEndian(png, at + 8) * 0.0254, BigEndian(png, at + 12) * 0.0254};
    }
    at += 12 + length;
  }
  return std::nullopt;
}

// The frame in hundredths of a millimetre, as GDI reads the header.
RECTL FrameOf(const std::string& emf) {
  ENHMETAHEADER header{};
  HENHMETAFILE metafile =
      SetEnhMetaFileBits(static_cast<UINT>(emf.size()), reinterpret_cast<const BYTE*>(emf.data()));
  if (metafile == nullptr) return {};
  GetEnhMetaFileHeader(metafile, sizeof header, &header);
  DeleteEnhMetaFile(metafile);
  return header.rclFrame;
}

class CopySizes : public testing::TestWithParam<ScreenCase> {};

TEST_P(CopySizes, MetafileAndPngStateTheScreensOneScale) {
  const ScreenCase& c = GetParam();
  const GdiTextMetrics metrics;
  const double mmPerPixel = 25.4 / c.PixelsPerInch;
  for (const int width : {940, 472}) {
    CopyOrder order;
    order.Frame = {width, 495, kAngleOffset};
    order.Size = CopySizeOf(width, 495, c.Screen);
    order.Text = "MMEZ 50:00:00 12:00:00\nMWZ 45:83:33 11:00:00\n";
    const CopiedFlavours flavours = RecordCopy(order, metrics);

    const RECTL frame = FrameOf(flavours.Emf);
    EXPECT_NEAR((frame.right - frame.left) / 100.0 / width, mmPerPixel, mmPerPixel * kAgree);
    EXPECT_NEAR((frame.bottom - frame.top) / 100.0 / 495, mmPerPixel, mmPerPixel * kAgree);

    const auto pixelsPerInch = PngPixelsPerInch(flavours.Png);
    ASSERT_TRUE(pixelsPerInch.has_value());
    EXPECT_NEAR(pixelsPerInch->first, c.PixelsPerInch, c.PixelsPerInch * kAgree);
    EXPECT_NEAR(pixelsPerInch->second, c.PixelsPerInch, c.PixelsPerInch * kAgree);

    EXPECT_EQ(flavours.Text, L"MMEZ 50:00:00 12:00:00\r\nMWZ 45:83:33 11:00:00\r\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, CopySizes, testing::ValuesIn(kScreenCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quivendel
