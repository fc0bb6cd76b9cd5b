/*
 * Turns change signals into delayed writes and skips those that would repeat the kept state.
 */
#include "window/qt/settings_keeper.h"

#include <utility>

namespace quivendel {

SettingsKeeper::SettingsKeeper(TForm1& form, SettingsStore& store, KeptState kept,
                               std::function<void(const std::string&)> say)
    : form_(form), store_(store), kept_(std::move(kept)), say_(std::move(say)) {
  delay_.setSingleShot(true);
  delay_.setInterval(kDelay);
  connect(&delay_, &QTimer::timeout, this, [this] { WriteNow(); });
  connect(&form_, &TForm1::SettingsChanged, this, [this] {
    // A running timer is not restarted: changes at 0 and 300 ms are both written at 500.
    if (!delay_.isActive()) delay_.start();
  });
}

void SettingsKeeper::WriteNow() {
  delay_.stop();
  const KeptState shown{Corrected(form_.Settings()), form_.Place()};
  if (shown == kept_) return;
  if (const std::optional<std::string> problem = store_.Write(shown)) say_(*problem);
  // Kept even after a failed write, so an unchanged state is not tried again.
  kept_ = shown;
}

}  // namespace quivendel
