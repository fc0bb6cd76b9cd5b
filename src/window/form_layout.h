// The window's design: sizes, positions, fonts and colours of the form and
// its controls, in logical pixels at 96 pixels per inch.
#pragma once

#include <QColor>
#include <QRect>

#include "picture/clock_picture.h"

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
inline constexpr QRect kLabel1Box{16, 12, 64, 16};
inline constexpr QRect kGrundzahlBox{96, 8, 57 + kUpDownWidth, 24};
inline constexpr QRect kLabel2Box{184, 12, 86, 16};
inline constexpr QRect kTagstundenBox{280, 8, 57 + kUpDownWidth, 24};
inline constexpr QRect kLabel3Box{512, 12, 81, 16};
inline constexpr QRect kLaengeBox{600, 8, 49 + kUpDownWidth, 24};
inline constexpr QRect kOrtszeitBox{680, 12, 73, 17};
inline constexpr QRect kWeltzeitBox{760, 12, 81, 17};
inline constexpr QRect kSternzeitBox{840, 12, 89, 17};

}  // namespace quivendel
