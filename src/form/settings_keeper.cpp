#include "form/settings_keeper.h"

#include <utility>

namespace quivendel {

SettingsKeeper::SettingsKeeper(KeptStore& store, KeptState kept, Say say)
    : store_(store), kept_(std::move(kept)), say_(std::move(say)) {}

bool SettingsKeeper::Changed() {
  if (delaying_ || finished_) return false;
  delaying_ = true;
  return true;
}

void SettingsKeeper::KeepNow(const ClockSettings& shown, const std::optional<WindowPlace>& place) {
  delaying_ = false;
  const KeptState state{Corrected(shown), place ? place : kept_.Place};
  if (state == kept_) return;
  if (const std::optional<std::string> problem = store_.Write(state)) say_(*problem);
  kept_ = state;
}

void SettingsKeeper::Finish(const ClockSettings& shown, const std::optional<WindowPlace>& place) {
  KeepNow(shown, place);
  finished_ = true;
}

}  // namespace quivendel
