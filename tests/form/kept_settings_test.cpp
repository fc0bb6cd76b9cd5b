// The kept state as keys and texts and back, as both windows' stores keep
// it: every value checked as typed input is checked, the start value for
// one that does not pass, and the sentence that names those.
#include "form/kept_settings.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/kept_state.h"
#include "support/named_case.h"

namespace quivendel {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

Texts TextsOf(const KeptState& state) {
  Texts texts;
  for (const KeptText& kept : KeptTexts(state)) texts[kept.Key] = kept.Text;
  return texts;
}

ReadBack ReadFrom(const Texts& texts) {
  return ReadKeptTexts([&texts](std::string_view key) -> std::optional<std::string> {
    const auto found = texts.find(key);
    if (found == texts.end()) return std::nullopt;
    return found->second;
  });
}

KeptState Changed() {
  return EveryValueChanged(SecondDialMode::Ortszeit);
}

// The file's keys are what a user's file holds from earlier versions: a
// renamed key would lose everybody's settings. The compact view's place
// has a group of its own, written once it was kept.
TEST(KeptTexts, TheStartStateAsTheFileHoldsIt) {
  KeptState start;
  start.Places.Normal = WindowPlace{170, 234, 940, 555};
  const Texts expected = {
      {"Uhr/Grundzahl", "100"},
      {"Uhr/StundenTag", "100"},
      {"Uhr/Laenge", "13"},
      {"Uhr/Anzeige", "weltzeit"},
      {"Uhr/ZweiteUhr", "true"},
      {"Uhr/MathematischeRichtung", "true"},
      {"Uhr/Zeitbezeichnungen", "true"},
      {"Uhr/Kompaktansicht", "false"},
      {"Uhr/ImmerImVordergrund", "false"},
      {"Fenster/X", "170"},
      {"Fenster/Y", "234"},
      {"Fenster/Breite", "940"},
      {"Fenster/Hoehe", "555"},
  };
  EXPECT_EQ(TextsOf(start), expected);
  start.Places.Compact = WindowPlace{-5, 1000, 240, 126};
  Texts compact = expected;
  compact.insert({{"Kompaktfenster/X", "-5"},
                  {"Kompaktfenster/Y", "1000"},
                  {"Kompaktfenster/Breite", "240"},
                  {"Kompaktfenster/Hoehe", "126"}});
  EXPECT_EQ(TextsOf(start), compact);
}

TEST(KeptTexts, EveryStateReadsBackAsItWas) {
  for (const SecondDialModeNames& mode : kSecondDialModes) {
    KeptState state = Changed();
    state.Settings.Mode = mode.Mode;
    const ReadBack back = ReadFrom(TextsOf(state));
    EXPECT_EQ(back.State, state) << mode.Word;
    EXPECT_TRUE(back.Unusable.empty());
  }
  const ReadBack start = ReadFrom(TextsOf(KeptState{}));
  EXPECT_EQ(start.State, KeptState{});
}

// A field left as typed ("-" in Weltzeit, where nothing corrects it) is
// written as a picture would correct it, so that it passes when read.
TEST(KeptTexts, FieldsAreWrittenCorrected) {
  KeptState state;
  state.Settings.Grundzahl = "250";
  state.Settings.Tagstunden = "";
  state.Settings.Laenge = "-";
  const ReadBack back = ReadFrom(TextsOf(state));
  EXPECT_TRUE(back.Unusable.empty());
  EXPECT_EQ(back.State.Settings, Corrected(state.Settings));
  EXPECT_EQ(back.State.Settings.Laenge, "0");
}

TEST(KeptTexts, APlaceBeyondX11sRangeIsWrittenWithinIt) {
  KeptState state;
  state.Places.Normal = WindowPlace{40000, -40000, 100000, 0};
  const ReadBack back = ReadFrom(TextsOf(state));
  EXPECT_TRUE(back.Unusable.empty());
  EXPECT_EQ(back.State.Places.Normal, (WindowPlace{32767, -32768, 32767, 1}));
}

// Columns: the key given a bad text; the text; what the state holds then
// (the start value for that key, the rest as written).
struct UnusableCase {
  const char* Name;
  const char* key;
  const char* text;
};

class UnusableValue : public testing::TestWithParam<UnusableCase> {};

TEST_P(UnusableValue, GivesTheStartValueAndIsNamed) {
  const UnusableCase& c = GetParam();
  Texts texts = TextsOf(Changed());
  texts[c.key] = c.text;
  const ReadBack back = ReadFrom(texts);
  EXPECT_EQ(back.Unusable, (std::vector<::quivendel::UnusableValue>{{c.key, c.text}}));
  // Only what the key holds falls back to its start value.
  Texts expected = TextsOf(Changed());
  const Texts start = TextsOf(KeptState{});
  // A place of either view goes whole.
  const std::string_view key(c.key);
  const std::string_view group = key.substr(0, key.find('/') + 1);
  if (group == "Fenster/" || group == "Kompaktfenster/") {
    for (auto it = expected.begin(); it != expected.end();) {
      it = it->first.starts_with(group) ? expected.erase(it) : std::next(it);
    }
  } else {
    expected[c.key] = start.at(c.key);
  }
  EXPECT_EQ(TextsOf(back.State), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UnusableValue,
    testing::Values(UnusableCase{"Letters", "Uhr/Grundzahl", "abc"},
                    UnusableCase{"AboveTheRange", "Uhr/Grundzahl", "250"},
                    UnusableCase{"LeadingZero", "Uhr/StundenTag", "024"},
                    UnusableCase{"LeadingSpace", "Uhr/StundenTag", " 24"},
                    UnusableCase{"Empty", "Uhr/Laenge", ""},
                    UnusableCase{"LoneMinus", "Uhr/Laenge", "-"},
                    UnusableCase{"Hex", "Uhr/Laenge", "$10"},
                    UnusableCase{"ModeCaption", "Uhr/Anzeige", "Weltzeit"},
                    UnusableCase{"ModeUnknown", "Uhr/Anzeige", "utc"},
                    UnusableCase{"ItemGerman", "Uhr/ZweiteUhr", "ja"},
                    UnusableCase{"ItemNumber", "Uhr/MathematischeRichtung", "1"},
                    UnusableCase{"ItemCapitals", "Uhr/Zeitbezeichnungen", "TRUE"},
                    UnusableCase{"CompactViewGerman", "Uhr/Kompaktansicht", "ja"},
                    UnusableCase{"OnTopEmpty", "Uhr/ImmerImVordergrund", ""},
                    UnusableCase{"PlaceFraction", "Fenster/X", "12.5"},
                    UnusableCase{"PlaceNoWidth", "Fenster/Breite", "0"},
                    UnusableCase{"PlaceBeyondX11", "Fenster/Hoehe", "40000"},
                    UnusableCase{"CompactPlaceNoWidth", "Kompaktfenster/Breite", "0"},
                    UnusableCase{"CompactPlaceWord", "Kompaktfenster/Y", "oben"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A file of an earlier run, or a hand-written one, without some keys.
TEST(KeptTexts, MissingKeysGiveTheStartValuesSilently) {
  const ReadBack nothing = ReadFrom({});
  EXPECT_EQ(nothing.State, KeptState{});
  EXPECT_TRUE(nothing.Unusable.empty());
  const ReadBack some = ReadFrom({{"Uhr/Grundzahl", "60"},
                                  {"Fenster/X", "10"},
                                  {"Kompaktfenster/X", "10"},
                                  {"Kompaktfenster/Y", "10"},
                                  {"Kompaktfenster/Breite", "240"}});
  KeptState expected;
  expected.Settings.Grundzahl = "60";
  EXPECT_EQ(some.State, expected);  // no place without all four numbers
  EXPECT_TRUE(some.Unusable.empty());
}

// One value, or several, named with where they are, for the start of a
// sentence.
TEST(KeptTexts, TheUnusableValuesAreNamedTogether) {
  Texts texts = TextsOf(Changed());
  EXPECT_EQ(UnusableText(ReadFrom(texts), "In der Registrierung"), std::nullopt);
  texts["Uhr/Grundzahl"] = "abc";
  EXPECT_EQ(UnusableText(ReadFrom(texts), "In der Einstellungsdatei „q.conf“"),
            "In der Einstellungsdatei „q.conf“ ist unbrauchbar: Uhr/Grundzahl „abc“");
  texts["Fenster/X"] = "x";
  EXPECT_EQ(UnusableText(ReadFrom(texts), "In der Registrierung"),
            "In der Registrierung sind unbrauchbar: Uhr/Grundzahl „abc“, Fenster/X „x“");
}

// Only the texts that differ from what the store holds are written; a
// place kept for the first time is written whole.
TEST(KeptTexts, ChangedTextsAreThoseTheStoreDoesNotHold) {
  const KeptState before = Changed();
  EXPECT_TRUE(ChangedTexts(before, before).empty());
  KeptState after = before;
  after.Settings.Tagstunden = "23";
  after.Places.Normal->Y = 7;
  EXPECT_EQ(ChangedTexts(before, after),
            (std::vector<KeptText>{{"Uhr/StundenTag", "23"}, {"Fenster/Y", "7"}}));
  KeptState placeless = before;
  placeless.Places.Normal.reset();
  EXPECT_EQ(ChangedTexts(placeless, before).size(), 4u);
  EXPECT_TRUE(ChangedTexts(before, placeless).empty()) << "a place is never taken away";
}

}  // namespace
}  // namespace quivendel
