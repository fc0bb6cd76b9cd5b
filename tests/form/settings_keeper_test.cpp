// The keeper both windows keep their settings with, over a store that only
// records: one delay for a burst of changes, the settings as a picture
// corrects them, nothing written while the store holds them, the place
// kept where the window gives none, and what the store says said once.
#include "form/settings_keeper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quivendel {
namespace {

class RecordingStore final : public KeptStore {
 public:
  std::vector<KeptState> Written;
  std::optional<std::string> Refusal;  // what a write says, when it says anything

  Reading Read() override { return {}; }
  std::optional<std::string> Write(const KeptState& state) override {
    Written.push_back(state);
    return std::exchange(Refusal, std::nullopt);
  }
};

const WindowPlace kPlace{10, 20, 940, 560};

struct KeeperTest : testing::Test {
  RecordingStore store;
  std::vector<std::string> said;
  SettingsKeeper keeper{store, KeptState{ClockSettings{}, kPlace},
                        [this](const std::string& line) { said.push_back(line); }};
};

TEST_F(KeeperTest, ABurstOfChangesAsksForOneDelay) {
  EXPECT_TRUE(keeper.Changed());
  EXPECT_FALSE(keeper.Changed());
  EXPECT_FALSE(keeper.Changed());
  keeper.KeepNow(ClockSettings{}, kPlace);
  EXPECT_TRUE(keeper.Changed()) << "after the delay a new one";
}

TEST_F(KeeperTest, WritesTheCorrectedSettingsOnlyWhenTheStoreHoldsOthers) {
  keeper.KeepNow(ClockSettings{}, kPlace);
  EXPECT_TRUE(store.Written.empty()) << "the store holds them";

  ClockSettings typed;
  typed.Grundzahl = "250";
  typed.Laenge = "abc";
  keeper.KeepNow(typed, kPlace);
  ASSERT_EQ(store.Written.size(), 1u);
  EXPECT_EQ(store.Written[0].Settings.Grundzahl, "200");
  EXPECT_EQ(store.Written[0].Settings.Laenge, "0");
  EXPECT_EQ(store.Written[0].Place, kPlace);

  // "200" is what was written for "250".
  ClockSettings corrected = typed;
  corrected.Grundzahl = "200";
  keeper.KeepNow(corrected, kPlace);
  EXPECT_EQ(store.Written.size(), 1u);
}

// Minimised or maximised, the window gives no place: the one kept last stays.
TEST_F(KeeperTest, WithoutAPlaceTheLastKeptOneStays) {
  ClockSettings changed;
  changed.LabelsShown = false;
  keeper.KeepNow(changed, std::nullopt);
  ASSERT_EQ(store.Written.size(), 1u);
  EXPECT_EQ(store.Written[0].Place, kPlace);

  const WindowPlace moved{50, 60, 472, 560};
  keeper.KeepNow(changed, moved);
  keeper.KeepNow(changed, std::nullopt);
  ASSERT_EQ(store.Written.size(), 2u);
  EXPECT_EQ(store.Written[1].Place, moved);
}

TEST_F(KeeperTest, WhatTheStoreSaysIsSaid) {
  store.Refusal = "Die Einstellungen können nicht gespeichert werden";
  ClockSettings changed;
  changed.Mode = SecondDialMode::Sternzeit;
  keeper.KeepNow(changed, kPlace);
  EXPECT_EQ(said, std::vector<std::string>{"Die Einstellungen können nicht gespeichert werden"});
  changed.Mode = SecondDialMode::Ortszeit;
  keeper.KeepNow(changed, kPlace);
  EXPECT_EQ(said.size(), 1u);
}

// When the program ends the state is kept at once, and no delay after.
TEST_F(KeeperTest, TheEndKeepsAtOnceAndAsksNoMore) {
  ClockSettings changed;
  changed.CounterClockwise = false;
  EXPECT_TRUE(keeper.Changed());
  keeper.Finish(changed, kPlace);
  ASSERT_EQ(store.Written.size(), 1u);
  EXPECT_FALSE(store.Written[0].Settings.CounterClockwise);
  EXPECT_FALSE(keeper.Changed());
}

}  // namespace
}  // namespace quivendel
