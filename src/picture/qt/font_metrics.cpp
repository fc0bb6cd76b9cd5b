/*
 * Each measurement is answered by the font that PrepareFont gives for the TFont; the height
 * ignores the text, even an empty one.
 */
#include "picture/qt/font_metrics.h"

#include "picture/qt/prepared_font.h"

namespace quivendel {

int PreparedFontMetrics::Width(const TFont& font, std::string_view text) const {
  return PrepareFont(font)->Width(text);
}

int PreparedFontMetrics::Height(const TFont& font, std::string_view) const {
  return PrepareFont(font)->Height();
}

int PreparedFontMetrics::Ascent(const TFont& font) const {
  return PrepareFont(font)->Ascent();
}

}  // namespace quivendel
