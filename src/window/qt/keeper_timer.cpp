/*
 * Turns the form's signals into calls on the keeper, with a single-shot timer between a change and
 * its keeping.
 */
#include "window/qt/keeper_timer.h"

namespace quivendel {

KeeperTimer::KeeperTimer(TForm1& form, SettingsKeeper& keeper) : form_(form), keeper_(keeper) {
  delay_.setSingleShot(true);
  delay_.setInterval(SettingsKeeper::kDelay);
  connect(&delay_, &QTimer::timeout, this, [this] { KeepNow(); });
  connect(&form_, &TForm1::SettingsChanged, this, [this] {
    // Starting a running timer begins the delay anew, so changes in quick succession are kept
    // together.
    if (keeper_.Changed()) delay_.start();
  });
  connect(&form_, &TForm1::Opened, this,
          [this] { keeper_.Opened(form_.Settings().CompactView, form_.Place()); });
}

void KeeperTimer::Finish() {
  delay_.stop();
  keeper_.Finish(form_.Settings(), form_.Places());
}

void KeeperTimer::KeepNow() {
  keeper_.KeepNow(form_.Settings(), form_.Places());
}

}  // namespace quivendel
