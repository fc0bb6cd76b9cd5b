// quivendel-render's pictures on Windows, made as the program makes them
// and read back: the metafile's records and the SVG document's elements
// equal the recording canvas's operations (measured with GDI's fonts, as
// the files are), and the PNG, decoded, has the recording's hubs and hand
// ends (GDI draws without antialiasing: no pixel-by-pixel comparison), its
// size, 8-bit RGB and the resolution the Linux PNG states.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "emf_reader.h"
#include "hand_ends.h"
#include "picture/gdi/gdi_text_metrics.h"
#include "picture/gdi/png_encoder.h"
#include "picture_cases.h"
#include "recording_canvas.h"
#include "render/command_line_window.h"
#include "render/picture_file.h"
#include "svg_reader.h"
// Last: windows.h defines many macros.
#include <wincodec.h>
#include <windows.h>

namespace quivendel {
namespace {

RenderOptions OptionsOf(const PictureCase& row) {
  RenderOptions options;
  options.At = row.At;
  options.Settings = PictureOfCase(row).Settings;
  options.Width = row.Width;
  options.Height = row.Height;
  return options;
}

PictureFile Made(const PictureCase& row, OutputFormat format) {
  CommandLineWindow window(OptionsOf(row));
  return RenderPictureFile(format, window);
}

// The copy's white rectangle and clear brush, then the picture, its texts
// measured as the files measure them.
std::vector<CanvasOp> Recorded(const PictureCase& row, const TextMetrics& metrics) {
  TestPicture recorded = PictureOfCase(row);
  RecordingCanvas canvas(&metrics);
  canvas.SetBrushColor(clWhite);
  canvas.Rectangle(-1, -1, row.Width + 2, row.Height + 2);
  canvas.SetBrushStyle(TBrushStyle::bsClear);
  recorded.Paint(canvas);
  return canvas.Ops();
}

// The picture itself as the bitmap draws it, without the copy's background.
std::vector<CanvasOp> Picture(const PictureCase& row) {
  TestPicture recorded = PictureOfCase(row);
  RecordingCanvas canvas;
  recorded.Paint(canvas);
  return canvas.Ops();
}

// A PNG decoded by WIC into 24-bit BGR rows.
struct Decoded {
  UINT Width = 0;
  UINT Height = 0;
  std::vector<std::uint8_t> Bgr;
  std::optional<TColor> At(int x, int y) const {
    if (x < 0 || y < 0 || x >= static_cast<int>(Width) || y >= static_cast<int>(Height)) {
      return std::nullopt;
    }
    const std::size_t at = (static_cast<std::size_t>(y) * Width + x) * 3;
    return TColor{Bgr[at + 2], Bgr[at + 1], Bgr[at]};
  }
};

template <typename Interface>
struct Released {
  Interface* Pointer = nullptr;
  ~Released() {
    if (Pointer != nullptr) Pointer->Release();
  }
};

std::optional<Decoded> Decode(const std::string& png) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  Released<IWICImagingFactory> factory;
  Released<IWICStream> stream;
  Released<IWICBitmapDecoder> decoder;
  Released<IWICBitmapFrameDecode> frame;
  Decoded decoded;
  WICPixelFormatGUID format{};
  std::string bytes = png;
  const bool ok = SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                             IID_IWICImagingFactory,
                                             reinterpret_cast<void**>(&factory.Pointer))) &&
                  SUCCEEDED(factory.Pointer->CreateStream(&stream.Pointer)) &&
                  SUCCEEDED(stream.Pointer->InitializeFromMemory(
                      reinterpret_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()))) &&
                  SUCCEEDED(factory.Pointer->CreateDecoderFromStream(
                      stream.Pointer, nullptr, WICDecodeMetadataCacheOnDemand, &decoder.Pointer)) &&
                  SUCCEEDED(decoder.Pointer->GetFrame(0, &frame.Pointer)) &&
                  SUCCEEDED(frame.Pointer->GetSize(&decoded.Width, &decoded.Height)) &&
                  SUCCEEDED(frame.Pointer->GetPixelFormat(&format)) &&
                  IsEqualGUID(format, GUID_WICPixelFormat24bppBGR);
  if (!ok) return std::nullopt;
  decoded.Bgr.resize(static_cast<std::size_t>(decoded.Width) * decoded.Height * 3);
  if (FAILED(frame.Pointer->CopyPixels(
          nullptr, decoded.Width * 3, static_cast<UINT>(decoded.Bgr.size()), decoded.Bgr.data()))) {
    return std::nullopt;
  }
  return decoded;
}

