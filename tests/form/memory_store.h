// A store in memory for the form's tests: it holds texts under keys, as the
// settings file and the registry do, merges each write into what it holds
// (so that two keepers over one store behave as two running clocks over one
// file), records its copies set aside, and fails where a test asks it to.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "form/kept_store.h"

namespace quivendel {

class MemoryStore final : public KeptStore {
 public:
  using Texts = std::map<std::string, std::string, std::less<>>;

  Texts Held;  // what the store holds
  std::optional<std::string> Damage;
  std::optional<std::string> Unreadable;
  std::optional<std::string> ReadOnly;
  std::vector<Texts> Copies;                  // what each copy set aside holds, in order
  std::vector<std::vector<KeptText>> Writes;  // each write's texts
  int WritesTried = 0;                        // also those refused
  bool CopyFails = false;
  bool ClearFails = false;
  std::optional<std::string> WriteRefusal;  // what every write says

  Naming Names() const override {
    return {"Der Speicher „m“", "Im Speicher „m“", "der Speicher bleibt"};
  }

  Found Look() override {
    Found found;
    found.Damage = Damage;
    found.Unreadable = Unreadable;
    found.ReadOnly = ReadOnly;
    if (!Damage && !Unreadable) found.Texts = Held;
    return found;
  }

  std::optional<std::string> SetAside() override {
    if (CopyFails) return std::nullopt;
    Copies.push_back(Held);
    return "„" + SetAsideName("m.unbrauchbar", static_cast<int>(Copies.size())) + "“";
  }

  bool Clear() override {
    if (ClearFails) return false;
    Held.clear();
    Damage.reset();
    return true;
  }

  bool Remove(std::span<const std::string> keys) override {
    for (const std::string& key : keys) Held.erase(key);
    return true;
  }

  std::optional<std::string> Write(std::span<const KeptText> texts) override {
    ++WritesTried;
    if (WriteRefusal) return WriteRefusal;
    Writes.emplace_back(texts.begin(), texts.end());
    for (const KeptText& text : texts) Held[text.Key] = text.Text;
    return std::nullopt;
  }
};

}  // namespace quivendel
