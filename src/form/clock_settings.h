// What the user sets: the texts of the three number fields as typed, what
// the second dial shows, and the items of "Einstellungen": three that the
// picture reads, two that only the window's view reads. The start values
// are the members' initialisers, and nowhere else. A picture is drawn with
// the numbers the fields' texts are read as.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "picture/picture_settings.h"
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
  bool CompactView = false;      // "Kompaktansicht": only the picture, scaled as a whole
  bool StaysOnTop = false;       // "Immer im Vordergrund"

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

// The numbers a picture of the settings is drawn with, each text read as
// ReadClamped reads it and corrected where the picture reads it:
// Grundzahl and Stunden/Tag always, geogr.Länge only when the second dial
// is shown with Sternzeit or Ortszeit (elsewhere its text stays as typed).
PictureSettings ReadPictureSettings(ClockSettings& settings);

// The settings with all three texts as a picture that reads them corrects
// them: each a number in its range, in decimal.
ClockSettings Corrected(ClockSettings settings);

}  // namespace quivendel
