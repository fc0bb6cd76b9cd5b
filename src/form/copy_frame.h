// The physical size of the copied picture: the paint box's pixels at one
// figure of millimetres per pixel for both sides, the screen's, in whole
// hundredths of a millimetre (the unit of a metafile's frame).
#pragma once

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

// A screen whose size gives fewer pixels an inch than this, or more, tells
// a wrong size (a monitor that reports only its aspect ratio, or a
// projector's nominal one): it counts as one of kPixelsPerInch.
inline constexpr double kFewestScreenPixelsPerInch = 50;
inline constexpr double kMostScreenPixelsPerInch = 600;

// Millimetres a pixel of the screen covers, across and down alike: from
// the screen's width, or from its height where it tells no width; 25.4 /
// kPixelsPerInch where it tells neither or a size outside the range above.
long double MillimetresPerPixel(const ScreenSize& screen);

// A box of width x height logical pixels on the screen, each side in whole
// hundredths of a millimetre at the screen's millimetres per pixel, to
// nearest, ties to even: the size the copy's SVG, metafile and PNG all
// state.
PhysicalSize CopySizeOf(int width, int height, const ScreenSize& screen);

}  // namespace quivendel
