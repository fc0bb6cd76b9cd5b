// How wide and high a text's cell is in a canvas font, for a canvas that
// cannot measure text itself: a metafile recorded where no screen's fonts
// are at hand takes the widths the bitmap is drawn with.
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
};

}  // namespace quivendel
