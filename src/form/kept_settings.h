// What the clock keeps from one run to the next, and how it is written as
// keys and texts: the settings value and the window's place in each of its
// views. Reading back
// checks every text as typed input is checked, and takes the start value
// for whatever is missing or does not pass.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/clock_settings.h"
#include "form/placement.h"

namespace quivendel {

struct KeptState {
  ClockSettings Settings;
  ViewPlaces Places;  // none for a view whose place was never kept
  friend bool operator==(const KeptState&, const KeptState&) = default;
};

struct KeptText {
  std::string Key;  // "Uhr/Grundzahl"
  std::string Text;
  friend bool operator==(const KeptText&, const KeptText&) = default;
};

// The keys and texts that keep the state, in the order they are written;
// the field texts as a picture corrects them, so that they read back.
std::vector<KeptText> KeptTexts(const KeptState& state);

// Every key a state is kept under, in that order.
std::vector<std::string> KeptKeys();

// The texts of `after` that `before` does not hold as they are: only these
// are written, so that another running clock's changes to the others stay.
std::vector<KeptText> ChangedTexts(const KeptState& before, const KeptState& after);

// A key's text that did not pass.
struct UnusableValue {
  std::string Key;
  std::string Text;
  friend bool operator==(const UnusableValue&, const UnusableValue&) = default;
};

struct ReadBack {
  KeptState State;
  std::vector<UnusableValue> Unusable;  // in the order of the keys
};

// The state from the texts stored under the keys (none: the key is not
// there). A field's text passes when ReadClamped leaves it as it is, the
// mode when it is one of --mode's words, the items when they are true or
// false, a view's place when all four of its numbers are whole and within
// X11's range.
ReadBack ReadKeptTexts(const std::function<std::optional<std::string>(std::string_view)>& textOf);

// The German words that name the values that did not pass and where they
// are ("In der Einstellungsdatei „…“ ist unbrauchbar: Uhr/Grundzahl „250“"),
// for the start of a sentence; none when every value passed.
std::optional<std::string> UnusableText(const ReadBack& back, std::string_view where);

}  // namespace quivendel
