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
#include "hand_ends.h"
#include "picture/clock_picture.h"
#include "picture/gdi/enhanced_metafile.h"
#include "picture/gdi/gdi_canvas.h"
#include "picture/gdi/memory_bitmap.h"
#include "picture_cases.h"
#include "recording_canvas.h"
// Last: windows.h defines many macros.
#include "picture/gdi/gdi_api.h"

namespace quivendel {
namespace {

class GdiBitmapOfPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(GdiBitmapOfPicture, HasTheHubsAndHandEndsOfTheRecording) {
  TestPicture drawn = PictureOfCase(GetParam());
  TestPicture recorded = PictureOfCase(GetParam());
  const PictureFrame& size = drawn.Frame;
  const MemoryBitmap bitmap(size.Width, size.Height);
  ASSERT_TRUE(bitmap.Valid());
  {
    GdiCanvas canvas(bitmap.Dc(), nullptr);
    drawn.Paint(canvas);
  }
  RecordingCanvas recording;
  recorded.Paint(recording);
  const auto pixel = [&bitmap](int x, int y) -> std::optional<TColor> {
    if (x < 0 || y < 0 || x >= bitmap.Width() || y >= bitmap.Height()) return std::nullopt;
    return bitmap.At(x, y);
  };
  EXPECT_EQ(MissingHubsAndHandEnds(recording.Ops(), pixel), std::vector<std::string>{});
}

// GDI's own enumeration of the metafile meets the records the test reader
// splits the bytes into, one for one; and a metafile measured by GDI's fonts
// holds the recording's lines and shapes.
TEST_P(GdiBitmapOfPicture, MetafileEnumeratesAsRecorded) {
  TestPicture drawn = PictureOfCase(GetParam());
  TestPicture recorded = PictureOfCase(GetParam());
  const PictureFrame& size = drawn.Frame;
  const std::string emf =
      RecordEnhancedMetafile(size.Width, size.Height, AtPictureResolution(size.Width, size.Height),
                             nullptr, [&drawn](TCanvas& canvas) { drawn.Paint(canvas); });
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
