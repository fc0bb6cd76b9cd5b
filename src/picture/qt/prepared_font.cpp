#include "picture/qt/prepared_font.h"

#include <QString>
#include <algorithm>
#include <string>
#include <vector>

namespace quivendel {
namespace {

// A picture uses two fonts; this bounds the cache for callers that use more.
constexpr std::size_t kMaxPreparedFonts = 16;

struct Entry {
  std::string Name;
  int Size = 0;
  bool Bold = false;
  std::shared_ptr<const PreparedFont> Prepared;
};

std::shared_ptr<const PreparedFont> Build(const TFont& font) {
  QFont qfont(QString::fromUtf8(font.Name.data(), static_cast<qsizetype>(font.Name.size())));
  // Pixels, not points: the picture's logical resolution, whatever the device.
  qfont.setPixelSize(std::max(1, FontPixelHeight(font.Size)));
  qfont.setBold(font.Bold);
  return std::make_shared<const PreparedFont>(PreparedFont{qfont, QFontMetrics(qfont)});
}

}  // namespace

std::shared_ptr<const PreparedFont> PrepareFont(const TFont& font) {
  static std::vector<Entry> cache;
  const auto same = [&font](const Entry& e) {
    return e.Size == font.Size && e.Bold == font.Bold && e.Name == font.Name;
  };
  if (const auto it = std::find_if(cache.begin(), cache.end(), same); it != cache.end()) {
    return it->Prepared;
  }
  if (cache.size() == kMaxPreparedFonts) cache.erase(cache.begin());
  cache.push_back({font.Name, font.Size, font.Bold, Build(font)});
  return cache.back().Prepared;
}

}  // namespace quivendel
