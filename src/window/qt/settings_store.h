// The settings file, in QSettings' native format for the organisation and
// application "Quivendel": ~/.config/Quivendel/Quivendel.conf on Linux.
// It is read once at start and written whenever the window's keeper asks.
// A file that cannot be read, is larger than any settings file, is not
// such a file or holds a value that does not pass is left exactly as it is
// for the rest of the run: the program starts with the start values for
// what it could not use, and says so in one German line.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "form/kept_store.h"

namespace quivendel {

class SettingsStore final : public KeptStore {
 public:
  // The user's file: under $XDG_CONFIG_HOME, or ~/.config.
  static QString UserFile();

  explicit SettingsStore(QString path);

  Reading Read() override;
  std::optional<std::string> Write(const KeptState& state) override;

  const QString& Path() const { return path_; }

 private:
  std::optional<std::string> Refuse(const std::string& why);

  QString path_;
  bool mayWrite_ = true;
};

}  // namespace quivendel
