// The picture as an enhanced metafile: the vector picture that "Kopieren"
// offers and quivendel-render writes, recorded through the GDI canvas.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "picture/canvas.h"
#include "picture/physical_size.h"
#include "picture/text_metrics.h"

namespace quivendel {

// Records a picture of width x height pixels into a metafile whose frame is
// the physical size in whole hundredths of a millimetre, (0, 0,
// HundredthsOfMm(size.Width), HundredthsOfMm(size.Height)): the pixels are
// mapped onto the frame
// whatever the reference device's resolution, so that the records keep the
// picture's own coordinates. Draws the white rectangle (-1, -1, width + 2,
// height + 2) first, then sets the brush clear, then runs paint(canvas).
// Texts are measured with metrics (none: by the GDI, Windows only). Returns
// the metafile's bytes; empty when the sizes are not positive or too large
// for a metafile, or when the GDI fails.
std::string RecordEnhancedMetafile(int width, int height, PhysicalSize size,
                                   const TextMetrics* metrics,
                                   const std::function<void(TCanvas&)>& paint);

}  // namespace quivendel
