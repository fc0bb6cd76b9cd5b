// Windows only: the GDI canvas on a memory bitmap, measuring its texts with
// GDI's own fonts, and its metafile enumerated by GDI itself. GDI draws
// without antialiasing, so the bitmap is compared with the recording
// canvas by the hubs' centres and the hands' ends, not pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "emf_reader.h"
#include "picture/clock_picture.h"
#include "picture/gdi/enhanced_metafile.h"
#include "picture/gdi/gdi_canvas.h"
#include "picture_cases.h"
#include "recording_canvas.h"
// Last: windows.h defines many macros.
#include "picture/gdi/gdi_api.h"

namespace quivendel {
namespace {

// A 32-bit top-down DIB section selected into a memory DC, filled white.
class MemoryBitmap {
 public:
  MemoryBitmap(int width, int height) : width_(width), height_(height) {
    dc_ = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<std::uint32_t*>(bits);
    old_ = SelectObject(dc_, bitmap_);
    std::fill(bits_, bits_ + static_cast<std::size_t>(width) * height, 0x00FFFFFFu);
  }
  ~MemoryBitmap() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  MemoryBitmap(const MemoryBitmap&) = delete;
  MemoryBitmap& operator=(const MemoryBitmap&) = delete;

  bool Valid() const { return bits_ != nullptr; }
  GdiDc Dc() const { return gdi::FromHdc(dc_); }
  // The pixel's colour, or none outside the bitmap.
  std::optional<TColor> At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
    const std::uint32_t p = bits_[static_cast<std::size_t>(y) * width_ + x];  // 0x00RRGGBB
    return TColor{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                  static_cast<std::uint8_t>(p)};
  }
  // Whether a pixel of the colour lies within `reach` pixels of (x, y).
  bool Near(int x, int y, TColor color, int reach) const {
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        if (At(x + dx, y + dy) == color) return true;
      }
    }
    return false;
  }

 private:
  int width_;
  int height_;
  HDC dc_{};
  HBITMAP bitmap_{};
  HGDIOBJ old_{};
  std::uint32_t* bits_ = nullptr;
};

// The hands and hubs the recording canvas wrote down: the three blue lines
// before each hub.
struct DialGeometry {
  TPoint Hub;
  std::vector<CanvasOp> Hands;
};

std::vector<DialGeometry> Dials(const std::vector<CanvasOp>& ops) {
  std::vector<DialGeometry> dials;
  for (std::size_t i = 3; i < ops.size(); ++i) {
    if (ops[i].Kind != OpKind::Ellipse || ops[i].Brush.Style != TBrushStyle::bsSolid ||
        !(ops[i].Brush.Color == clBlue)) {
      continue;
    }
    DialGeometry dial;
    dial.Hub = {(ops[i].P1.X + ops[i].P2.X - 1) / 2, (ops[i].P1.Y + ops[i].P2.Y - 1) / 2};
    dial.Hands.assign(ops.begin() + static_cast<std::ptrdiff_t>(i) - 3,
                      ops.begin() + static_cast<std::ptrdiff_t>(i));
    dials.push_back(dial);
  }
  return dials;
}

// The last pixel a line draws: one step back from its end along its longer
// axis (GDI leaves the end point out).
TPoint LastPixel(const CanvasOp& line) {
  const int dx = line.P2.X - line.P1.X;
  const int dy = line.P2.Y - line.P1.Y;
  if (std::abs(dx) >= std::abs(dy)) {
    const int step = dx > 0 ? -1 : 1;
    const int y = line.P2.Y + static_cast<int>(std::lround(static_cast<double>(dy) * step / dx));
    return {line.P2.X + step, y};
  }
  const int step = dy > 0 ? -1 : 1;
  const int x = line.P2.X + static_cast<int>(std::lround(static_cast<double>(dx) * step / dy));
  return {x, line.P2.Y + step};
}

class GdiBitmapOfPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(GdiBitmapOfPicture, HasTheHubsAndHandEndsOfTheRecording) {
  CasePicture drawn(GetParam());
  CasePicture recorded(GetParam());
  const PictureFrame& size = drawn.Frame();
  MemoryBitmap bitmap(size.Width, size.Height);
  ASSERT_TRUE(bitmap.Valid());
  {
    GdiCanvas canvas(bitmap.Dc(), nullptr);
    drawn.Paint(canvas);
  }
  RecordingCanvas recording;
  recorded.Paint(recording);
  for (const DialGeometry& dial : Dials(recording.Ops())) {
    if (!bitmap.At(dial.Hub.X, dial.Hub.Y)) continue;  // a dial beside a tiny picture
    EXPECT_EQ(bitmap.At(dial.Hub.X, dial.Hub.Y), clBlue) << "hub at " << dial.Hub.X;
    for (const CanvasOp& hand : dial.Hands) {
      if (hand.P1 == hand.P2) continue;
      const TPoint last = LastPixel(hand);
      if (!bitmap.At(last.X, last.Y)) continue;
      // A 1-pixel line's last pixel, or one of a 3-pixel pen's band.
      EXPECT_TRUE(bitmap.Near(last.X, last.Y, clBlue, hand.Pen.Width > 1 ? 1 : 0))
          << "hand from (" << hand.P1.X << ", " << hand.P1.Y << ") to (" << hand.P2.X << ", "
          << hand.P2.Y << "), last pixel (" << last.X << ", " << last.Y << ")";
    }
  }
}

// GDI's own enumeration of the metafile meets the records the test reader
// splits the bytes into, one for one; and a metafile measured by GDI's fonts
// holds the recording's lines and shapes.
TEST_P(GdiBitmapOfPicture, MetafileEnumeratesAsRecorded) {
  CasePicture drawn(GetParam());
  CasePicture recorded(GetParam());
  const PictureFrame& size = drawn.Frame();
  const std::string emf = RecordEnhancedMetafile(
      size.Width, size.Height, FrameAtLogicalResolution(size.Width, size.Height), nullptr,
      [&drawn](TCanvas& canvas) { drawn.Paint(canvas); });
  ASSERT_FALSE(emf.empty());
  const HENHMETAFILE handle =
      SetEnhMetaFileBits(static_cast<UINT>(emf.size()), reinterpret_cast<const BYTE*>(emf.data()));
  ASSERT_NE(handle, nullptr);
  std::vector<EmfRecord> enumerated;
  const auto collect = [](HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) -> int {
    auto& records = *reinterpret_cast<std::vector<EmfRecord>*>(data);
    const auto* bytes = reinterpret_cast<const char*>(record->dParm);
    records.push_back({record->iType, std::string(bytes, record->nSize - 8)});
    return 1;
  };
  EXPECT_TRUE(EnumEnhMetaFile(nullptr, handle, collect, &enumerated, nullptr));
  DeleteEnhMetaFile(handle);

  std::vector<std::string> errors;
  const std::vector<EmfRecord> split = SplitRecords(emf, errors);
  EXPECT_EQ(errors, std::vector<std::string>{});
  ASSERT_EQ(enumerated.size(), split.size());
  for (std::size_t i = 0; i < split.size(); ++i) {
    EXPECT_EQ(enumerated[i].Type, split[i].Type) << i;
    EXPECT_EQ(enumerated[i].Parameters, split[i].Parameters) << i;
  }

  RecordingCanvas recording;
  recording.SetBrushColor(clWhite);
  recording.Rectangle(-1, -1, size.Width + 2, size.Height + 2);
  recording.SetBrushStyle(TBrushStyle::bsClear);
  recorded.Paint(recording);
  const auto withoutTexts = [](const std::vector<CanvasOp>& ops) {
    std::vector<CanvasOp> kept;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(kept),
                 [](const CanvasOp& op) { return op.Kind != OpKind::Text; });
    return RecordedOps(kept);
  };
  const EmfPicture picture = ReadEmf(emf);
  EXPECT_EQ(picture.Errors, std::vector<std::string>{});
  EXPECT_EQ(withoutTexts(picture.Ops), withoutTexts(recording.Ops()));
}

INSTANTIATE_TEST_SUITE_P(Table, GdiBitmapOfPicture, testing::ValuesIn(PictureCases()),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace quivendel
