/*
 * Converts text between UTF-8 and UTF-16 and works out an advance for each UTF-16 unit. Each
 * conversion loop decodes the code point at the front of what is left, appends it in the other
 * encoding and moves on by the length the decoder reported. ToWideText also notes where the
 * characters begin, and UnitAdvances relies on those offsets, so its two text arguments must be
 * the same text.
 */
#include "picture/gdi/wide_text.h"

#include "picture/utf8_text.h"

namespace quivendel {
namespace {

constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;

bool IsSurrogate(char32_t unit) {
  return unit >= kFirstSurrogate && unit <= kLastSurrogate;
}

bool IsHighSurrogate(char32_t unit) {
  return unit >= kFirstSurrogate && unit < kFirstLowSurrogate;
}

void AppendUtf16(char32_t code, std::u16string& units) {
  if (code < kFirstSupplementary) {
    units.push_back(static_cast<char16_t>(code));
    return;
  }
  // Less 0x10000, the code fits in 20 bits, ten for each unit: U+1F600 leaves 0xF600, split into
  // 0x3D and 0x200, so the units are D83D DE00.
  const char32_t offset = code - kFirstSupplementary;
  units.push_back(static_cast<char16_t>(kFirstSurrogate + (offset >> 10)));
  units.push_back(static_cast<char16_t>(kFirstLowSurrogate + (offset & 0x3FF)));
}

void AppendUtf8(char32_t code, std::string& bytes) {
  const auto byte = [&bytes](char32_t value) { bytes.push_back(static_cast<char>(value)); };
  if (code < 0x80) {
    byte(code);
  } else if (code < 0x800) {
    // The shift binds tighter than the or: U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
    byte(0xC0 | code >> 6);
    byte(0x80 | (code & 0x3F));
  } else if (code < kFirstSupplementary) {
    byte(0xE0 | code >> 12);
    byte(0x80 | (code >> 6 & 0x3F));
    byte(0x80 | (code & 0x3F));
  } else {
    byte(0xF0 | code >> 18);
    byte(0x80 | (code >> 12 & 0x3F));
    byte(0x80 | (code >> 6 & 0x3F));
    byte(0x80 | (code & 0x3F));
  }
}

// The code point at the front of UTF-16 units that are not empty, and how
// many units it took.
std::pair<char32_t, std::size_t> DecodeUtf16Front(std::u16string_view units) {
  const char32_t first = units[0];
  if (!IsSurrogate(first)) return {first, 1};
  if (IsHighSurrogate(first) && units.size() > 1 && IsSurrogate(units[1]) &&
      !IsHighSurrogate(units[1])) {
    const char32_t low = units[1];
    return {kFirstSupplementary + ((first - kFirstSurrogate) << 10) + (low - kFirstLowSurrogate),
            2};
  }
  // Takes one unit only, so that what follows is decoded for itself: D800 0041 becomes U+FFFD and
  // then A.
  return {kReplacementCharacter, 1};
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
  // The closing entry gives the last character an end too; an empty text has just the entry 0.
  wide.CharacterStarts.push_back(utf8.size());
  return wide;
}

// A U+FFFD that the text holds itself is UTF-8; one that stands for bytes
// that start no character is not.
std::optional<std::u16string> StrictUtf16Of(std::string_view utf8) {
  std::u16string units;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const Utf8Character decoded = DecodeUtf8Front(utf8.substr(at));
    // The length tells the two apart, since U+FFFD written in UTF-8 takes three bytes.
    if (decoded.CodePoint == kReplacementCharacter && decoded.Length == 1) return std::nullopt;
    AppendUtf16(decoded.CodePoint, units);
    at += decoded.Length;
  }
  return units;
}

std::string Utf8Of(std::u16string_view utf16) {
  std::string bytes;
  while (!utf16.empty()) {
    const auto [code, length] = DecodeUtf16Front(utf16);
    AppendUtf8(code, bytes);
    utf16.remove_prefix(length);
  }
  return bytes;
}

std::vector<int> UnitAdvances(std::string_view utf8, const WideText& wide,
                              const std::function<int(std::string_view)>& width) {
  std::vector<int> advances;
  advances.reserve(wide.Units.size());
  int before = 0;
  for (std::size_t c = 0; c + 1 < wide.CharacterStarts.size(); ++c) {
    // Measures the whole prefix, not the lone character, so the differences add up exactly: prefix
    // widths 7 and 12 give advances 7 and 5.
    const int after = width(utf8.substr(0, wide.CharacterStarts[c + 1]));
    advances.push_back(after - before);
    // A character outside the basic plane takes two units.
    if (IsSurrogate(wide.Units[advances.size() - 1])) advances.push_back(0);
    before = after;
  }
  return advances;
}

}  // namespace quivendel
