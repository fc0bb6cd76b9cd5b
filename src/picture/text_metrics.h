// How wide and high a text's cell is in a canvas font, and where in the cell
// its baseline lies, for a canvas that cannot measure text itself: a metafile
// recorded where no screen's fonts are at hand takes the widths the bitmap is
// drawn with, and an SVG document places each text by its baseline.
#pragma once

#include <string_view>

#include "picture/canvas.h"

namespace quivendel {

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // The cell of the text (UTF-8) in the font's name, size and weight.
  virtual int Width(const TFont& font, std::string_view text) const = 0;
  virtual int Height(const TFont& font, std::string_view text) const = 0;
  // The distance from the top of the font's cells to their baseline.
  virtual int Ascent(const TFont& font) const = 0;
};

}  // namespace quivendel
