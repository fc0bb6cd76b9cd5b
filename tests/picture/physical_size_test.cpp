// A picture's physical size: at the pictures' 96 pixels an inch, in the
// hundredths of a millimetre of a metafile's frame, in the millimetres an
// SVG document states and in the dots a metre of a PNG.
#include "picture/physical_size.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <string>

namespace quivendel {
namespace {

constexpr int kLargestPicture = 16384;
constexpr int kLargestWindow = 32767;

// Columns: pixels; their length at 96 an inch in hundredths of a
// millimetre, and in millimetres as an SVG document states it.
struct SideCase {
  int Pixels;
  std::int64_t Hundredths;
  const char* Millimetres;
};

TEST(PhysicalSize, At96PixelsAnInch) {
  const SideCase cases[] = {
      {96, 2540, "25.4"},          // an inch
      {48, 1270, "12.7"},          //
      {940, 24871, "248.708333"},  // the paint box
      {495, 13097, "130.96875"},   //
      {1, 26, "0.264583"},         //
      {12, 318, "3.175"},          // 317.5: a tie goes to the even neighbour
      {36, 952, "9.525"},          // 952.5
      {kLargestPicture, 433493, "4334.933333"},
  };
  for (const SideCase& c : cases) {
    const PhysicalSize size = AtPictureResolution(c.Pixels, c.Pixels);
    EXPECT_EQ(HundredthsOfMm(size.Width), c.Hundredths) << c.Pixels;
    EXPECT_EQ(MillimetresText(size.Height), c.Millimetres) << c.Pixels;
  }
}

TEST(PhysicalSize, HundredthsKeepTheirMillimetres) {
  const PhysicalSize size = OfHundredthsOfMm(12488, 13097);
  EXPECT_EQ(HundredthsOfMm(size.Width), 12488);
  EXPECT_EQ(MillimetresText(size.Width), "124.88");
  EXPECT_EQ(MillimetresText(size.Height), "130.97");
  EXPECT_EQ(MillimetresText(OfHundredthsOfMm(10000, 0).Width), "100");
  EXPECT_EQ(MillimetresText(0), "0");
  EXPECT_EQ(MillimetresText(1), "0.000001");
}

// Every side the window or quivendel-render can have, against the exact
// ratio in whole numbers: p × 2540 / 96 hundredths, to nearest, ties to even.
TEST(PhysicalSize, EverySideToTheNearestHundredthTiesToEven) {
  for (int pixels = 1; pixels <= kLargestWindow; ++pixels) {
    const std::int64_t n = std::int64_t{pixels} * 2540;
    std::int64_t expected = n / 96;
    const std::int64_t twiceRest = 2 * (n % 96);
    if (twiceRest > 96 || (twiceRest == 96 && expected % 2 == 1)) ++expected;
    ASSERT_EQ(HundredthsOfMm(AtPictureResolution(pixels, 1).Width), expected) << pixels;
  }
}

// The millimetres an SVG document of every size states are those its
// writer stated as a double, p × 25.4 / 96 to six decimals, before the
// size had a type of its own: the documents stay byte for byte the same.
TEST(PhysicalSize, EverySideStatesTheMillimetresOfTheDoubleWriter) {
  for (int pixels = 1; pixels <= kLargestPicture; ++pixels) {
    std::array<char, 64> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), pixels * 25.4 / 96,
                                   std::chars_format::fixed, 6)
                         .ptr;
    std::string old(digits.data(), end);
    old.erase(old.find_last_not_of('0') + 1);
    if (old.back() == '.') old.pop_back();
    ASSERT_EQ(MillimetresText(AtPictureResolution(pixels, 1).Width), old) << pixels;
  }
}

// A bitmap of any size at 96 pixels an inch states 3780 dots a metre, the
// resolution Qt gives a PNG of its own.
TEST(PhysicalSize, EveryBitmapAt96PixelsAnInchStates3780DotsAMetre) {
  for (int pixels = 1; pixels <= kLargestPicture; ++pixels) {
    ASSERT_EQ(DotsPerMetre(pixels, AtPictureResolution(pixels, 1).Width), 3780) << pixels;
  }
}

// A bitmap at a device pixel ratio of 2 states twice the dots of its size.
TEST(PhysicalSize, DotsAMetreAreTheDevicePixelsOverTheLength) {
  const PhysicalSize size = OfHundredthsOfMm(24871, 13097);
  EXPECT_EQ(DotsPerMetre(940, size.Width), 3780);   // 3779.5
  EXPECT_EQ(DotsPerMetre(1880, size.Width), 7559);  // 7559.0
  EXPECT_EQ(DotsPerMetre(472, OfHundredthsOfMm(12488, 0).Width), 3780);
}

}  // namespace
}  // namespace quivendel
