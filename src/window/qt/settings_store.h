// The settings file, in QSettings' native format for the organisation and
// application "Quivendel": ~/.config/Quivendel/Quivendel.conf on Linux.
// The form reads it once at start and writes whenever the window's keeper
// asks, each value through QSettings, which merges it into the file under
// its lock. A file that cannot be read, is not such a file or is a link
// that leads round in a circle is reported as unreadable; one larger than
// any settings file, or that QSettings' format cannot hold, as damaged. A
// copy set aside stands beside it as Quivendel.conf.unbrauchbar (then -2,
// -3, …).
#pragma once

#include <QString>
#include <optional>
#include <span>
#include <string>

#include "form/kept_store.h"

namespace quivendel {

class SettingsStore final : public KeptStore {
 public:
  // The user's file: under $XDG_CONFIG_HOME, or ~/.config.
  static QString UserFile();

  explicit SettingsStore(QString path);

  Naming Names() const override;
  Found Look() override;
  std::optional<std::string> SetAside() override;
  bool Clear() override;
  bool Remove(std::span<const std::string> keys) override;
  std::optional<std::string> Write(std::span<const KeptText> texts) override;

  const QString& Path() const { return path_; }

 private:
  QString path_;
};

}  // namespace quivendel
