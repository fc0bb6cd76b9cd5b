// The picture recorded as an enhanced metafile through the GDI canvas, read
// back record by record: the same operations as the recording canvas, in
// the same order and with the same pen, brush and font, after the copy's
// own background; the frame and the mapping of the picture onto it; and the
// canvas's GDI objects, made when needed and all deleted at the end.
#include "picture/gdi/enhanced_metafile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "emf_reader.h"
#include "picture/clock_picture.h"
#include "picture/gdi/gdi_canvas.h"
#include "picture_cases.h"
#include "recording_canvas.h"
#include "support/named_case.h"

namespace quivendel {
namespace {

constexpr std::uint32_t kMmAnisotropic = 8;

std::string Metafile(TestPicture& row, PhysicalSize frame) {
  const FixedTextMetrics metrics;
  const PictureFrame& size = row.Frame;
  return RecordEnhancedMetafile(size.Width, size.Height, frame, &metrics,
                                [&row](TCanvas& canvas) { row.Paint(canvas); });
}

std::vector<CanvasOp> Recording(TestPicture& row) {
  RecordingCanvas canvas;
  row.Paint(canvas);
  return canvas.Ops();
}

// The background that the copy draws before the picture: white, one pixel
// beyond the picture's left and top edges and two beyond the others.
CanvasOp CopyBackground(int width, int height) {
  CanvasOp op;
  op.Kind = OpKind::Rectangle;
  op.P1 = {-1, -1};
  op.P2 = {width + 2, height + 2};
  op.Brush = {clWhite, TBrushStyle::bsSolid};
  op.Pen = {clBlack, 1};
  return op;
}

class MetafileOfPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(MetafileOfPicture, HoldsTheRecordingCanvasOperations) {
  TestPicture recorded = PictureOfCase(GetParam());
  TestPicture drawn = PictureOfCase(GetParam());
  const PictureFrame& size = recorded.Frame;
  const std::string emf = Metafile(recorded, AtPictureResolution(size.Width, size.Height));
  const EmfPicture picture = ReadEmf(emf);
  EXPECT_EQ(picture.Errors, std::vector<std::string>{});

