/*
 * Turns the clock's state into keyed texts and back, driven both ways by the same key tables, so
 * that a change to a table changes writing and reading together. KeptTexts corrects and clamps the
 * state as it writes; ReadKeptTexts asks a callback for each key's text and refuses one it would
 * have to correct. Refused texts are gathered in ReadBack for UnusableText to word. KeptKeys and
 * ChangedTexts take their results from KeptTexts, so its order is theirs too.
 */
#include "form/kept_settings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "form/read_clamped.h"

namespace quivendel {
namespace {

// Under the group of the settings, in kNumberFields' order.
constexpr std::array<std::string_view, kNumberFields.size()> kFieldKeys{
    "Uhr/Grundzahl", "Uhr/StundenTag", "Uhr/Laenge"};
constexpr std::string_view kModeKey = "Uhr/Anzeige";

struct ItemKey {
  bool ClockSettings::*Checked;
  std::string_view Key;
};
constexpr ItemKey kItemKeys[] = {
    {&ClockSettings::SecondDialShown, "Uhr/ZweiteUhr"},
    {&ClockSettings::CounterClockwise, "Uhr/MathematischeRichtung"},
    {&ClockSettings::LabelsShown, "Uhr/Zeitbezeichnungen"},
    {&ClockSettings::CompactView, "Uhr/Kompaktansicht"},
    {&ClockSettings::StaysOnTop, "Uhr/ImmerImVordergrund"},
};

constexpr std::string_view kTrue = "true";
constexpr std::string_view kFalse = "false";

// The place's numbers, under the group of each view's place: X11 keeps
// positions and sizes in 16 bits.
struct PlaceKey {
  int WindowPlace::*Number;
  std::string_view Key;
  std::int32_t Min;
  std::int32_t Max;
};
// Positions may be negative, sizes start at 1; the same limits clamp on writing and refuse on
// reading.
constexpr PlaceKey kPlaceKeys[] = {
    {&WindowPlace::X, "X", -32768, 32767},
    {&WindowPlace::Y, "Y", -32768, 32767},
    {&WindowPlace::Width, "Breite", 1, 32767},
    {&WindowPlace::Height, "Hoehe", 1, 32767},
};
constexpr std::string_view kPlaceGroups[] = {"Fenster", "Kompaktfenster"};  // normal, compact

// Returns a reference, so that ReadKeptTexts can store a place through it; the index follows
// kPlaceGroups, where 1 is the compact view.
std::optional<WindowPlace>& PlaceOfGroup(ViewPlaces& places, std::size_t group) {
  return places.Of(group == 1);
}

std::string PlaceKeyOf(std::size_t group, const PlaceKey& number) {
  return std::string(kPlaceGroups[group]) + "/" + std::string(number.Key);
}

// The number the text stands for when it is just that number's decimal
// text within the range, as a corrected field holds it.
std::optional<std::int32_t> NumberOf(const std::string& text, std::int32_t min, std::int32_t max) {
  // ReadClamped works on a copy, and a copy that comes back different means the text is refused,
  // not used in its corrected form.
  std::string corrected = text;
  const std::int32_t number = ReadClamped(corrected, min, max);
  if (corrected != text) return std::nullopt;
  return number;
}

// Holds the callback by reference only, so the callback must outlive the reader.
class Reader {
 public:
  explicit Reader(const std::function<std::optional<std::string>(std::string_view)>& textOf)
      : textOf_(textOf) {}

  // The text of a key that is there; reported when `passes` refuses it.
  template <typename Check>
  void Read(std::string_view key, Check passes) {
    // A key that is not there is neither checked nor reported; only a text that is there and
    // refused goes into Unusable.
    const std::optional<std::string> text = textOf_(key);
    if (text && !passes(*text)) {
      result_.Unusable.push_back({std::string(key), *text});
    }
  }

  ReadBack& Result() { return result_; }

