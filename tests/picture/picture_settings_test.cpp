// What each mode of the second dial is called.
#include "picture/picture_settings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quivendel {
namespace {

TEST(SecondDialModes, EveryWordNamesItsOwnModeAndNoOther) {
  std::set<std::string_view> captions, labels, words;
  for (const SecondDialModeNames& names : kSecondDialModes) {
    // Two rows that share a word but not a mode fail here, since the lookup gives one mode per
    // word.
    EXPECT_EQ(ModeOfWord(names.Word), names.Mode) << names.Word;
    EXPECT_EQ(NamesOf(names.Mode).Word, names.Word);
    captions.insert(names.Caption);
    labels.insert(names.Label);
    words.insert(names.Word);
  }
  // A set drops repeats, so a size below the table's means two rows share a caption.
  EXPECT_EQ(captions.size(), kSecondDialModes.size());
  EXPECT_EQ(labels.size(), kSecondDialModes.size());
  EXPECT_EQ(words.size(), kSecondDialModes.size());
  // Matching is exact: a capital, a shortened word or a trailing space yields no mode.
  for (const char* unknown : {"", "Weltzeit", "welt", "weltzeit ", "utc"}) {
    EXPECT_EQ(ModeOfWord(unknown), std::nullopt) << unknown;
  }
}

}  // namespace
}  // namespace quivendel
