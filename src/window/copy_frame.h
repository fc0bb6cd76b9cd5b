// The physical size of the copied picture: the paint box's pixels at the
// screen's millimetres per pixel, in whole hundredths of a millimetre.
#pragma once

#include <cstdint>
#include <optional>

namespace quivendel {

struct ScreenExtent {
  int Pixels = 0;          // the screen's width or height in pixels
  double Millimetres = 0;  // the same side's physical length
};

// round(pixels × (millimetres × 100) / screen pixels), ties to even; none
// when the screen does not tell its size.
std::optional<std::int64_t> HundredthsOfMm(int pixels, ScreenExtent screen);

// The frame of a screen that does not tell its size: 96 pixels an inch.
std::int64_t HundredthsOfMmAt96PerInch(int pixels);

}  // namespace quivendel
