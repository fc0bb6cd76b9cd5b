#include "picture/qt/prepared_font.h"

#include <algorithm>
#include <set>
#include <string>

#include "picture/clock_picture.h"

namespace quivendel {
namespace {

// A picture uses two fonts; this bounds the cache for callers that use more.
constexpr std::size_t kMaxPreparedFonts = 16;

QFont MakeQFont(const TFont& font) {
  QFont qfont(QString::fromUtf8(font.Name.data(), static_cast<qsizetype>(font.Name.size())));
  // Pixels, not points: the picture's logical resolution, whatever the device.
  qfont.setPixelSize(std::max(1, FontPixelHeight(font.Size)));
  qfont.setBold(font.Bold);
  // Characters stand side by side at their advances, as the cell is measured.
  qfont.setKerning(false);
  // Grey antialiasing on every device: subpixel glyphs, which Qt draws on
  // opaque bitmaps only, would make a window's premultiplied layers and a
  // file's opaque bitmap of one picture differ.
  qfont.setStyleStrategy(QFont::NoSubpixelAntialias);
  return qfont;
}

struct Entry {
  std::string Name;
  int Size = 0;
  bool Bold = false;
  std::shared_ptr<const PreparedFont> Prepared;
};

}  // namespace

PreparedFont::PreparedFont(const TFont& font)
    : font_(MakeQFont(font)),
      metrics_(font_),
      raw_(QRawFont::fromFont(font_)),
      ascent_(metrics_.ascent()),
      height_(metrics_.height()) {
  // Each early return leaves glyphsReady_ false, so HasGlyphs refuses even an empty text and Width
  // measures through metrics_.
  if (!raw_.isValid()) return;
  std::array<QChar, kCount> chars;
  for (std::size_t i = 0; i < kCount; ++i) chars[i] = QLatin1Char(static_cast<char>(kFirst + i));
  int count = static_cast<int>(kCount);
  if (!raw_.glyphIndexesForChars(chars.data(), count, glyphs_.data(), &count)) return;
  std::array<QPointF, kCount> advances;
  if (!raw_.advancesForGlyphIndexes(glyphs_.data(), advances.data(), count)) return;
  for (std::size_t i = 0; i < kCount; ++i) advances_[i] = advances[i].x();
  glyphsReady_ = true;
}

bool PreparedFont::HasGlyphs(std::string_view text) const {
  if (!glyphsReady_) return false;
  // Bytes of multi-byte UTF-8 characters fail this range whether char is signed (below the space)
  // or unsigned (above the tilde).
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= kFirst && c <= kLast; });
}

int PreparedFont::Width(std::string_view text) const {
  if (!HasGlyphs(text)) {
    return metrics_.horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
  // Fractions are summed and rounded once: three advances of 6.4 give 19, where rounding each
  // would give 18.
  qreal width = 0;
  for (const char c : text) width += advances_[static_cast<std::size_t>(c - kFirst)];
  return qRound(width);
}

void PreparedFont::LayOut(std::string_view text, std::vector<quint32>& glyphs,
                          std::vector<QPointF>& positions) const {
  glyphs.clear();
  positions.clear();
  qreal x = 0;
  for (const char c : text) {
    // Stays inside the tables only for a text HasGlyphs accepts: 'A' is 65 - 32 = 33.
    const auto i = static_cast<std::size_t>(c - kFirst);
    glyphs.push_back(glyphs_[i]);
    positions.emplace_back(x, 0);
    x += advances_[i];
  }
}

std::shared_ptr<const PreparedFont> PrepareFont(const TFont& font) {
  static std::vector<Entry> cache;
  const auto same = [&font](const Entry& e) {
    return e.Size == font.Size && e.Bold == font.Bold && e.Name == font.Name;
  };
  if (const auto it = std::find_if(cache.begin(), cache.end(), same); it != cache.end()) {
    return it->Prepared;
  }
  // The entry added first goes, however recently it was used; callers holding its shared_ptr keep
  // their font.
  if (cache.size() == kMaxPreparedFonts) cache.erase(cache.begin());
  cache.push_back({font.Name, font.Size, font.Bold, std::make_shared<const PreparedFont>(font)});
  return cache.back().Prepared;
}

bool DrawsPictureTexts() {
  TFont font;
  font.Name = kPictureFontName;
  font.Size = 18;
  font.Bold = true;
  const QRawFont& raw = PrepareFont(font)->Raw();
  if (!raw.isValid()) return false;
  // Qt's stand-in without fonts "supports" every character, with one box
  // glyph for all of them: each of these characters needs a glyph of its own.
  const QList<quint32> glyphs = raw.glyphIndexesForString(QStringLiteral("0123456789:MEZSWO"));
  const std::set<quint32> distinct(glyphs.begin(), glyphs.end());
  return distinct.size() == static_cast<std::size_t>(glyphs.size()) && !distinct.contains(0);
}

}  // namespace quivendel
