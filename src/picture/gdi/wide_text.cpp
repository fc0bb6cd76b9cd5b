/*
 * Turns UTF-8 into UTF-16 units together with each character's byte offset, then derives the
 * units' advances from a width function. UnitAdvances walks both lists in step, so it needs the
 * result of ToWideText for the same text.
 */
#include "picture/gdi/wide_text.h"

#include "picture/utf8_text.h"

namespace quivendel {
namespace {

constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;

void AppendUtf16(char32_t code, std::u16string& units) {
  if (code < kFirstSupplementary) {
    units.push_back(static_cast<char16_t>(code));
    return;
  }
  const char32_t offset = code - kFirstSupplementary;
  // U+1F600 has the offset 0xF600, which splits into 0x3D and 0x200 and gives the pair D83D DE00.
  units.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
  units.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
}

}  // namespace

WideText ToWideText(std::string_view utf8) {
  WideText wide;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const Utf8Character decoded = DecodeUtf8Front(utf8.substr(at));
    wide.CharacterStarts.push_back(at);
    AppendUtf16(decoded.CodePoint, wide.Units);
    at += decoded.Length;
  }
  wide.CharacterStarts.push_back(utf8.size());
  return wide;
}

std::vector<int> UnitAdvances(std::string_view utf8, const WideText& wide,
                              const std::function<int(std::string_view)>& width) {
  std::vector<int> advances;
  advances.reserve(wide.Units.size());
  int before = 0;
  for (std::size_t c = 0; c + 1 < wide.CharacterStarts.size(); ++c) {
    // Prefixes are measured, not single characters, so the differences add up to the whole width:
    // prefix widths of 7 and 12 give advances of 7 and 5.
    const int after = width(utf8.substr(0, wide.CharacterStarts[c + 1]));
    advances.push_back(after - before);
    // A character outside the basic plane takes two units.
    const char16_t unit = wide.Units[advances.size() - 1];
    if (unit >= kFirstSurrogate && unit <= kLastSurrogate) advances.push_back(0);
    before = after;
  }
  return advances;
}

}  // namespace quivendel
