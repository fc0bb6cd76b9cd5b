// The design's sizes on a screen of any density. They are logical pixels,
// 96 to the inch; a screen of more dots per inch shows a logical pixel as
// `ratio` device pixels, its dots per inch / 96 (1.5 at 144, 2 at 192).
// A window whose toolkit places its controls in device pixels scales each
// box of the design by these rules, as a toolkit that scales by itself
// does: every edge to the nearest device pixel, halves away from zero (as
// Windows' MulDiv rounds), each edge on its own, so that boxes that meet in
// the design meet on the screen and none overlap that did not.
#pragma once

#include "form/placement.h"

namespace quivendel {

// The density the design is drawn for.
inline constexpr int kDesignDotsPerInch = 96;

// Device pixels a logical pixel takes at the dots per inch.
double RatioOfDotsPerInch(int dotsPerInch);

// A logical coordinate or length in device pixels, to nearest.
int ToDevicePixels(int logical, double ratio);

// A box's edges each in device pixels, to nearest.
Box ToDevicePixels(const Box& logical, double ratio);

// The logical pixels a side of so many device pixels holds whole: a
// layout fitted to them fits the device pixels.
int WholeLogicalPixels(int device, double ratio);

// The fewest logical pixels whose device pixels, to nearest, cover so many
// device pixels: a picture of that size leaves none of them empty.
int CoveringLogicalPixels(int device, double ratio);

}  // namespace quivendel
