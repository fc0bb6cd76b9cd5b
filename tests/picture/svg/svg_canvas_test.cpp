// The picture recorded as an SVG document through the SVG canvas, read back
// element by element: the same operations as the recording canvas, in the
// same order and with the same pen, brush and font, after the copy's own
// background; the document's size, view box and clip; texts that stay
// well-formed whatever they hold; and groups only where the state changes.
#include "picture/svg/svg_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture/clock_picture.h"
#include "picture/svg/svg_number.h"
#include "picture_cases.h"
#include "recording_canvas.h"
#include "support/named_case.h"
#include "svg_reader.h"

namespace quivendel {
namespace {

std::string Document(int width, int height, const std::function<void(TCanvas&)>& paint) {
  const FixedTextMetrics metrics;
  return RecordSvgDocument(width, height, AtPictureResolution(width, height), metrics, paint);
}

SvgPicture Read(const std::string& document) {
  const FixedTextMetrics metrics;
  return ReadSvg(document, metrics);
}

// What the copy draws first, then the picture: the white rectangle one
// pixel beyond the picture's left and top edges and two beyond the others,
// then a clear brush.
std::vector<CanvasOp> CopyOf(int width, int height, const std::function<void(TCanvas&)>& paint) {
  RecordingCanvas canvas;
  canvas.SetBrushColor(clWhite);
  canvas.Rectangle(-1, -1, width + 2, height + 2);
  canvas.SetBrushStyle(TBrushStyle::bsClear);
  paint(canvas);
  return canvas.Ops();
}

class SvgOfPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(SvgOfPicture, HoldsTheRecordingCanvasOperations) {
  TestPicture drawn = PictureOfCase(GetParam());
  TestPicture recorded = PictureOfCase(GetParam());
  const PictureFrame& size = drawn.Frame;
  const SvgPicture picture =
      Read(Document(size.Width, size.Height, [&drawn](TCanvas& canvas) { drawn.Paint(canvas); }));
  EXPECT_EQ(picture.Errors, std::vector<std::string>{});
  EXPECT_EQ(SvgRecordedOps(picture.Ops),
            SvgRecordedOps(CopyOf(size.Width, size.Height,
                                  [&recorded](TCanvas& canvas) { recorded.Paint(canvas); })));
}

INSTANTIATE_TEST_SUITE_P(Table, SvgOfPicture, testing::ValuesIn(PictureCases()),
                         [](const auto& info) { return info.param.Name; });

// Columns: name; the picture's size in pixels; the physical size asked for;
// the svg element's width and height as written.
struct SizeCase {
  const char* Name;
  int Width;
  int Height;
  PhysicalSize Size;
  const char* WidthText;
  const char* HeightText;
};

const SizeCase kSizes[] = {
    {"WindowAt96PixelsAnInch", 940, 495, AtPictureResolution(940, 495), "248.708333mm",
     "130.96875mm"},
    {"OnePixel", 1, 1, AtPictureResolution(1, 1), "0.264583mm", "0.264583mm"},
    {"Largest", 16384, 16384, AtPictureResolution(16384, 16384), "4334.933333mm", "4334.933333mm"},
    {"ScreenHundredths", 472, 495, OfHundredthsOfMm(12488, 13097), "124.88mm", "130.97mm"},
};

class SvgDocumentSize : public testing::TestWithParam<SizeCase> {};

TEST_P(SvgDocumentSize, HasThePixelViewBoxItsClipAndThePhysicalSize) {
  const SizeCase& c = GetParam();
  const FixedTextMetrics metrics;
  const SvgPicture picture =
      Read(RecordSvgDocument(c.Width, c.Height, c.Size, metrics, [](TCanvas&) {}));
  EXPECT_EQ(picture.Errors, std::vector<std::string>{});
  const std::string box = std::to_string(c.Width) + " " + std::to_string(c.Height);
  EXPECT_EQ(picture.Root.at("viewBox"), "0 0 " + box);
  EXPECT_EQ(picture.ClipBox, "0 0 " + box);
  EXPECT_EQ(picture.Root.at("width"), c.WidthText);
  EXPECT_EQ(picture.Root.at("height"), c.HeightText);
  EXPECT_EQ(picture.Root.at("xmlns"), "http://www.w3.org/2000/svg");
  EXPECT_EQ(picture.Root.at("version"), "1.1");
}

INSTANTIATE_TEST_SUITE_P(Sizes, SvgDocumentSize, testing::ValuesIn(kSizes),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SvgDocument, NoDocumentForSidesWithoutPixels) {
  const FixedTextMetrics metrics;
  const auto nothing = [](TCanvas&) {};
  for (const auto& [width, height] : {std::pair{0, 10}, {10, 0}, {-3, 10}, {10, -1}}) {
    EXPECT_EQ(RecordSvgDocument(width, height, {1, 1}, metrics, nothing), "")
        << width << " x " << height;
  }
}

// The canvas's own rules, one small drawing each: a clear brush leaves
// shapes and texts unfilled, a solid one fills a text's cell with its
// colour; boxes whose corners come in either order; a line to its own start.
TEST(SvgCanvas, KeepsTheCanvasRules) {
  const auto draw = [](TCanvas& canvas) {
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    canvas.Rectangle(1, 2, 30, 40);
    canvas.TextOut(5, 6, "clear");
    canvas.SetBrushColor(clRed);  // solid again
    canvas.Ellipse(20, 25, 3, 4);
    canvas.Ellipse(3, 4, 20, 20);  // a circle
    canvas.SetFontColor(clBlue);
    canvas.SetFontBold(true);
    canvas.TextOut(7, 8, "rot");
    canvas.SetPenWidth(3);
    canvas.SetPenColor(clMaroon);
    canvas.MoveTo(10, 10);
    canvas.LineTo(20, 5);
    canvas.LineTo(0, 0);  // on from where the last line ended
    canvas.LineTo(0, 0);
    canvas.Rectangle(40, 40, 40, 45);  // no pixels: nothing
  };
  const SvgPicture picture = Read(Document(50, 50, draw));
  EXPECT_EQ(picture.Errors, std::vector<std::string>{});
  std::vector<CanvasOp> expected = CopyOf(50, 50, draw);
  expected.pop_back();
  EXPECT_EQ(SvgRecordedOps(picture.Ops), SvgRecordedOps(expected));
}

// Columns: name; the text drawn; the text a reader gets back.
struct TextCase {
  const char* Name;
  std::string Drawn;
  std::string Read;
};

const TextCase kTexts[] = {
    {"Label", "MMESZ", "MMESZ"},
    {"Markup", R"(<a href="x">&amp;</a>)", R"(<a href="x">&amp;</a>)"},
    {"Umlauts", "Größe – 12 °", "Größe – 12 °"},
    {"OutsideTheBasicPlane", "\xF0\x9F\x95\x90", "\xF0\x9F\x95\x90"},
    {"Spaces", "  a  b  ", "  a  b  "},
    {"TabsAndLineBreaks", "a\tb\nc\r", "a\tb\nc\r"},
    {"ControlsXmlHasNot", std::string("a\x01") + '\0' + "\x1F" + "b",
     "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
     "b"},
    {"BytesThatStartNoCharacter", "\xFF\xC3 \xE2\x82",
     "\xEF\xBF\xBD\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD"},
    {"Noncharacters", "\xEF\xBF\xBE\xEF\xBF\xBF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"Empty", "", ""},
};

class SvgText : public testing::TestWithParam<TextCase> {};

TEST_P(SvgText, StaysWellFormedAndReadsBack) {
  const TextCase& c = GetParam();
  const auto draw = [&c](TCanvas& canvas) {
    canvas.SetFontName("Ver\"da<na>&");
    canvas.TextOut(3, 4, c.Drawn);
  };
  const SvgPicture picture = Read(Document(40, 30, draw));
  EXPECT_EQ(picture.Errors, std::vector<std::string>{});
  ASSERT_EQ(picture.Ops.size(), 2u);  // the background, the text
  EXPECT_EQ(picture.Ops[1].Text, c.Read);
  EXPECT_EQ(picture.Ops[1].Font.Name, "Ver\"da<na>&");
}

INSTANTIATE_TEST_SUITE_P(Texts, SvgText, testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.Name); });

// A run of operations in one pen, brush and font shares one group; a group
// begins only where the state changes.
TEST(SvgCanvas, OpensAGroupOnlyWhereTheStateChanges) {
  const std::string document = Document(50, 50, [](TCanvas& canvas) {
    for (int i = 0; i < 10; ++i) {
      canvas.SetPenColor(clBlue);  // the same pen every time
      canvas.MoveTo(i, 0);
      canvas.LineTo(i, 10);
    }
    canvas.SetFontColor(clRed);
    for (int i = 0; i < 5; ++i) canvas.TextOut(i, 20, "x");
    canvas.SetPenColor(clRed);
    canvas.LineTo(0, 0);
  });
  std::size_t groups = 0;
  for (std::size_t at = document.find("<g "); at != std::string::npos;
       at = document.find("<g ", at + 1)) {
    ++groups;
  }
  // The clip and the pixel centres, the background, the blue lines, the
  // texts, the red line.
  EXPECT_EQ(groups, 2u + 4u) << document;
}

// Columns: the number; as written.
struct NumberCase {
  double Value;
  const char* Text;
};

TEST(SvgNumber, IsTheShortestDecimalWithoutExponent) {
  const NumberCase cases[] = {
      {12, "12"},          {-0.5, "-0.5"}, {175.5, "175.5"},        {-0.0, "0"},
      {1e9, "1000000000"}, {0.25, "0.25"}, {-16777216, "-16777216"}};
  for (const NumberCase& c : cases) EXPECT_EQ(SvgNumber(c.Value), c.Text) << c.Value;
}

}  // namespace
}  // namespace quivendel
