// The recording canvas's text metrics for canvases that cannot measure
// (a metafile, an SVG document), so that their pictures and a recording of
// the same picture put every text at the same place.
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
  // A baseline four fifths down the cell.
  int Ascent(const TFont& font) const override { return FontPixelHeight(font.Size) * 4 / 5; }
};

}  // namespace quivendel
