#include "picture/gdi/wide_text.h"

namespace quivendel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;

// One character decoded from the front of the text, and its length in bytes.
struct Decoded {
  char32_t CodePoint;
  std::size_t Length;
};

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The sequence length a lead byte announces, its payload bits and the
// smallest code point that needs that length; length 0 for no lead byte.
struct Lead {
  std::size_t Length;
  char32_t Bits;
  char32_t Minimum;
};

Lead LeadOf(unsigned char byte) {
  if (byte < 0x80) return {1, byte, 0};
  if ((byte & 0xE0) == 0xC0) return {2, byte & 0x1Fu, 0x80};
  if ((byte & 0xF0) == 0xE0) return {3, byte & 0x0Fu, 0x800};
  if ((byte & 0xF8) == 0xF0) return {4, byte & 0x07u, kFirstSupplementary};
  return {0, 0, 0};
}

Decoded DecodeFront(std::string_view text) {
  const Lead lead = LeadOf(static_cast<unsigned char>(text[0]));
  if (lead.Length == 0 || lead.Length > text.size()) return {kReplacement, 1};
  char32_t code = lead.Bits;
  for (std::size_t i = 1; i < lead.Length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!IsContinuation(byte)) return {kReplacement, 1};
    code = code << 6 | (byte & 0x3Fu);
  }
  const bool surrogate = code >= kFirstSurrogate && code <= kLastSurrogate;
  if (code < lead.Minimum || code > kLastCodePoint || surrogate) return {kReplacement, 1};
  return {code, lead.Length};
}

void AppendUtf16(char32_t code, std::u16string& units) {
  if (code < kFirstSupplementary) {
    units.push_back(static_cast<char16_t>(code));
    return;
  }
  const char32_t offset = code - kFirstSupplementary;
  units.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
  units.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
}

}  // namespace

WideText ToWideText(std::string_view utf8) {
  WideText wide;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const Decoded decoded = DecodeFront(utf8.substr(at));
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
