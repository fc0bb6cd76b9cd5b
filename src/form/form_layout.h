// The window's design: sizes, positions, fonts and colours of the form and
// its controls, in logical pixels at 96 pixels per inch, its menu with the
// command of each item, and the names its components carry. No toolkit's
// types: every window of the clock is built from these.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "form/clock_settings.h"
#include "form/placement.h"
#include "picture/canvas.h"
#include "picture/clock_picture.h"
#include "time/second_dial.h"

namespace quivendel {

// The window's title, and the application's name.
inline constexpr const char* kCaption = "Quivendel";

// The paint box fills the client area above the panel.
inline constexpr int kPaintBoxWidth = kDesignWidth;
inline constexpr int kPaintBoxHeight = kDesignHeight;
// "zweite Uhr" sets the paint box to one of these widths.
inline constexpr int kTwoDialsWidth = kDesignWidth;
inline constexpr int kOneDialWidth = 472;

inline constexpr int kPanelHeight = 41;
inline constexpr TColor kPanelColor{240, 240, 240};  // 15790320
inline constexpr const char* kPanelFontName = "Verdana";
inline constexpr int kPanelFontPixels = 13;

inline constexpr TColor kFormColor{255, 255, 255};
inline constexpr const char* kFormFontName = "MS Sans Serif";
inline constexpr int kFormFontPixels = 11;

// Inside the panel: left, top, width, height. A field's box takes in its
// spin arrows, which stand at its right end, 16 pixels wide.
inline constexpr int kUpDownWidth = 16;

// A number field with its caption to its left.
struct FieldDesign {
  const char* LabelName;
  Box LabelBox;
  const char* FieldName;
  Box FieldBox;
};

// In the order of kNumberFields.
inline constexpr std::array<FieldDesign, kNumberFields.size()> kFieldDesigns{{
    {"Label1", {16, 12, 64, 16}, "se_grundzahl", {96, 8, 57 + kUpDownWidth, 24}},
    {"Label2", {184, 12, 86, 16}, "se_tagstunden", {280, 8, 57 + kUpDownWidth, 24}},
    {"Label3", {512, 12, 81, 16}, "se_laenge", {600, 8, 49 + kUpDownWidth, 24}},
}};

// The smallest client area the window may be given, the paint box above
// the panel. Its width holds what a single dial needs of the panel,
// "Grundzahl" and "Stunden/Tag" with their spin arrows, and the panel's
// left margin again on their right: 16 + 353 = 369. Its paint box is at
// least 240 high, in which both texts of a dial stand whole (the division
// reading starts 100 pixels above the centre, the civil time ends some 112
// below it); the panel below it is as high as its rows are at that width
// (LeastClientHeight, panel_layout.h). Both are less than the one-dial
// window's, so that "zweite Uhr" off still gives its 472.
inline constexpr int kLeastClientWidth =
    kFieldDesigns[1].FieldBox.X + kFieldDesigns[1].FieldBox.Width + kFieldDesigns[0].LabelBox.X;
inline constexpr int kLeastPaintBoxHeight = 240;
static_assert(kLeastClientWidth == 369);
static_assert(kLeastClientWidth <= kOneDialWidth && kLeastPaintBoxHeight <= kPaintBoxHeight);

// A radio button choosing one of the second dial's modes.
struct RadioButtonDesign {
  SecondDialMode Mode;
  const char* Name;
  quivendel::Box Box;
};

// Left to right, which is also their tab order.
inline constexpr std::array<RadioButtonDesign, kSecondDialModes.size()> kRadioButtonDesigns{{
    {SecondDialMode::Ortszeit, "RadioButton3", {680, 12, 73, 17}},
    {SecondDialMode::Weltzeit, "RadioButton1", {760, 12, 81, 17}},
    {SecondDialMode::Sternzeit, "RadioButton2", {840, 12, 89, 17}},
}};

// The menu's commands; the form carries out each.
enum class MenuCommand {
  Kopieren,
  Ende,
  ZweiteUhr,
  MathematischeRichtung,
  Zeitbezeichnungen,
  Ueber,
  Kompaktansicht,
  ImmerImVordergrund
};
inline constexpr std::size_t kMenuCommands = 8;

// The key an item answers to besides its menu: the toolkit's standard key
// for copying (Strg+C) and for ending a program (Strg+Q), and Strg+K for
// the compact view, which no field takes for itself.
enum class ItemShortcut { None, Copy, Quit, Compact };

// An entry of a menu: a command's item, or a separator (no caption, no
// command). "&" in a caption marks the letter of its mnemonic.
struct MenuItemDesign {
  const char* Name;  // the component's name
  const char* Caption = nullptr;
  std::optional<MenuCommand> Command = std::nullopt;
  // The setting an item's check mark shows; none for an item without one.
  bool ClockSettings::*Checked = nullptr;
  ItemShortcut Shortcut = ItemShortcut::None;
};

struct MenuDesign {
  const char* Name;
  const char* Caption;
  std::span<const MenuItemDesign> Items;
};

inline constexpr MenuItemDesign kDateiItems[] = {
    {"Kopieren1", "&Kopieren", MenuCommand::Kopieren, nullptr, ItemShortcut::Copy},
    {"N1"},
    {"Ende1", "&Ende", MenuCommand::Ende, nullptr, ItemShortcut::Quit},
};
inline constexpr MenuItemDesign kEinstellungenItems[] = {
    {"zweiteUhr1", "&zweite Uhr", MenuCommand::ZweiteUhr, &ClockSettings::SecondDialShown},
    {"mathematischeRichtung1", "&mathematische Richtung", MenuCommand::MathematischeRichtung,
     &ClockSettings::CounterClockwise},
    {"Zeitbezeichnungen1", "Zeit&bezeichnungen", MenuCommand::Zeitbezeichnungen,
     &ClockSettings::LabelsShown},
    {"N2"},
    {"Kompaktansicht1", "Kompakt&ansicht", MenuCommand::Kompaktansicht, &ClockSettings::CompactView,
     ItemShortcut::Compact},
    {"ImmerImVordergrund1", "&Immer im Vordergrund", MenuCommand::ImmerImVordergrund,
     &ClockSettings::StaysOnTop},
};

inline constexpr MenuItemDesign kHilfeItems[] = {
    {"Ueber1", "&Über Quivendel …", MenuCommand::Ueber},
};

// The menu bar, left to right.
inline constexpr std::array<MenuDesign, 3> kMenus{{
    {"Datei1", "&Datei", kDateiItems},
    {"Einstellungen1", "E&instellungen", kEinstellungenItems},
    {"Hilfe1", "&Hilfe", kHilfeItems},
}};

// What an item's check mark shows for the settings; at start, for the
// settings' own start values.
inline bool CheckedFor(const MenuItemDesign& item, const ClockSettings& settings = {}) {
  return item.Checked != nullptr && settings.*item.Checked;
}

// What the platform says when the clipboard does not take the picture.
inline constexpr const char* kClipboardError = "Zwischenablage kann nicht geöffnet werden";

}  // namespace quivendel
