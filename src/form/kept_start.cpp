/*
 * Settles the state the clock starts with, whether this run may write, and the message for the
 * user. StartKeeping looks at the store once, then leaves at the first obstacle: unreadable,
 * read-only, no copy or no replacement, each of which clears MayWrite. The store is changed only
 * after SetAside has made a copy, so the old content can still be found when a later step fails.
 */
#include "form/kept_start.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace quivendel {
namespace {

constexpr std::string_view kNotSaved = "; Änderungen werden in dieser Sitzung nicht gespeichert.";

// The start of the sentence: what could not be used, and what takes its
// place. None when everything could be used.
std::optional<std::string> WhatIsWrong(const KeptStore::Naming& names,
                                       const KeptStore::Found& found, const ReadBack& back) {
  // Damage comes first: StartKeeping then reads no texts, so `back` names no unusable value.
  if (found.Damage) return names.Subject + " " + *found.Damage + "; es gelten die Vorgaben";
  if (const std::optional<std::string> unusable = UnusableText(back, names.Within)) {
    return *unusable + "; dafür gelten die Vorgaben";
  }
  return std::nullopt;
}

std::string LeftAsItIs(const KeptStore::Naming& names, std::string_view why = {}) {
  return ", und " + names.Stays + " in dieser Sitzung unverändert" + std::string(why) + ".";
}

// The unusable values of a readable store replaced by what the clock uses
// instead: a setting's start value written, a part of the window's place
// taken away (without all four parts no place is used).
bool ReplaceUnusable(KeptStore& store, const ReadBack& back) {
  // One bad number drops its whole place from `used`, so just that key is removed; the other three
  // stay in the store but make no place on the next run.
  const std::vector<KeptText> used = KeptTexts(back.State);
  std::vector<KeptText> written;
  std::vector<std::string> removed;
  for (const UnusableValue& value : back.Unusable) {
    const auto text = std::find_if(used.begin(), used.end(),
                                   [&](const KeptText& each) { return each.Key == value.Key; });
    if (text != used.end()) {
      written.push_back(*text);
    } else {
      removed.push_back(value.Key);
    }
  }
  // Write returns a sentence when it fails, so a value here means failure, and nothing is removed
  // then.
  if (!written.empty() && store.Write(written)) return false;
  return removed.empty() || store.Remove(removed);
}

}  // namespace

std::string SetAsideName(const std::string& first, int number) {
  return number <= 1 ? first : first + "-" + std::to_string(number);
}

KeptStart StartKeeping(KeptStore& store) {
  const KeptStore::Naming names = store.Names();
  const KeptStore::Found found = store.Look();
  KeptStart start;
  if (found.Unreadable) {
    start.MayWrite = false;
    start.Problem =
        names.Subject + " " + *found.Unreadable + "; es gelten die Vorgaben" + LeftAsItIs(names);
    return start;
  }
  ReadBack back;
  if (!found.Damage) {
    back = ReadKeptTexts([&found](std::string_view key) -> std::optional<std::string> {
      const auto text = found.Texts.find(key);
      if (text == found.Texts.end()) return std::nullopt;
      return text->second;
    });
  }
  // Taken before the ways out below, so that a read-only store's usable values still count.
  start.State = back.State;
  const std::optional<std::string> wrong = WhatIsWrong(names, found, back);
  if (found.ReadOnly) {
    start.MayWrite = false;
    start.Problem = (wrong ? *wrong + ". " : std::string()) + names.Subject + " " +
                    *found.ReadOnly + std::string(kNotSaved);
    return start;
  }
  if (!wrong) return start;
  const std::optional<std::string> copy = store.SetAside();
  if (!copy) {
    start.MayWrite = false;
    start.Problem = *wrong + LeftAsItIs(names, ", weil keine Kopie davon angelegt werden kann");
    return start;
  }
  const bool replaced = found.Damage ? store.Clear() : ReplaceUnusable(store, back);
  if (!replaced) {
    start.MayWrite = false;
    start.Problem = *wrong + LeftAsItIs(names) + " Eine Kopie liegt in " + *copy + ".";
    return start;
  }
  // MayWrite is still true here: the message only tells where the old content went.
  start.Problem = *wrong + ". Der alte Inhalt ist in " + *copy + " aufbewahrt.";
  return start;
}

}  // namespace quivendel
