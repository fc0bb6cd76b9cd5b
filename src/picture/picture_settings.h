// What a picture of the clock is drawn with: the numbers of the day's
// division and the longitude, as the window read them from its fields, what
// the second dial shows and the three items of "Einstellungen"; and what
// each mode of the second dial is called.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "time/day_division.h"
#include "time/second_dial.h"

namespace quivendel {

struct PictureSettings {
  std::int32_t Base = kMinBase;          // g: minutes an hour and seconds a minute
  std::int32_t DayHours = kMinDayHours;  // H: hours a day
  std::int32_t Longitude = 0;            // degrees east, for Sternzeit and Ortszeit
  SecondDialMode Mode = SecondDialMode::Weltzeit;
  bool SecondDialShown = false;   // "zweite Uhr"
  bool CounterClockwise = false;  // "mathematische Richtung"
  bool LabelsShown = false;       // "Zeitbezeichnungen"

  friend bool operator==(const PictureSettings&, const PictureSettings&) = default;
};

// The dials' direction: +1 counter-clockwise, -1 clockwise.
inline std::int32_t DirectionOf(bool counterClockwise) {
  return counterClockwise ? 1 : -1;
}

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

}  // namespace quivendel
