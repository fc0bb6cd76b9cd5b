// Where a line of the canvas can put pixels, worked out from its ends
// without drawing it: for the changed hands of a running picture.
#pragma once

#include "picture/banded_boxes.h"
#include "picture/canvas.h"

namespace quivendel {

// The device pixels that a line from pixel `from` to pixel `before`, and one
// from `from` to `after`, in a pen `width` pixels wide can touch at the
// device pixel ratio, whether or not their end pixels are left out, and every
// pixel within `reach` device pixels of them: in each band of rows, the
// columns their band of pixels takes there. The bands' height is chosen from
// the lines' slope to make the fewest pixels plus `boxCost` pixels for each
// box: a steep line in tall bands, a flat one in short ones; the two lines'
// boxes of a band are one where that adds few pixels. Added to the boxes.
void AddHandFootprint(TPoint from, TPoint before, TPoint after, int width, double ratio,
                      double reach, double boxCost, BandedBoxes& boxes);

}  // namespace quivendel
