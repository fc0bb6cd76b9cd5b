// The window's design: sizes, positions, fonts and colours of the form and
// its controls, in logical pixels at 96 pixels per inch, and the names its
// components carry.
#pragma once

#include <QColor>
#include <QRect>
#include <array>

#include "picture/clock_picture.h"
#include "picture/clock_settings.h"
#include "time/second_dial.h"

namespace quivendel {

// The paint box fills the client area above the panel.
inline constexpr int kPaintBoxWidth = kDesignWidth;
inline constexpr int kPaintBoxHeight = kDesignHeight;
// "zweite Uhr" sets the paint box to one of these widths.
inline constexpr int kTwoDialsWidth = kDesignWidth;
inline constexpr int kOneDialWidth = 472;

inline constexpr int kPanelHeight = 41;
inline const QColor kPanelColor{240, 240, 240};  // 15790320
inline constexpr const char* kPanelFontName = "Verdana";
inline constexpr int kPanelFontPixels = 13;

inline const QColor kFormColor{255, 255, 255};
inline constexpr const char* kFormFontName = "MS Sans Serif";
inline constexpr int kFormFontPixels = 11;

// Inside the panel: left, top, width, height. A field's box takes in its
// spin arrows, which stand at its right end, 16 pixels wide.
inline constexpr int kUpDownWidth = 16;

// A number field with its caption to its left.
struct FieldDesign {
  const char* LabelName;
  QRect LabelBox;
  const char* FieldName;
  QRect FieldBox;
};

// In the order of kNumberFields.
inline constexpr std::array<FieldDesign, kNumberFields.size()> kFieldDesigns{{
    {"Label1", {16, 12, 64, 16}, "se_grundzahl", {96, 8, 57 + kUpDownWidth, 24}},
    {"Label2", {184, 12, 86, 16}, "se_tagstunden", {280, 8, 57 + kUpDownWidth, 24}},
    {"Label3", {512, 12, 81, 16}, "se_laenge", {600, 8, 49 + kUpDownWidth, 24}},
}};

// A radio button choosing one of the second dial's modes.
struct RadioButtonDesign {
  SecondDialMode Mode;
  const char* Name;
  QRect Box;
};

// Left to right, which is also their tab order.
inline constexpr std::array<RadioButtonDesign, kSecondDialModes.size()> kRadioButtonDesigns{{
    {SecondDialMode::Ortszeit, "RadioButton3", {680, 12, 73, 17}},
    {SecondDialMode::Weltzeit, "RadioButton1", {760, 12, 81, 17}},
    {SecondDialMode::Sternzeit, "RadioButton2", {840, 12, 89, 17}},
}};

}  // namespace quivendel
