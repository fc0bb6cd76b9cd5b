// The settings kept between runs in the user's part of the registry, under
// HKEY_CURRENT_USER\Software\Quivendel: each key of the kept texts
// ("Uhr/Grundzahl") a text value ("Grundzahl") in a key of its group
// ("Software\Quivendel\Uhr"). Read once at start, through the same checks
// as the Linux settings file; written whenever the window asks. Values that
// do not pass are left as they are for the rest of the run: the clock
// starts with the start values for them and says so in one German line.
// Windows only.
#pragma once

#include <optional>
#include <string>

#include "form/kept_settings.h"

namespace quivendel {

class RegistryStore {
 public:
  // The key under HKEY_CURRENT_USER that holds the groups.
  static constexpr const wchar_t* kKey = L"Software\\Quivendel";

  struct Reading {
    KeptState State;
    std::optional<std::string> Problem;  // what the user must know, in German
  };

  // The kept state, or the start values for what the registry cannot give.
  Reading Read();

  // Writes the state. A German line the first time it cannot be written,
  // none again after that, and none when all is well.
  std::optional<std::string> Write(const KeptState& state);

 private:
  bool mayWrite_ = true;
};

}  // namespace quivendel
