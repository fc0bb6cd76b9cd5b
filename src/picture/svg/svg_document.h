// The picture as an SVG document: the vector picture that "Kopieren" offers
// and quivendel-render writes, on every system the same.
#pragma once

#include <functional>
#include <string>

#include "picture/canvas.h"
#include "picture/physical_size.h"
#include "picture/text_metrics.h"

namespace quivendel {

// An SVG 1.1 document with viewBox "0 0 width height" and the physical
// size given; the white rectangle (-1, -1, width + 2, height + 2) first,
// then brush clear, then paint(canvas); everything clipped to the view box
// (the background's outline lies just outside it, and some programs do not
// clip), every font followed by "DejaVu Sans" and sans-serif. Texts are
// measured with metrics. Empty when a side is not positive.
std::string RecordSvgDocument(int width, int height, PhysicalSize size, const TextMetrics& metrics,
                              const std::function<void(TCanvas&)>& paint);

}  // namespace quivendel
