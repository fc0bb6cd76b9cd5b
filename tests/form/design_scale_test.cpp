// The design's sizes at the densities of common screens: to nearest as
// Windows' MulDiv rounds, boxes that meet still meet, and the logical
// sizes of a side of device pixels.
#include "form/design_scale.h"

#include <gtest/gtest.h>

#include <string>

#include "form/form_layout.h"

namespace quivendel {
namespace {

// MulDiv(logical, dpi, 96) as Windows computes it: to nearest, halves away
// from zero, in integers.
int MulDivOf(int logical, int dotsPerInch) {
  const long long product = static_cast<long long>(logical) * dotsPerInch;
  return static_cast<int>((product + kDesignDotsPerInch / 2) / kDesignDotsPerInch);
}

TEST(DesignScale, CoordinatesAsWindowsScalesThem) {
  for (int dotsPerInch = 96; dotsPerInch <= 480; ++dotsPerInch) {
    const double ratio = RatioOfDotsPerInch(dotsPerInch);
    for (int logical = 0; logical <= 4000; ++logical) {
      ASSERT_EQ(ToDevicePixels(logical, ratio), MulDivOf(logical, dotsPerInch))
          << logical << " at " << dotsPerInch;
    }
  }
}

// The design's boxes at 144 dpi, as a reader works them out by hand.
struct BoxCase {
  const char* Name;
  Box Logical;
  double Ratio;
  Box Device;
};

const BoxCase kBoxes[] = {
    // 96..153 -> 144..229.5, which rounds to 230.
    {"FieldAt144", {96, 8, 57, 24}, 1.5, {144, 12, 86, 36}},
    // Its arrows begin where the field ends: 153 -> 229.5 -> 230.
    {"ArrowsAt144", {153, 8, 16, 24}, 1.5, {230, 12, 24, 36}},
    {"RadioButtonAt144", {840, 12, 89, 17}, 1.5, {1260, 18, 134, 26}},
    {"RadioButtonAt192", {840, 12, 89, 17}, 2, {1680, 24, 178, 34}},
    {"PanelAt120", {0, 0, 940, 41}, 1.25, {0, 0, 1175, 51}},
};

class ScaledBox : public testing::TestWithParam<BoxCase> {};

TEST_P(ScaledBox, EachEdgeToTheNearestDevicePixel) {
  EXPECT_EQ(ToDevicePixels(GetParam().Logical, GetParam().Ratio), GetParam().Device);
}

INSTANTIATE_TEST_SUITE_P(Design, ScaledBox, testing::ValuesIn(kBoxes),
                         [](const auto& info) { return std::string(info.param.Name); });

// A box cut in two anywhere stays two boxes that meet, and their widths
// add up to the whole's.
TEST(DesignScale, BoxesThatMeetStillMeet) {
  for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 1.0 + 1.0 / 24}) {
    for (int cut = 0; cut <= 200; ++cut) {
      const Box left = ToDevicePixels(Box{7, 3, cut, 24}, ratio);
      const Box right = ToDevicePixels(Box{7 + cut, 3, 200 - cut, 24}, ratio);
      const Box whole = ToDevicePixels(Box{7, 3, 200, 24}, ratio);
      ASSERT_EQ(left.X + left.Width, right.X) << cut << " at " << ratio;
      ASSERT_EQ(left.Width + right.Width, whole.Width) << cut << " at " << ratio;
    }
  }
}

// The logical sides of so many device pixels: the most that fit, the
// fewest that cover; checked against every logical size nearby.
TEST(DesignScale, LogicalSidesOfDevicePixels) {
  for (int dotsPerInch = 96; dotsPerInch <= 480; dotsPerInch += 4) {
    const double ratio = RatioOfDotsPerInch(dotsPerInch);
    for (int device = 1; device <= 3000; ++device) {
      const int whole = WholeLogicalPixels(device, ratio);
      ASSERT_LE(ToDevicePixels(whole, ratio), device) << device << " at " << dotsPerInch;
      ASSERT_GT(ToDevicePixels(whole + 1, ratio), device) << device << " at " << dotsPerInch;
      const int covering = CoveringLogicalPixels(device, ratio);
      ASSERT_GE(ToDevicePixels(covering, ratio), device) << device << " at " << dotsPerInch;
      ASSERT_LT(ToDevicePixels(covering - 1, ratio), device) << device << " at " << dotsPerInch;
    }
  }
  EXPECT_EQ(WholeLogicalPixels(1411, 1.5), 940);
  EXPECT_EQ(CoveringLogicalPixels(1411, 1.5), 941);
  EXPECT_EQ(WholeLogicalPixels(0, 1.5), 0);
  EXPECT_EQ(CoveringLogicalPixels(0, 2), 0);
}

}  // namespace
}  // namespace quivendel
