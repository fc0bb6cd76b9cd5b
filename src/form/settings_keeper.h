// Keeps the window's settings and its place in each view in its store: a short while after
// they change, so that a burst of changes is written once, and when the
// program ends. What is written is the settings as a picture corrects them,
// and of those only the values that differ from what this window found or
// wrote last: two clocks running side by side keep each other's changes,
// the last change of one value winning. The place the window opened at by
// the clock's own rules, in either view, is no change of the user's and is
// not written. A failed write is said once, and nothing is written after
// it.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "form/clock_settings.h"
#include "form/kept_start.h"
#include "form/kept_store.h"
#include "form/placement.h"

namespace quivendel {

class SettingsKeeper {
 public:
  // How long after the first of a burst of changes the state is kept.
  static constexpr std::chrono::milliseconds kDelay{500};

  using Say = std::function<void(const std::string& line)>;

  // `start` is what StartKeeping found in the store; the store outlives
  // the keeper.
  SettingsKeeper(KeptStore& store, const KeptStart& start, Say say);

  // The window stands where it opened in the view (compact or normal): that
  // place is written only once the window is moved or resized from it.
  void Opened(bool compact, const WindowPlace& place);

  // A setting or the window's place may have changed: true when the shell
  // is to start its one-shot delay of kDelay now, at whose end it calls
  // KeepNow; false while a delay runs, and once the program ends.
  bool Changed();

  // The settings as the controls show them and the window's places (none
  // for a view: the place kept before stays) kept at once.
  void KeepNow(const ClockSettings& shown, const ViewPlaces& places);

  // The program ends: kept now, and nothing asked after.
  void Finish(const ClockSettings& shown, const ViewPlaces& places);

 private:
  KeptStore& store_;
  KeptState kept_;  // what the store holds as far as this window knows
  ViewPlaces opened_;
  Say say_;
  bool mayWrite_;
  bool delaying_ = false;
  bool finished_ = false;
};

}  // namespace quivendel
