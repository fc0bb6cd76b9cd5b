// What the user sets and the picture reads: the texts of the three number
// fields, what the second dial shows, and the three items of "Einstellungen".
// The start values are the members' initialisers, and nowhere else.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "time/day_division.h"
#include "time/second_dial.h"

namespace quivendel {

struct ClockSettings {
  std::string Grundzahl = "100";   // g, as typed: minutes an hour and seconds a minute
  std::string Tagstunden = "100";  // H, as typed: hours a day
  std::string Laenge = "13";       // as typed: degrees east, for Sternzeit and Ortszeit
  SecondDialMode Mode = SecondDialMode::Weltzeit;
  bool SecondDialShown = true;   // "zweite Uhr"
  bool CounterClockwise = true;  // "mathematische Richtung"
  bool LabelsShown = true;       // "Zeitbezeichnungen"

  friend bool operator==(const ClockSettings&, const ClockSettings&) = default;
};

// The dials' direction: +1 counter-clockwise, -1 clockwise.
std::int32_t DirectionOf(const ClockSettings& settings);

// One number field: where its text is held, its caption and its range.
struct NumberFieldRule {
  std::string ClockSettings::*Text;
  std::string_view Caption;
  std::int32_t Min;
  std::int32_t Max;
};

// In the panel's order, left to right.
inline constexpr std::array<NumberFieldRule, 3> kNumberFields{{
    {&ClockSettings::Grundzahl, "Grundzahl", kMinBase, kMaxBase},
    {&ClockSettings::Tagstunden, "Stunden/Tag", kMinDayHours, kMaxDayHours},
    {&ClockSettings::Laenge, "geogr.Länge", kMinLongitude, kMaxLongitude},
}};

// What each mode of the second dial is called: the caption of its radio
// button, the label above the dial and the word quivendel-render takes.
struct SecondDialModeNames {
  SecondDialMode Mode;
  std::string_view Caption;
  std::string_view Label;
  std::string_view Word;
};

// In the order of the modes, which is also the order --help lists them in.
inline constexpr std::array<SecondDialModeNames, 3> kSecondDialModes{{
    {SecondDialMode::Weltzeit, "Weltzeit", "MWZ", "weltzeit"},
    {SecondDialMode::Sternzeit, "Sternzeit", "MSZ", "sternzeit"},
    {SecondDialMode::Ortszeit, "Ortszeit", "MOZ", "ortszeit"},
}};

const SecondDialModeNames& NamesOf(SecondDialMode mode);

// The mode whose command-line word this is.
std::optional<SecondDialMode> ModeOfWord(std::string_view word);

// The settings with all three texts as a picture that reads them corrects
// them: each a number in its range, in decimal.
ClockSettings Corrected(ClockSettings settings);

}  // namespace quivendel
