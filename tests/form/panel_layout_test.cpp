// The panel in windows of every width: the design's one row where it fits,
// the second dial's controls in rows below where it does not, never beyond
// the window's right edge, never on one another, and the same at every
// density once the layout is scaled to device pixels.
#include "form/panel_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/design_scale.h"

namespace quivendel {
namespace {

// Every box of a layout, named as the design names its controls.
struct NamedBox {
  std::string Name;
  Box Place;
};

std::vector<NamedBox> BoxesOf(const PanelLayout& layout) {
  std::vector<NamedBox> boxes;
  for (std::size_t i = 0; i < kFieldDesigns.size(); ++i) {
    boxes.push_back({kFieldDesigns[i].LabelName, layout.Fields[i].Label});
    boxes.push_back({kFieldDesigns[i].FieldName, layout.Fields[i].Field});
  }
  for (std::size_t i = 0; i < kRadioButtonDesigns.size(); ++i) {
    boxes.push_back({kRadioButtonDesigns[i].Name, layout.RadioButtons[i]});
  }
  return boxes;
}

bool Overlap(const Box& a, const Box& b) {
  return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

TEST(PanelLayout, AtTheDesignsWidthEveryControlStandsAtItsDesignPlace) {
  for (const bool second : {true, false}) {
    for (const int width : {kTwoDialsWidth, 941, 3840}) {
      const PanelLayout layout = LayOutPanel(width, second);
      EXPECT_EQ(layout.Rows, 1) << width;
      EXPECT_EQ(layout.Height, kPanelHeight);
      for (std::size_t i = 0; i < kFieldDesigns.size(); ++i) {
        EXPECT_EQ(layout.Fields[i].Label, kFieldDesigns[i].LabelBox);
        EXPECT_EQ(layout.Fields[i].Field, kFieldDesigns[i].FieldBox);
      }
      for (std::size_t i = 0; i < kRadioButtonDesigns.size(); ++i) {
        EXPECT_EQ(layout.RadioButtons[i], kRadioButtonDesigns[i].Box);
      }
    }
  }
}

// Where the groups go in a narrower window of two dials. Columns: the
// client area's width; the rows; where geogr.Länge's caption and Ortszeit,
// the first radio button, stand (left, top); and what Sternzeit's box
// ends at.
struct NarrowCase {
  const char* Name;
  int Width;
  int Rows;
  int LaengeX, LaengeY;
  int OrtszeitX, OrtszeitY;
  int SternzeitRight;
};

const NarrowCase kNarrow[] = {
    // The radio buttons end at 929, 11 within 940.
    {"OnePixelTooNarrow", 939, 2, 512, 12, 16, 53, 265},
    // An 800 x 600 screen's window: the radio buttons in a row of their own.
    {"OnASmallScreen", 776, 2, 512, 12, 16, 53, 265},
    {"LaengeJustFits", 676, 2, 512, 12, 16, 53, 265},
    // geogr.Länge goes below too, the radio buttons after it.
    {"LaengeGoesBelow", 675, 2, 16, 53, 184, 53, 433},
    {"BothJustFitBelow", 444, 2, 16, 53, 184, 53, 433},
    {"RadioButtonsInAThirdRow", 443, 3, 16, 53, 16, 94, 265},
    {"TheLeastWidth", kLeastClientWidth, 3, 16, 53, 16, 94, 265},
};

class Narrow : public testing::TestWithParam<NarrowCase> {};

TEST_P(Narrow, TheSecondDialsControlsGoToRowsBelow) {
  const NarrowCase& row = GetParam();
  const PanelLayout layout = LayOutPanel(row.Width, true);
  EXPECT_EQ(layout.Rows, row.Rows);
  EXPECT_EQ(layout.Height, row.Rows * kPanelHeight);
  const Box& laenge = layout.Fields[2].Label;
  EXPECT_EQ(laenge.X, row.LaengeX);
  EXPECT_EQ(laenge.Y, row.LaengeY);
  EXPECT_EQ(layout.RadioButtons[0].X, row.OrtszeitX);
  EXPECT_EQ(layout.RadioButtons[0].Y, row.OrtszeitY);
  EXPECT_EQ(layout.RadioButtons[2].X + layout.RadioButtons[2].Width, row.SternzeitRight);
  // The first row keeps the first dial's fields where the design has them.
  EXPECT_EQ(layout.Fields[0].Field, kFieldDesigns[0].FieldBox);
  EXPECT_EQ(layout.Fields[1].Field, kFieldDesigns[1].FieldBox);
}

INSTANTIATE_TEST_SUITE_P(Widths, Narrow, testing::ValuesIn(kNarrow),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(PanelLayout, WithOneDialTheSecondDialsControlsKeepTheirDesignPlaces) {
  for (const int width : {kOneDialWidth, kLeastClientWidth, 700}) {
    const PanelLayout layout = LayOutPanel(width, false);
    EXPECT_EQ(layout.Rows, 1) << width;
    EXPECT_EQ(layout.Fields[2].Field, kFieldDesigns[2].FieldBox);
    EXPECT_EQ(layout.RadioButtons[2], kRadioButtonDesigns[2].Box);
  }
}

TEST(PanelLayout, TheLeastClientAreaHoldsThePanelOfItsWidth) {
  EXPECT_EQ(LeastClientHeight(false), 240 + 41);
  EXPECT_EQ(LeastClientHeight(true), 240 + 3 * 41);
}

// Every width from the least to beyond the design's, at the densities of
// common screens: with two dials every control lies wholly within the
// window and within the panel's height, none on another that it does not
// overlap in the design (Weltzeit's box reaches a pixel into Sternzeit's),
// and a wider window never has more rows; all in device pixels.
TEST(PanelLayout, AtEveryWidthAndDensityNoControlIsCutOrCovered) {
  for (const int dotsPerInch : {96, 120, 144, 168, 192, 240, 288}) {
    const double ratio = RatioOfDotsPerInch(dotsPerInch);
    int rowsBefore = 3;
    for (int device = ToDevicePixels(kLeastClientWidth, ratio); device <= 1000 * ratio; ++device) {
      const int width = WholeLogicalPixels(device, ratio);
      const PanelLayout layout = LayOutPanel(width, true);
      ASSERT_LE(layout.Rows, rowsBefore) << width;
      rowsBefore = layout.Rows;
      const int panelHeight = ToDevicePixels(layout.Height, ratio);
      const std::vector<NamedBox> boxes = BoxesOf(layout);
      const std::vector<NamedBox> design = BoxesOf(LayOutPanel(kTwoDialsWidth, true));
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box shown = ToDevicePixels(boxes[i].Place, ratio);
        ASSERT_GE(shown.X, 0) << boxes[i].Name << " at " << device << ", " << dotsPerInch;
        ASSERT_LE(shown.X + shown.Width, device)
            << boxes[i].Name << " at " << device << ", " << dotsPerInch;
        ASSERT_LE(shown.Y + shown.Height, panelHeight) << boxes[i].Name << " at " << device;
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
          if (Overlap(design[i].Place, design[j].Place)) continue;
          ASSERT_FALSE(Overlap(shown, ToDevicePixels(boxes[j].Place, ratio)))
              << boxes[i].Name << " and " << boxes[j].Name << " at " << device << ", "
              << dotsPerInch;
        }
      }
    }
  }
}

}  // namespace
}  // namespace quivendel
