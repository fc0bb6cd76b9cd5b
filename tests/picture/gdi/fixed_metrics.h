// The recording canvas's text metrics for a GDI canvas, so that a metafile
// and a recording of the same picture put every text at the same place.
#pragma once

#include <string_view>

#include "picture/text_metrics.h"
#include "recording_canvas.h"

namespace quivendel {

class RecordingCanvasMetrics final : public TextMetrics {
 public:
  int Width(const TFont&, std::string_view text) const override {
    return RecordingCanvas::kCharWidth * static_cast<int>(text.size());
  }
  int Height(const TFont& font, std::string_view) const override {
    return FontPixelHeight(font.Size);
  }
};

}  // namespace quivendel
