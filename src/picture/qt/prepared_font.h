// A canvas font made ready for drawing: the QFont at the picture's logical
// resolution and its metrics, built once per distinct font and kept for the
// process, so no picture goes to the font database.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <memory>

#include "picture/canvas.h"

namespace quivendel {

struct PreparedFont {
  QFont Font;
  QFontMetrics Metrics;
};

// The prepared font for a canvas font's name, size and weight (its colour
// is the pen's business).
std::shared_ptr<const PreparedFont> PrepareFont(const TFont& font);

}  // namespace quivendel
