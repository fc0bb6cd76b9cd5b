// Canvas texts as GDI's wide functions take them, with the advance of each
// code unit for a metafile's reader.
#include "picture/gdi/wide_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/named_case.h"

namespace quivendel {
namespace {

// Each character as wide as its UTF-8 bytes times 10: the advances show
// which bytes made which character.
int ByteWidth(std::string_view text) {
  return 10 * static_cast<int>(text.size());
}

struct WideCase {
  const char* Name;
  std::string utf8;
  std::u16string units;
  std::vector<int> advances;
};

class WideTextTest : public testing::TestWithParam<WideCase> {};

TEST_P(WideTextTest, UnitsAndAdvances) {
  const WideCase& c = GetParam();
  const WideText wide = ToWideText(c.utf8);
  EXPECT_EQ(wide.Units, c.units);
  EXPECT_EQ(UnitAdvances(c.utf8, wide, ByteWidth), c.advances);
  int sum = 0;
  for (const int advance : c.advances) sum += advance;
  EXPECT_EQ(sum, ByteWidth(c.utf8)) << "the advances add up to the text's width";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WideTextTest,
    testing::Values(
        WideCase{"Empty", "", u"", {}}, WideCase{"Digits", "42:25", u"42:25", {10, 10, 10, 10, 10}},
        WideCase{"Umlaut", "L\xC3\xA4nge", u"L\u00E4nge", {10, 20, 10, 10, 10}},
        WideCase{"Euro", "\xE2\x82\xAC", u"\u20AC", {30}},
        // U+1F552, a clock face: two units, the advance on the first.
        WideCase{"OutsideTheBasicPlane", "\xF0\x9F\x95\x92", u"\U0001F552", {40, 0}},
        WideCase{"StrayContinuation",
                 "a\x80"
                 "b",
                 u"a\uFFFDb",
                 {10, 10, 10}},
        WideCase{"CutOffSequence", "a\xE2\x82", u"a\uFFFD\uFFFD", {10, 10, 10}},
        WideCase{"OverlongSlash", "\xC0\xAF", u"\uFFFD\uFFFD", {10, 10}},
        WideCase{"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", {10, 10, 10}},
        WideCase{
            "BeyondUnicode", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", {10, 10, 10, 10}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quivendel
