// Where the kept state lives from one run to the next: the settings file on
// Linux, the registry on Windows. A store tells what it holds, keeps a copy
// of it aside, takes values away and writes texts under keys; what the clock
// does with that (what is used, what is set aside, what is written) is the
// form's, in kept_start.h and settings_keeper.h.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "form/kept_settings.h"

namespace quivendel {

class KeptStore {
 public:
  // What a store holds, as it was found.
  struct Found {
    // The text under each of the kept keys that is there (KeptKeys); a
    // value that holds no text at all is given as a word in brackets,
    // "(kein Text)", which no key takes.
    std::map<std::string, std::string, std::less<>> Texts;
    // Why none of it can be used, as the store's subject goes on ("ist
    // beschädigt (Zeile 3 ist keine Einstellung)"): the texts are then
    // none, and what is there may be set aside whole.
    std::optional<std::string> Damage;
    // Why it cannot be read at all ("kann nicht gelesen werden (Zugriff
    // verweigert)"): nothing is read, set aside or written then.
    std::optional<std::string> Unreadable;
    // Why nothing may be written to it ("ist schreibgeschützt").
    std::optional<std::string> ReadOnly;
  };

  // How the user is told of the store, in German.
  struct Naming {
    std::string Subject;  // "Die Einstellungsdatei „…“"
    std::string Within;   // "In der Einstellungsdatei „…“"
    std::string Stays;    // "die Datei bleibt"
  };

  virtual ~KeptStore() = default;

  virtual Naming Names() const = 0;

  virtual Found Look() = 0;

  // Copies what the store holds, exactly as it is, to a place of its own
  // beside it that holds no earlier copy (SetAsideName); where that is, for
  // the user ("„…/Quivendel.conf.unbrauchbar“"), or none when no copy
  // could be made.
  virtual std::optional<std::string> SetAside() = 0;

  // Takes away all that the store holds; false when it cannot.
  virtual bool Clear() = 0;

  // Takes away the values under these keys, and no others; false when it
  // cannot.
  virtual bool Remove(std::span<const std::string> keys) = 0;

  // Writes each text under its key, one value at a time through the
  // store's own locking, so that what another running clock wrote under
  // other keys stays. A German sentence when they cannot be written.
  virtual std::optional<std::string> Write(std::span<const KeptText> texts) = 0;
};

// The name of the number-th copy set aside from `first`: `first` itself,
// then "first-2", "first-3" and on.
std::string SetAsideName(const std::string& first, int number);

// How many copies may stand beside a store; then no more are made.
inline constexpr int kMostSetAside = 999;

}  // namespace quivendel
