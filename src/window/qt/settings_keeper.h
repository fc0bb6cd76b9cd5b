// Keeps the window's settings in the settings file: a short while after
// they change, so that a burst of changes is written once, and when the
// program ends. Nothing is written while the state is what the file holds.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <string>

#include "form/kept_settings.h"
#include "window/qt/form1.h"
#include "window/qt/settings_store.h"

namespace quivendel {

class SettingsKeeper final : public QObject {
  Q_OBJECT

 public:
  // How long after a change the file is written.
  static constexpr std::chrono::milliseconds kDelay{500};

  // `kept` is what the file holds now; `say` prints one German line.
  SettingsKeeper(TForm1& form, SettingsStore& store, KeptState kept,
                 std::function<void(const std::string&)> say);

  // Writes at once what the window shows, if it is not what was written.
  void WriteNow();

 private:
  TForm1& form_;
  SettingsStore& store_;
  KeptState kept_;
  std::function<void(const std::string&)> say_;
  QTimer delay_;
};

}  // namespace quivendel
