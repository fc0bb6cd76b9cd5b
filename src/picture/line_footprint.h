// Where a line of the canvas can put pixels, worked out from its ends
// without drawing it: for the changed hands of a running picture.
#pragma once

#include "picture/banded_boxes.h"
#include "picture/canvas.h"

namespace quivendel {

// The device pixels a line from pixel `from` to pixel `to` in a pen `width`
// pixels wide can touch at the device pixel ratio, whether or not its end
// pixel is left out, and every pixel within `reach` device pixels of them:
// in each band of rows it crosses, the columns its band of pixels takes
// there. Added to the boxes.
void AddLineFootprint(TPoint from, TPoint to, int width, double ratio, double reach,
                      BandedBoxes& boxes);

}  // namespace quivendel
