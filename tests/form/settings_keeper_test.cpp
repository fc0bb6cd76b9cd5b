// The keeper both windows keep their settings with, over a store in
// memory: one delay for a burst of changes, only the values that changed
// written and as a picture corrects them, two keepers over one store
// keeping each other's changes, the place the window opened at not
// written, the place kept where the window gives none, and a failure said
// once with nothing written after it.
#include "form/settings_keeper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "memory_store.h"

namespace quivendel {
namespace {

const WindowPlace kPlace{10, 20, 940, 560};

KeptStart StartWith(const WindowPlace& place) {
  return {KeptState{ClockSettings{}, {place, std::nullopt}}, std::nullopt, true};
}

struct KeeperTest : testing::Test {
  MemoryStore store;
  std::vector<std::string> said;
  SettingsKeeper keeper{store, StartWith(kPlace),
                        [this](const std::string& line) { said.push_back(line); }};
};

TEST_F(KeeperTest, ABurstOfChangesAsksForOneDelay) {
  EXPECT_TRUE(keeper.Changed());
  EXPECT_FALSE(keeper.Changed());
  EXPECT_FALSE(keeper.Changed());
  keeper.KeepNow(ClockSettings{}, {kPlace, std::nullopt});
  EXPECT_TRUE(keeper.Changed()) << "after the delay a new one";
}

TEST_F(KeeperTest, WritesOnlyTheChangedValuesAsAPictureCorrectsThem) {
  keeper.KeepNow(ClockSettings{}, {kPlace, std::nullopt});
  EXPECT_TRUE(store.Writes.empty()) << "the store holds them";

  ClockSettings typed;
  typed.Grundzahl = "250";
  typed.Laenge = "abc";
  keeper.KeepNow(typed, {kPlace, std::nullopt});
  ASSERT_EQ(store.Writes.size(), 1u);
  EXPECT_EQ(store.Writes[0],
            (std::vector<KeptText>{{"Uhr/Grundzahl", "200"}, {"Uhr/Laenge", "0"}}));

  // "200" is what was written for "250".
  ClockSettings corrected = typed;
  corrected.Grundzahl = "200";
  keeper.KeepNow(corrected, {kPlace, std::nullopt});
  EXPECT_EQ(store.Writes.size(), 1u);
}

// Minimised or maximised, the window gives no place: the one kept last
// stays; a move writes the parts of the place that changed.
TEST_F(KeeperTest, WithoutAPlaceTheLastKeptOneStays) {
  ClockSettings changed;
  changed.LabelsShown = false;
  keeper.KeepNow(changed, {std::nullopt, std::nullopt});
  ASSERT_EQ(store.Writes.size(), 1u);
  EXPECT_EQ(store.Writes[0], (std::vector<KeptText>{{"Uhr/Zeitbezeichnungen", "false"}}));

  const WindowPlace moved{50, 20, 472, 560};
  keeper.KeepNow(changed, {moved, std::nullopt});
  keeper.KeepNow(changed, {std::nullopt, std::nullopt});
  ASSERT_EQ(store.Writes.size(), 2u);
  EXPECT_EQ(store.Writes[1],
            (std::vector<KeptText>{{"Fenster/X", "50"}, {"Fenster/Breite", "472"}}));
}

// Two clocks started on the same store: the first sets Grundzahl 60, the
// second Stunden/Tag 24, then the first ends and after it the second.
TEST(TwoKeepers, KeepEachOthersChanges) {
  MemoryStore store;
  const auto quiet = [](const std::string&) {};
  SettingsKeeper first(store, StartKeeping(store), quiet);
  SettingsKeeper second(store, StartKeeping(store), quiet);
  ClockSettings firsts;
  firsts.Grundzahl = "60";
  ClockSettings seconds;
  seconds.Tagstunden = "24";
  first.KeepNow(firsts, {kPlace, std::nullopt});
  second.KeepNow(seconds, {WindowPlace{40, 50, 940, 560}, std::nullopt});
  first.Finish(firsts, {kPlace, std::nullopt});
  second.Finish(seconds, {WindowPlace{40, 50, 940, 560}, std::nullopt});
  EXPECT_EQ(store.Held.at("Uhr/Grundzahl"), "60");
  EXPECT_EQ(store.Held.at("Uhr/StundenTag"), "24");

  // The last change of one value wins.
  SettingsKeeper third(store, StartKeeping(store), quiet);
  SettingsKeeper fourth(store, StartKeeping(store), quiet);
  ClockSettings thirds = StartKeeping(store).State.Settings;
  thirds.Laenge = "-75";
  ClockSettings fourths = thirds;
  fourths.Laenge = "10";
  third.KeepNow(thirds, {std::nullopt, std::nullopt});
  fourth.KeepNow(fourths, {std::nullopt, std::nullopt});
  third.Finish(thirds, {std::nullopt, std::nullopt});
  EXPECT_EQ(store.Held.at("Uhr/Laenge"), "10");
  EXPECT_EQ(store.Held.at("Uhr/Grundzahl"), "60");
}

// Where the window opened by the clock's own rules (a cascade step aside,
// a size made usable) is not the user's change; a move from there is, and
// so is a move back.
TEST_F(KeeperTest, ThePlaceTheWindowOpenedAtIsNotWritten) {
  const WindowPlace aside{40, 50, 940, 560};
  keeper.Opened(false, aside);
  keeper.KeepNow(ClockSettings{}, {aside, std::nullopt});
  EXPECT_TRUE(store.Writes.empty());

  const WindowPlace moved{300, 50, 940, 560};
  keeper.KeepNow(ClockSettings{}, {moved, std::nullopt});
  ASSERT_EQ(store.Writes.size(), 1u);
  EXPECT_EQ(store.Writes[0], (std::vector<KeptText>{{"Fenster/X", "300"}, {"Fenster/Y", "50"}}));
  keeper.KeepNow(ClockSettings{}, {aside, std::nullopt});
  ASSERT_EQ(store.Writes.size(), 2u);
  EXPECT_EQ(store.Writes[1], (std::vector<KeptText>{{"Fenster/X", "40"}}));
}

// Each view's place under its own keys, by the same rule: where the
// compact view opened by the clock's rules is not written, a move from
// there is; and a place left in the view not shown is kept too.
TEST_F(KeeperTest, EachViewsPlaceIsKeptUnderItsOwnKeys) {
  const WindowPlace opened{10, 20, 240, 126};
  ClockSettings compact;
  compact.CompactView = true;
  keeper.Opened(true, opened);
  keeper.KeepNow(compact, {kPlace, opened});
  ASSERT_EQ(store.Writes.size(), 1u);
  EXPECT_EQ(store.Writes[0], (std::vector<KeptText>{{"Uhr/Kompaktansicht", "true"}}));

  const WindowPlace moved{1600, 20, 300, 158};
  keeper.KeepNow(compact, {kPlace, moved});
  ASSERT_EQ(store.Writes.size(), 2u);
  EXPECT_EQ(store.Writes[1], (std::vector<KeptText>{{"Kompaktfenster/X", "1600"},
                                                    {"Kompaktfenster/Y", "20"},
                                                    {"Kompaktfenster/Breite", "300"},
                                                    {"Kompaktfenster/Hoehe", "158"}}));
  // Back in the normal view, moved: both places stand as left.
  const WindowPlace normal{30, 20, 940, 560};
  keeper.KeepNow(ClockSettings{}, {normal, moved});
  ASSERT_EQ(store.Writes.size(), 3u);
  EXPECT_EQ(store.Writes[2],
            (std::vector<KeptText>{{"Uhr/Kompaktansicht", "false"}, {"Fenster/X", "30"}}));
}

TEST_F(KeeperTest, AFailureIsSaidOnceAndNothingIsWrittenAfterIt) {
  store.WriteRefusal = "Die Einstellungen können nicht gespeichert werden";
  ClockSettings changed;
  changed.Mode = SecondDialMode::Sternzeit;
  keeper.KeepNow(changed, {kPlace, std::nullopt});
  EXPECT_EQ(said, std::vector<std::string>{"Die Einstellungen können nicht gespeichert werden"});
  changed.Mode = SecondDialMode::Ortszeit;
  keeper.KeepNow(changed, {kPlace, std::nullopt});
  keeper.Finish(changed, {kPlace, std::nullopt});
  EXPECT_EQ(said.size(), 1u);
  EXPECT_EQ(store.WritesTried, 1);
}

// A store the start found unreadable or read-only is not written at all.
TEST(KeeperAfterAStart, ThatForbidsWritingWritesNothing) {
  MemoryStore store;
  store.ReadOnly = "ist schreibgeschützt";
  SettingsKeeper keeper(store, StartKeeping(store), [](const std::string&) {});
  ClockSettings changed;
  changed.SecondDialShown = false;
  keeper.KeepNow(changed, {kPlace, std::nullopt});
  keeper.Finish(changed, {kPlace, std::nullopt});
  EXPECT_EQ(store.WritesTried, 0);
}

// When the program ends the state is kept at once, and no delay after.
TEST_F(KeeperTest, TheEndKeepsAtOnceAndAsksNoMore) {
  ClockSettings changed;
  changed.CounterClockwise = false;
  EXPECT_TRUE(keeper.Changed());
  keeper.Finish(changed, {kPlace, std::nullopt});
  ASSERT_EQ(store.Writes.size(), 1u);
  EXPECT_EQ(store.Writes[0], (std::vector<KeptText>{{"Uhr/MathematischeRichtung", "false"}}));
  EXPECT_FALSE(keeper.Changed());
}

}  // namespace
}  // namespace quivendel