  std::vector<CanvasOp> expected{CopyBackground(size.Width, size.Height)};
  for (const CanvasOp& op : Recording(drawn)) expected.push_back(op);
  EXPECT_EQ(RecordedOps(picture.Ops), RecordedOps(expected));
  EXPECT_EQ(picture.LiveObjects, 0) << "the canvas deletes every object it made";
}

TEST_P(MetafileOfPicture, IsFramedAndMappedOntoItsFrame) {
  TestPicture row = PictureOfCase(GetParam());
  const PictureFrame& size = row.Frame;
  const PhysicalSize frame =
      OfHundredthsOfMm(size.Width * 30LL, size.Height * 20LL);  // 0.3 by 0.2 mm
  const std::string emf = Metafile(row, frame);
  const EmfPicture picture = ReadEmf(emf);
  const EmfHeader& header = picture.Header;

  EXPECT_EQ(header.Signature, kEmfSignature);
  EXPECT_EQ(header.Bytes, emf.size());
  EXPECT_EQ(header.Records, static_cast<std::uint32_t>(picture.RecordCount));
  EXPECT_EQ(header.Frame.Left, 0);
  EXPECT_EQ(header.Frame.Top, 0);
  EXPECT_EQ(header.Frame.Right, size.Width * 30LL);
  EXPECT_EQ(header.Frame.Bottom, size.Height * 20LL);

  // The picture's pixels span the frame on the reference device: W logical
  // units are the frame's width.
  ASSERT_EQ(picture.MapMode, kMmAnisotropic);
  ASSERT_GT(header.Millimetres.Cx, 0);
  ASSERT_GT(header.Millimetres.Cy, 0);
  const double deviceX =
      static_cast<double>(frame.Width) / 1e6 * header.Device.Cx / header.Millimetres.Cx;
  const double deviceY =
      static_cast<double>(frame.Height) / 1e6 * header.Device.Cy / header.Millimetres.Cy;
  EXPECT_NEAR(static_cast<double>(size.Width) * picture.ViewportExtent.Cx / picture.WindowExtent.Cx,
              deviceX, deviceX * 1e-9);
  EXPECT_NEAR(
      static_cast<double>(size.Height) * picture.ViewportExtent.Cy / picture.WindowExtent.Cy,
      deviceY, deviceY * 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Table, MetafileOfPicture, testing::ValuesIn(PictureCases()),
                         [](const auto& info) { return info.param.Name; });

// The frame is the physical size in whole hundredths of a millimetre.
TEST(MetafileFrameTest, IsThePhysicalSizeInHundredthsOfAMillimetre) {
  const FixedTextMetrics metrics;
  const auto nothing = [](TCanvas&) {};
  const EmfHeader header =
      ReadEmf(RecordEnhancedMetafile(940, 495, AtPictureResolution(940, 495), &metrics, nothing))
          .Header;
  EXPECT_EQ(header.Frame.Right, 24871);   // 248.708 mm
  EXPECT_EQ(header.Frame.Bottom, 13097);  // 130.969 mm
}

TEST(MetafileFrameTest, NoMetafileForSizesWithoutArea) {
  const auto nothing = [](TCanvas&) {};
  const FixedTextMetrics metrics;
  struct Case {
    const char* Name;
    int width;
    int height;
    PhysicalSize frame;
  };
  for (const Case& c :
       {Case{"NoWidth", 0, 10, OfHundredthsOfMm(100, 100)},
        Case{"NoHeight", 10, 0, OfHundredthsOfMm(100, 100)},
        Case{"NegativeWidth", -5, 10, OfHundredthsOfMm(100, 100)},
        Case{"NoFrame", 10, 10, OfHundredthsOfMm(0, 100)},
        Case{"FrameBelowAHundredth", 10, 10, {4999, 1'000'000}},
        Case{"FrameBeyond32Bits", 10, 10, OfHundredthsOfMm(100, std::int64_t{1} << 31)}}) {
    EXPECT_EQ(RecordEnhancedMetafile(c.width, c.height, c.frame, &metrics, nothing), "") << c.Name;
  }
}

// The canvas's own rules, one small drawing each, read back from the
// metafile: a clear brush leaves shapes and texts unfilled, a solid one
// fills a text's cell with its colour, and state that did not change makes
// no new object.
TEST(GdiCanvasTest, BrushAndTextBackgroundFollowTheCanvasRules) {
  const FixedTextMetrics metrics;
  RecordingCanvas expected;
  const auto draw = [](TCanvas& canvas) {
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    canvas.Rectangle(1, 2, 30, 40);
    canvas.TextOut(5, 6, "clear");
    canvas.SetBrushColor(clRed);  // solid again
    canvas.Ellipse(3, 4, 20, 25);
    canvas.SetFontColor(clBlue);
    canvas.SetFontBold(true);
    canvas.TextOut(7, 8, "rot");
    canvas.SetPenWidth(3);
    canvas.SetPenColor(clMaroon);
    canvas.MoveTo(10, 10);
    canvas.LineTo(20, 5);
    canvas.LineTo(0, 0);  // on from where the last line ended
  };
  expected.SetBrushColor(clWhite);
  expected.Rectangle(-1, -1, 52, 52);
  expected.SetBrushStyle(TBrushStyle::bsClear);
  draw(expected);
  const EmfPicture picture =
      ReadEmf(RecordEnhancedMetafile(50, 50, AtPictureResolution(50, 50), &metrics, draw));
  EXPECT_EQ(picture.Errors, std::vector<std::string>{});
  EXPECT_EQ(RecordedOps(picture.Ops), RecordedOps(expected.Ops()));
  EXPECT_EQ(picture.LiveObjects, 0);
}

TEST(GdiCanvasTest, MakesObjectsOnlyWhenTheStateChanged) {
  const FixedTextMetrics metrics;
  const std::string emf =
      RecordEnhancedMetafile(50, 50, AtPictureResolution(50, 50), &metrics, [](TCanvas& canvas) {
        for (int i = 0; i < 10; ++i) {
          canvas.SetPenColor(clBlue);  // the same pen every time
          canvas.SetFontColor(clRed);  // the same font, the same colour
          canvas.MoveTo(i, 0);
          canvas.LineTo(i, 10);
          canvas.TextOut(i, 20, "x");
        }
      });
  std::vector<std::string> errors;
  int pens = 0;
  int fonts = 0;
  int textColours = 0;
  for (const EmfRecord& record : SplitRecords(emf, errors)) {
    pens += record.Type == 38;         // EMR_CREATEPEN
    fonts += record.Type == 82;        // EMR_EXTCREATEFONTINDIRECTW
    textColours += record.Type == 24;  // EMR_SETTEXTCOLOR
  }
  EXPECT_EQ(errors, std::vector<std::string>{});
  EXPECT_EQ(pens, 2) << "one for the background, one for all the lines";
  EXPECT_EQ(fonts, 1);
  EXPECT_EQ(textColours, 1);
}

}  // namespace
}  // namespace quivendel
