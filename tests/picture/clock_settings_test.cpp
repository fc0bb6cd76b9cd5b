// The settings value: its modes' names, and the texts as a picture leaves them.
#include "picture/clock_settings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quivendel {
namespace {

TEST(SecondDialModes, EveryWordNamesItsOwnModeAndNoOther) {
  std::set<std::string_view> captions, labels, words;
  for (const SecondDialModeNames& names : kSecondDialModes) {
    EXPECT_EQ(ModeOfWord(names.Word), names.Mode) << names.Word;
    EXPECT_EQ(NamesOf(names.Mode).Word, names.Word);
    captions.insert(names.Caption);
    labels.insert(names.Label);
    words.insert(names.Word);
  }
  EXPECT_EQ(captions.size(), kSecondDialModes.size());
  EXPECT_EQ(labels.size(), kSecondDialModes.size());
  EXPECT_EQ(words.size(), kSecondDialModes.size());
  for (const char* unknown : {"", "Weltzeit", "welt", "weltzeit ", "utc"}) {
    EXPECT_EQ(ModeOfWord(unknown), std::nullopt) << unknown;
  }
}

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
