#include "form/settings_keeper.h"

#include <utility>
#include <vector>

namespace quivendel {

SettingsKeeper::SettingsKeeper(KeptStore& store, const KeptStart& start, Say say)
    : store_(store), kept_(start.State), say_(std::move(say)), mayWrite_(start.MayWrite) {}

void SettingsKeeper::Opened(const WindowPlace& place) {
  opened_ = place;
}

bool SettingsKeeper::Changed() {
  if (delaying_ || finished_) return false;
  delaying_ = true;
  return true;
}

void SettingsKeeper::KeepNow(const ClockSettings& shown, const std::optional<WindowPlace>& place) {
  delaying_ = false;
  if (!mayWrite_) return;
  const bool moved = place && place != opened_;
  const KeptState state{Corrected(shown), moved ? place : kept_.Place};
  const std::vector<KeptText> changed = ChangedTexts(kept_, state);
  if (changed.empty()) return;
  if (const std::optional<std::string> problem = store_.Write(changed)) {
    say_(*problem);
    mayWrite_ = false;
    return;
  }
  kept_ = state;
  if (moved) opened_.reset();
}

void SettingsKeeper::Finish(const ClockSettings& shown, const std::optional<WindowPlace>& place) {
  KeepNow(shown, place);
  finished_ = true;
}

}  // namespace quivendel
