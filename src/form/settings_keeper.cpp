/*
 * Writes only the texts that differ from those last kept. Changed returns true when a delay
 * begins, then false until KeepNow ends it; after Finish no delay begins. A failed write is
 * reported and stops all later ones.
 */
#include "form/settings_keeper.h"

#include <array>
#include <utility>
#include <vector>

namespace quivendel {

SettingsKeeper::SettingsKeeper(KeptStore& store, const KeptStart& start, Say say)
    : store_(store), kept_(start.State), say_(std::move(say)), mayWrite_(start.MayWrite) {}

void SettingsKeeper::Opened(bool compact, const WindowPlace& place) {
  opened_.Of(compact) = place;
}

bool SettingsKeeper::Changed() {
  if (delaying_ || finished_) return false;
  delaying_ = true;
  return true;
}

void SettingsKeeper::KeepNow(const ClockSettings& shown, const ViewPlaces& places) {
  delaying_ = false;
  if (!mayWrite_) return;
  KeptState state{Corrected(shown), kept_.Places};
  std::array<bool, 2> moved{};
  for (const bool compact : {false, true}) {
    const std::optional<WindowPlace>& place = places.Of(compact);
    // A window still where it opened leaves its view's kept place alone, even if the two differ.
    moved[compact] = place && place != opened_.Of(compact);
    if (moved[compact]) state.Places.Of(compact) = place;
  }
  const std::vector<KeptText> changed = ChangedTexts(kept_, state);
  if (changed.empty()) return;
  if (const std::optional<std::string> problem = store_.Write(changed)) {
    say_(*problem);
    mayWrite_ = false;
    return;
  }
  kept_ = state;
  // With the opening place forgotten, moving back to it later counts as a move too.
  for (const bool compact : {false, true}) {
    if (moved[compact]) opened_.Of(compact).reset();
  }
}

void SettingsKeeper::Finish(const ClockSettings& shown, const ViewPlaces& places) {
  KeepNow(shown, places);
  finished_ = true;
}

}  // namespace quivendel
