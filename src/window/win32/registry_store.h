// The settings kept between runs in the user's part of the registry, under
// HKEY_CURRENT_USER\Software\Quivendel: each key of the kept texts
// ("Uhr/Grundzahl") a text value ("Grundzahl") in a key of its group
// ("Software\Quivendel\Uhr"), written one value at a time. A value that is
// no text (a number, say, as a registry tool or an older version might
// write), or longer than any kept text, is given to the form as a word in
// brackets, which does not pass. A copy set aside is the groups copied
// under Software\Quivendel\Unbrauchbar (then Unbrauchbar-2, -3, …).
// Windows only.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "form/kept_store.h"

namespace quivendel {

class RegistryStore final : public KeptStore {
 public:
  // The key under HKEY_CURRENT_USER that holds the groups.
  static constexpr const wchar_t* kKey = L"Software\\Quivendel";
  // The first copy's key beside the groups.
  static constexpr const char* kSetAside = "Unbrauchbar";

  Naming Names() const override;
  Found Look() override;
  std::optional<std::string> SetAside() override;
  bool Clear() override;
  bool Remove(std::span<const std::string> keys) override;
  std::optional<std::string> Write(std::span<const KeptText> texts) override;
};

}  // namespace quivendel
