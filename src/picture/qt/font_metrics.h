// The widths and heights of texts as the bitmap draws them, for canvases
// that cannot measure text themselves (the metafile recorded on Linux, the
// SVG document).
#pragma once

#include <string_view>

#include "picture/text_metrics.h"

namespace quivendel {

class PreparedFontMetrics final : public TextMetrics {
 public:
  int Width(const TFont& font, std::string_view text) const override;
  int Height(const TFont& font, std::string_view text) const override;
  int Ascent(const TFont& font) const override;
};

}  // namespace quivendel