std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The data of the PNG's first chunk of a type, read from the bytes.
std::optional<std::string> Chunk(const std::string& png, std::string_view type) {
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = BigEndianAt(png, at);
    if (png.compare(at + 4, 4, type) == 0) return png.substr(at + 8, length);
    at += 12 + length;
  }
  return std::nullopt;
}

class WindowsPictureFile : public testing::TestWithParam<PictureCase> {};

TEST_P(WindowsPictureFile, MetafileHoldsTheRecordingCanvasOperations) {
  const PictureFile file = Made(GetParam(), OutputFormat::Emf);
  ASSERT_EQ(file.Error, "");
  const EmfPicture picture = ReadEmf(file.Bytes);
  EXPECT_EQ(picture.Errors, std::vector<std::string>{});
  const GdiTextMetrics metrics;
  EXPECT_EQ(RecordedOps(picture.Ops), RecordedOps(Recorded(GetParam(), metrics)));
  EXPECT_EQ(picture.LiveObjects, 0);
}

TEST_P(WindowsPictureFile, SvgHoldsTheRecordingCanvasOperations) {
  const PictureFile file = Made(GetParam(), OutputFormat::Svg);
  ASSERT_EQ(file.Error, "");
  const GdiTextMetrics metrics;
  const SvgPicture picture = ReadSvg(file.Bytes, metrics);
  EXPECT_EQ(picture.Errors, std::vector<std::string>{});
  EXPECT_EQ(SvgRecordedOps(picture.Ops), SvgRecordedOps(Recorded(GetParam(), metrics)));
}

TEST_P(WindowsPictureFile, PngHasTheHubsAndHandEndsOfTheRecording) {
  const PictureCase& row = GetParam();
  const PictureFile file = Made(row, OutputFormat::Png);
  ASSERT_EQ(file.Error, "");
  const std::optional<Decoded> decoded = Decode(file.Bytes);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Width, static_cast<UINT>(row.Width));
  EXPECT_EQ(decoded->Height, static_cast<UINT>(row.Height));
  EXPECT_EQ(MissingHubsAndHandEnds(Picture(row), [&](int x, int y) { return decoded->At(x, y); }),
            std::vector<std::string>{});
}

// IHDR: width, height, 8 bits, colour type 2 (RGB), no interlace; pHYs:
// 3780 pixels a metre both ways (96 an inch), unit metre, as Qt writes the
// PNG on Linux.
TEST_P(WindowsPictureFile, PngIsEightBitRgbAtNinetySixPixelsAnInch) {
  const PictureCase& row = GetParam();
  const PictureFile file = Made(row, OutputFormat::Png);
  ASSERT_EQ(file.Error, "");
  const std::optional<std::string> header = Chunk(file.Bytes, "IHDR");
  ASSERT_TRUE(header);
  ASSERT_EQ(header->size(), 13u);
  EXPECT_EQ(BigEndianAt(*header, 0), static_cast<std::uint32_t>(row.Width));
  EXPECT_EQ(BigEndianAt(*header, 4), static_cast<std::uint32_t>(row.Height));
  EXPECT_EQ(header->substr(8), std::string("\x08\x02\x00\x00\x00", 5));
  const std::optional<std::string> physical = Chunk(file.Bytes, "pHYs");
  ASSERT_TRUE(physical);
  ASSERT_EQ(physical->size(), 9u);
  EXPECT_EQ(BigEndianAt(*physical, 0), 3780u);
  EXPECT_EQ(BigEndianAt(*physical, 4), 3780u);
  EXPECT_EQ((*physical)[8], 1) << "unit: metre";
}

INSTANTIATE_TEST_SUITE_P(Table, WindowsPictureFile, testing::ValuesIn(PictureCases()),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace quivendel
