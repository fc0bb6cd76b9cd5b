// The physical size of the copied picture: the paint box's pixels at the
// screen's millimetres per pixel, in whole hundredths of a millimetre.
#pragma once

#include <cstdint>
#include <optional>

#include "picture/physical_size.h"

namespace quivendel {

struct ScreenExtent {
  int Pixels = 0;          // the screen's width or height in pixels
  double Millimetres = 0;  // the same side's physical length
};

// A screen's two sides as the platform tells them; a side it does not know
// is zero.
struct ScreenSize {
  ScreenExtent Width;
  ScreenExtent Height;
};

// round(pixels × (millimetres × 100) / screen pixels), ties to even; none
// when the screen does not tell its size.
std::optional<std::int64_t> HundredthsOnScreen(int pixels, ScreenExtent screen);

// A box of width x height logical pixels on the screen, each side in whole
// hundredths of a millimetre at the screen's millimetres per pixel, or at
// the pictures' resolution where the screen does not tell that side's size:
// the size the copy's SVG, metafile and PNG all state.
PhysicalSize CopySizeOf(int width, int height, const ScreenSize& screen);

}  // namespace quivendel
