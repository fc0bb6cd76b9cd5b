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

#include "form/kept_store.h"

namespace quivendel {

class RegistryStore final : public KeptStore {
 public:
  // The key under HKEY_CURRENT_USER that holds the groups.
  static constexpr const wchar_t* kKey = L"Software\\Quivendel";

  Reading Read() override;
  std::optional<std::string> Write(const KeptState& state) override;

 private:
  bool mayWrite_ = true;
};

}  // namespace quivendel
