// Texts between UTF-8 and UTF-16 as GDI's and Windows' wide functions take
// them, with the advance of each code unit for a metafile's reader.
#include "picture/gdi/wide_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/named_case.h"
#include "support/utf8_encoding.h"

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

// Strictly, a text with a byte that starts no character has no UTF-16; a
// U+FFFD of its own is a character like any other.
TEST(StrictUtf16, OnlyOfUtf8) {
  EXPECT_EQ(StrictUtf16Of("L\xC3\xA4nge"), u"L\u00E4nge");
  EXPECT_EQ(StrictUtf16Of(""), u"");
  EXPECT_EQ(StrictUtf16Of("\xEF\xBF\xBD"), u"\uFFFD");
  EXPECT_EQ(StrictUtf16Of("\xF0\x9F\x95\x92"), u"\U0001F552");
  for (const char* invalid :
       {"a\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_EQ(StrictUtf16Of(invalid), std::nullopt) << invalid;
  }
}

// Columns: the UTF-16 units; their UTF-8.
struct Utf16Case {
  const char* Name;
  std::u16string units;
  std::string utf8;
};

class Utf8OfUtf16 : public testing::TestWithParam<Utf16Case> {};

TEST_P(Utf8OfUtf16, PairsJoinAndLoneSurrogatesAreReplaced) {
  EXPECT_EQ(Utf8Of(GetParam().units), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Units, Utf8OfUtf16,
    testing::Values(Utf16Case{"Empty", u"", ""}, Utf16Case{"Umlaut", u"L\u00E4nge", "L\xC3\xA4nge"},
                    Utf16Case{"Pair", u"\U0001F552", "\xF0\x9F\x95\x92"},
                    Utf16Case{"LoneHigh",
                              {char16_t(0xD83D), u'a'},
                              "\xEF\xBF\xBD"
                              "a"},
                    Utf16Case{"LoneLow", {u'a', char16_t(0xDD52)}, "a\xEF\xBF\xBD"},
                    Utf16Case{"HighAtTheEnd", {char16_t(0xD83D)}, "\xEF\xBF\xBD"},
                    Utf16Case{"LowBeforeHigh",
                              {char16_t(0xDD52), char16_t(0xD83D)},
                              "\xEF\xBF\xBD\xEF\xBF\xBD"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Every code point there is, against the tests' own UTF-8: there and back
// unchanged, strictly too.
TEST(WideText, EveryCodePointGoesThereAndBack) {
  for (char32_t code = 1; code <= 0x10FFFF; ++code) {
    if (code >= 0xD800 && code <= 0xDFFF) continue;
    std::string utf8;
    AppendUtf8(code, utf8);
    const std::u16string units = ToWideText(utf8).Units;
    ASSERT_EQ(units.size(), code < 0x10000 ? 1u : 2u)
        << std::hex << static_cast<std::uint32_t>(code);
    ASSERT_EQ(StrictUtf16Of(utf8), units) << std::hex << static_cast<std::uint32_t>(code);
    ASSERT_EQ(Utf8Of(units), utf8) << std::hex << static_cast<std::uint32_t>(code);
  }
}

}  // namespace
}  // namespace quivendel
