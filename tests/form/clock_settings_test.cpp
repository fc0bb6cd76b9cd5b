// The settings as typed: the numbers a picture reads from the fields' texts
// and how it leaves them, and the texts as they are kept.
#include "form/clock_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/named_case.h"

namespace quivendel {
namespace {

// The texts a picture reads, and how it leaves them: g and H always
// corrected, the longitude only where the second dial reads it.
struct FieldCase {
  const char* Name;
  bool secondDial;
  SecondDialMode mode;
  std::vector<std::string> typed;  // g, H and L
  std::vector<std::string> after;  // g, H and L after the picture
  std::vector<int> read;           // the numbers the picture is drawn with
};

class PictureReadsTheFields : public testing::TestWithParam<FieldCase> {};

TEST_P(PictureReadsTheFields, CorrectingGAndHAndTheLongitudeOnlyWhereItCounts) {
  const FieldCase& c = GetParam();
  ClockSettings settings;
  settings.Grundzahl = c.typed[0];
  settings.Tagstunden = c.typed[1];
  settings.Laenge = c.typed[2];
  settings.SecondDialShown = c.secondDial;
  settings.Mode = c.mode;
  settings.LabelsShown = false;
  ClockSettings untouched = settings;
  const PictureSettings read = ReadPictureSettings(settings);
  EXPECT_EQ((std::vector<std::string>{settings.Grundzahl, settings.Tagstunden, settings.Laenge}),
            c.after);
  // Nothing but the texts changes, and the rest reaches the picture as it is.
  untouched.Grundzahl = settings.Grundzahl;
  untouched.Tagstunden = settings.Tagstunden;
  untouched.Laenge = settings.Laenge;
  EXPECT_EQ(settings, untouched);
  EXPECT_EQ(read.Base, c.read[0]);
  EXPECT_EQ(read.DayHours, c.read[1]);
  if (c.read.size() > 2) {
    EXPECT_EQ(read.Longitude, c.read[2]);
  }
  EXPECT_EQ(read.Mode, c.mode);
  EXPECT_EQ(read.SecondDialShown, c.secondDial);
  EXPECT_TRUE(read.CounterClockwise);
  EXPECT_FALSE(read.LabelsShown);
  // Read again, the corrected texts stay and read the same.
  const ClockSettings corrected = settings;
  EXPECT_EQ(ReadPictureSettings(settings), read);
  EXPECT_EQ(settings, corrected);
}

using M = SecondDialMode;
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Fields, PictureReadsTheFields,
    testing::Values(
        FieldCase{"WorldLeavesLongitude", true, M::Weltzeit, {"100", "100", "999"}, {"100", "100", "999"}, {100, 100}},
        FieldCase{"HiddenLeavesLongitude", false, M::Sternzeit, {"100", "100", "999"}, {"100", "100", "999"}, {100, 100}},
        FieldCase{"SiderealCorrectsLongitude", true, M::Sternzeit, {"100", "100", "999"}, {"100", "100", "180"}, {100, 100, 180}},
        FieldCase{"MeanTimeCorrectsLongitude", true, M::Ortszeit, {"100", "100", "-200"}, {"100", "100", "-180"}, {100, 100, -180}},
        FieldCase{"MeanTimeKeepsGoodLongitude", true, M::Ortszeit, {"100", "100", "13"}, {"100", "100", "13"}, {100, 100, 13}},
        FieldCase{"MeanTimeLettersAreZero", true, M::Ortszeit, {"60", "24", "abc"}, {"60", "24", "0"}, {60, 24, 0}},
        FieldCase{"TooLargeBase", false, M::Weltzeit, {"250", "100", "13"}, {"200", "100", "13"}, {200, 100}},
        FieldCase{"ZeroAndLeadingZeros", false, M::Weltzeit, {"0", "007", "13"}, {"1", "7", "13"}, {1, 7}},
        FieldCase{"EmptyAndNegative", false, M::Weltzeit, {"", "-5", "13"}, {"1", "1", "13"}, {1, 1}},
        FieldCase{"TrailingLetterAndHex", false, M::Weltzeit, {"12a", "$20", "13"}, {"12", "32", "13"}, {12, 32}}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

// All three texts, the longitude too, whatever the mode; nothing else.
TEST(CorrectedSettings, EveryTextBecomesTheNumberInItsRange) {
  ClockSettings typed;
  typed.Grundzahl = "250";
  typed.Tagstunden = "";
  typed.Laenge = "-";
  typed.Mode = SecondDialMode::Weltzeit;
  typed.LabelsShown = false;
  ClockSettings expected = typed;
  expected.Grundzahl = "200";
  expected.Tagstunden = "1";
  expected.Laenge = "0";
  EXPECT_EQ(Corrected(typed), expected);
  EXPECT_EQ(Corrected(expected), expected);
  EXPECT_EQ(Corrected(ClockSettings{}), ClockSettings{});
}

}  // namespace
}  // namespace quivendel