 private:
  const std::function<std::optional<std::string>(std::string_view)>& textOf_;
  ReadBack result_;
};

void ReadSettings(Reader& reader, ClockSettings& settings) {
  for (std::size_t i = 0; i < kNumberFields.size(); ++i) {
    const NumberFieldRule& field = kNumberFields[i];
    reader.Read(kFieldKeys[i], [&](const std::string& text) {
      // A refused text returns before the assignment, so the setting keeps its start value.
      if (!NumberOf(text, field.Min, field.Max)) return false;
      settings.*field.Text = text;
      return true;
    });
  }
  reader.Read(kModeKey, [&](const std::string& text) {
    const std::optional<SecondDialMode> mode = ModeOfWord(text);
    if (mode) settings.Mode = *mode;
    return mode.has_value();
  });
  for (const ItemKey& item : kItemKeys) {
    reader.Read(item.Key, [&](const std::string& text) {
      if (text != kTrue && text != kFalse) return false;
      settings.*item.Checked = text == kTrue;
      return true;
    });
  }
}

// All four numbers, or no place.
std::optional<WindowPlace> ReadPlace(Reader& reader, std::size_t group) {
  WindowPlace place;
  int found = 0;
  for (const PlaceKey& number : kPlaceKeys) {
    reader.Read(PlaceKeyOf(group, number), [&](const std::string& text) {
      const std::optional<std::int32_t> value = NumberOf(text, number.Min, number.Max);
      if (value) {
        place.*number.Number = *value;
        ++found;
      }
      return value.has_value();
    });
  }
  // With three good numbers and a width of "0", found is 3: the whole place is dropped, yet only
  // the width is reported.
  if (found != std::ssize(kPlaceKeys)) return std::nullopt;
  return place;
}

}  // namespace

std::vector<KeptText> KeptTexts(const KeptState& state) {
  const ClockSettings settings = Corrected(state.Settings);
  std::vector<KeptText> texts;
  for (std::size_t i = 0; i < kNumberFields.size(); ++i) {
    texts.push_back({std::string(kFieldKeys[i]), settings.*kNumberFields[i].Text});
  }
  texts.push_back({std::string(kModeKey), std::string(NamesOf(settings.Mode).Word)});
  for (const ItemKey& item : kItemKeys) {
    texts.push_back({std::string(item.Key), std::string(settings.*item.Checked ? kTrue : kFalse)});
  }
  // PlaceOfGroup needs places it may change, hence a copy of the const state's.
  ViewPlaces places = state.Places;
  for (std::size_t group = 0; group < std::size(kPlaceGroups); ++group) {
    const std::optional<WindowPlace>& place = PlaceOfGroup(places, group);
    if (!place) continue;
    for (const PlaceKey& number : kPlaceKeys) {
      // A width of 0 is written as "1" and an X of 40000 as "32767", which ReadPlace accepts
      // again.
      const int value = std::clamp((*place).*number.Number, number.Min, number.Max);
      texts.push_back({PlaceKeyOf(group, number), std::to_string(value)});
    }
  }
  return texts;
}

ReadBack ReadKeptTexts(const std::function<std::optional<std::string>(std::string_view)>& textOf) {
  Reader reader(textOf);
  ReadBack& result = reader.Result();
  ReadSettings(reader, result.State.Settings);
  for (std::size_t group = 0; group < std::size(kPlaceGroups); ++group) {
    PlaceOfGroup(result.State.Places, group) = ReadPlace(reader, group);
  }
  // `result` refers to the reader's member, so without the move the return would copy it.
  return std::move(result);
}

std::vector<std::string> KeptKeys() {
  KeptState every;
  // KeptTexts skips a view without a place, so both get one here, or their eight keys would be
  // left out.
  every.Places = {WindowPlace{}, WindowPlace{}};
  std::vector<std::string> keys;
  for (KeptText& kept : KeptTexts(every)) keys.push_back(std::move(kept.Key));
  return keys;
}

std::vector<KeptText> ChangedTexts(const KeptState& before, const KeptState& after) {
  const std::vector<KeptText> held = KeptTexts(before);
  std::vector<KeptText> changed;
  for (KeptText& text : KeptTexts(after)) {
    // Key and text are compared together. A place that `after` no longer has yields no entry, so
    // its old values are not reported as changed.
    if (std::find(held.begin(), held.end(), text) == held.end()) changed.push_back(std::move(text));
  }
  return changed;
}

std::optional<std::string> UnusableText(const ReadBack& back, std::string_view where) {
  if (back.Unusable.empty()) return std::nullopt;
  std::string list;
  for (const UnusableValue& each : back.Unusable) {
    list += (list.empty() ? "" : ", ") + each.Key + " „" + each.Text + "“";
  }
  const char* verb = back.Unusable.size() == 1 ? " ist unbrauchbar: " : " sind unbrauchbar: ";
  return std::string(where) + verb + list;
}

}  // namespace quivendel
