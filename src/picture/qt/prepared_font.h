// A canvas font made ready for drawing: the QFont at the picture's logical
// resolution, its metrics and the glyphs and advances of the printable ASCII
// characters, built once per distinct font and kept for the process, so
// that no picture goes to the font database or shapes its texts.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "picture/canvas.h"

namespace quivendel {

class PreparedFont {
 public:
  explicit PreparedFont(const TFont& font);

  const QFont& Font() const { return font_; }
  const QRawFont& Raw() const { return raw_; }
  int Ascent() const { return ascent_; }
  int Height() const { return height_; }

  // The width of the text's cell (UTF-8): its characters' advances side by
  // side, without kerning, as the text is drawn.
  int Width(std::string_view text) const;

  // Whether every character of the text has a prepared glyph.
  bool HasGlyphs(std::string_view text) const;
  // The glyphs of such a text and their positions from its baseline origin.
  void LayOut(std::string_view text, std::vector<quint32>& glyphs,
              std::vector<QPointF>& positions) const;

 private:
  static constexpr char kFirst = ' ';
  static constexpr char kLast = '~';
  static constexpr std::size_t kCount = kLast - kFirst + 1;

  QFont font_;
  QFontMetrics metrics_;
  QRawFont raw_;
  int ascent_ = 0;
  int height_ = 0;
  bool glyphsReady_ = false;
  std::array<quint32, kCount> glyphs_{};
  std::array<qreal, kCount> advances_{};
};

// The prepared font for a canvas font's name, size and weight (its colour
// is the pen's business).
std::shared_ptr<const PreparedFont> PrepareFont(const TFont& font);

// Whether the system has a font that draws the picture's texts: the
// picture's font, or the one that stands in for it, has a glyph of its own
// for each digit, the colon and the labels' capitals. Without any font
// (fontconfig that knows none) Qt draws every character as the same box.
bool DrawsPictureTexts();

// What a user is told when it does not, in German.
inline constexpr const char* kNoPictureFontText =
    "Keine Schrift für die Texte der Uhr gefunden (fontconfig kennt keine); Ziffern und "
    "Bezeichnungen erscheinen als Kästchen";

}  // namespace quivendel
