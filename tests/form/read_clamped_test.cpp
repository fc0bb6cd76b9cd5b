// Reading the number fields: whatever the user typed, the clock takes a
// number in range and shows it back.
#include "form/read_clamped.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "support/named_case.h"

namespace quivendel {
namespace {

constexpr std::int32_t kBaseLo = 1, kBaseHi = 200;         // se_grundzahl, se_tagstunden
constexpr std::int32_t kLengthLo = -180, kLengthHi = 180;  // se_laenge

// Text typed into the field, the range it is read with, the number read, and
// the text the field shows afterwards.
struct FieldCase {
  const char* Name;
  const char* typed;
  std::int32_t lo;
  std::int32_t hi;
  std::int32_t number;
  const char* shown;
};

class ReadClampedTest : public testing::TestWithParam<FieldCase> {};

TEST_P(ReadClampedTest, ReadsClampsAndCorrectsTheText) {
  const FieldCase& c = GetParam();
  std::string field = c.typed;
  EXPECT_EQ(ReadClamped(field, c.lo, c.hi), c.number);
  EXPECT_EQ(field, c.shown);

  // The corrected text reads the same and is left alone.
  EXPECT_EQ(ReadClamped(field, c.lo, c.hi), c.number);
  EXPECT_EQ(field, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    HostileTexts, ReadClampedTest,
    testing::Values(
        // Nothing that is a number.
        FieldCase{"EmptyBaseShowsOne", "", kBaseLo, kBaseHi, 1, "1"},
        FieldCase{"EmptyLongitudeShowsZero", "", kLengthLo, kLengthHi, 0, "0"},
        FieldCase{"LoneMinus", "-", kLengthLo, kLengthHi, 0, "0"},
        FieldCase{"LonePlus", "+", kBaseLo, kBaseHi, 1, "1"},
        FieldCase{"Letters", "abc", kBaseLo, kBaseHi, 1, "1"},
        FieldCase{"LettersOnLongitude", "abc", kLengthLo, kLengthHi, 0, "0"},
        FieldCase{"SpaceAfterSign", "- 5", kLengthLo, kLengthHi, 0, "0"},
        FieldCase{"DecimalHasNoF", "ff", kLengthLo, kLengthHi, 0, "0"},
        FieldCase{"BarePrefix", "0x", kLengthLo, kLengthHi, 0, "0"},
        FieldCase{"BareDollar", "$", kLengthLo, kLengthHi, 0, "0"},
        FieldCase{"MinusBeforeLetters", "-abc", kLengthLo, kLengthHi, 0, "0"},
        FieldCase{"MinusBeforeBarePrefix", "-$z", kLengthLo, kLengthHi, 0, "0"},
        // A character that stops the number: the digits before it, with
        // their sign.
        FieldCase{"TrailingLetter", "12a", kBaseLo, kBaseHi, 12, "12"},
        FieldCase{"TrailingLetterKeepsMinus", "-12a", kLengthLo, kLengthHi, -12, "-12"},
        FieldCase{"DecimalPointKeepsMinus", "-13.5", kLengthLo, kLengthHi, -13, "-13"},
        FieldCase{"TrailingSpaceKeepsMinus", "-42 ", kLengthLo, kLengthHi, -42, "-42"},
        FieldCase{"StoppedMinusClampsUp", "-24a", kBaseLo, kBaseHi, 1, "1"},
        FieldCase{"SecondNumberIgnored", "1 2", kBaseLo, kBaseHi, 1, "1"},
        FieldCase{"HexStopsAtG", "$fg", kBaseLo, kBaseHi, 15, "15"},
        FieldCase{"SignedHexStopsSigned", "-$10z", kLengthLo, kLengthHi, -16, "-16"},
        FieldCase{"SignedHexStopsClamped", "-$C8z", kLengthLo, kLengthHi, -180, "-180"},
        // Spelled differently from the number's decimal text.
        FieldCase{"LeadingZeros", "007", kBaseLo, kBaseHi, 7, "7"},
        FieldCase{"LeadingSpace", " 42", kBaseLo, kBaseHi, 42, "42"},
        FieldCase{"LeadingSpacesNegative", "  -7", kLengthLo, kLengthHi, -7, "-7"},
        FieldCase{"PlusSign", "+5", kBaseLo, kBaseHi, 5, "5"},
        FieldCase{"MinusZero", "-0", kLengthLo, kLengthHi, 0, "0"},
        FieldCase{"DollarHex", "$C8", kBaseLo, kBaseHi, 200, "200"},
        FieldCase{"ZeroXHex", "0x1F", kBaseLo, kBaseHi, 31, "31"},
        FieldCase{"ZeroCapitalXHex", "0X1f", kBaseLo, kBaseHi, 31, "31"},
        FieldCase{"XHex", "x10", kBaseLo, kBaseHi, 16, "16"},
        FieldCase{"CapitalXHex", "X10", kBaseLo, kBaseHi, 16, "16"},
        FieldCase{"NegativeHex", "-$A", kLengthLo, kLengthHi, -10, "-10"},
        // Out of range: clamped to the nearer end.
        FieldCase{"BaseAboveRange", "250", kBaseLo, kBaseHi, 200, "200"},
        FieldCase{"BaseZero", "0", kBaseLo, kBaseHi, 1, "1"},
        FieldCase{"HexAboveRange", "$C9", kBaseLo, kBaseHi, 200, "200"},
        FieldCase{"LongitudeBelowRange", "-200", kLengthLo, kLengthHi, -180, "-180"},
        FieldCase{"NegativeBaseClampsUp", "-5", kBaseLo, kBaseHi, 1, "1"},
        // Longer than 32 bits hold: saturated, so clamped to the range's end.
        FieldCase{"TwentyNines", "99999999999999999999", kBaseLo, kBaseHi, 200, "200"},
        FieldCase{"ElevenNegativeNines", "-99999999999", kLengthLo, kLengthHi, -180, "-180"},
        FieldCase{"JustPast32Bits", "4294967296", kLengthLo, kLengthHi, 180, "180"},
        FieldCase{"JustPastInt32", "2147483648", kLengthLo, kLengthHi, 180, "180"},
        FieldCase{"JustBelowInt32", "-2147483649", kLengthLo, kLengthHi, -180, "-180"},
        FieldCase{"LongHex", "$FFFFFFFFFFFFFFFFFFFF", kBaseLo, kBaseHi, 200, "200"},
        FieldCase{"LongRunStoppedKeepsMinus", "-99999999999999999999a", kLengthLo, kLengthHi, -180,
                  "-180"},
        // Already the number's text: read, never written.
        FieldCase{"DefaultBase", "100", kBaseLo, kBaseHi, 100, "100"},
        FieldCase{"DefaultLongitude", "13", kLengthLo, kLengthHi, 13, "13"},
        FieldCase{"LowestLongitude", "-180", kLengthLo, kLengthHi, -180, "-180"},
        FieldCase{"HighestBase", "200", kBaseLo, kBaseHi, 200, "200"},
        FieldCase{"ZeroLongitude", "0", kLengthLo, kLengthHi, 0, "0"}),
    [](const auto& info) { return std::string(info.param.Name); });

// At the ends of the 32-bit range, which no field of the clock uses but the
// reader must still get right: exact up to the last value, saturated past it.
TEST(ParseFieldNumberTest, HoldsEvery32BitValueAndSaturatesBeyond) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(ParseFieldNumber("2147483647"), kMax);
  EXPECT_EQ(ParseFieldNumber("-2147483648"), kMin);
  EXPECT_EQ(ParseFieldNumber("$7FFFFFFF"), kMax);
  EXPECT_GT(ParseFieldNumber("99999999999999999999"), kMax);
  EXPECT_LT(ParseFieldNumber("-99999999999999999999"), kMin);
  // A run that stops early keeps its magnitude and its sign.
  EXPECT_LT(ParseFieldNumber("-99999999999999999999!"), kMin);

  std::string field = "99999999999999999999";
  EXPECT_EQ(ReadClamped(field, std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max()),
            kMax);
  EXPECT_EQ(field, "2147483647");
}

}  // namespace
}  // namespace quivendel
