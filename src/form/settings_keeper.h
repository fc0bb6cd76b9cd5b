// Keeps the window's settings and place in its store: a short while after
// they change, so that a burst of changes is written once, and when the
// program ends. What is written is the settings as a picture corrects them;
// nothing is written while the state is what the store holds, and what the
// store says goes to the user.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "form/clock_settings.h"
#include "form/kept_store.h"
#include "form/placement.h"

namespace quivendel {

class SettingsKeeper {
 public:
  // How long after the first of a burst of changes the state is kept.
  static constexpr std::chrono::milliseconds kDelay{500};

  using Say = std::function<void(const std::string& line)>;

  // `kept` is what the store holds now; the store outlives the keeper.
  SettingsKeeper(KeptStore& store, KeptState kept, Say say);

  // A setting or the window's place may have changed: true when the shell
  // is to start its one-shot delay of kDelay now, at whose end it calls
  // KeepNow; false while a delay runs, and once the program ends.
  bool Changed();

  // The settings as the controls show them and the window's place (none:
  // the place kept before stays) kept at once.
  void KeepNow(const ClockSettings& shown, const std::optional<WindowPlace>& place);

  // The program ends: kept now, and nothing asked after.
  void Finish(const ClockSettings& shown, const std::optional<WindowPlace>& place);

 private:
  KeptStore& store_;
  KeptState kept_;
  Say say_;
  bool delaying_ = false;
  bool finished_ = false;
};

}  // namespace quivendel
