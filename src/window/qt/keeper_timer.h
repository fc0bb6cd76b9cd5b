// The keeper's delay on Qt: the window's changes start it, and at its end,
// or when the program ends, the keeper keeps what the window shows; where
// the window opened the keeper is told.
#pragma once

#include <QObject>
#include <QTimer>

#include "form/settings_keeper.h"
#include "window/qt/form1.h"

namespace quivendel {

class KeeperTimer final : public QObject {
  Q_OBJECT

 public:
  // The window and the keeper outlive the timer.
  KeeperTimer(TForm1& form, SettingsKeeper& keeper);

  // The program ends: what the window shows is kept at once.
  void Finish();

 private:
  void KeepNow();

  TForm1& form_;
  SettingsKeeper& keeper_;
  QTimer delay_;
};

}  // namespace quivendel
