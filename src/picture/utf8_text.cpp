#include "picture/utf8_text.h"

namespace quivendel {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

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
  if ((byte & 0xF8) == 0xF0) return {4, byte & 0x07u, 0x10000};
  return {0, 0, 0};
}

}  // namespace

Utf8Character DecodeUtf8Front(std::string_view text) {
  const Lead lead = LeadOf(static_cast<unsigned char>(text[0]));
  if (lead.Length == 0 || lead.Length > text.size()) return {kReplacementCharacter, 1};
  char32_t code = lead.Bits;
  for (std::size_t i = 1; i < lead.Length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!IsContinuation(byte)) return {kReplacementCharacter, 1};
    code = code << 6 | (byte & 0x3Fu);
  }
  const bool surrogate = code >= kFirstSurrogate && code <= kLastSurrogate;
  if (code < lead.Minimum || code > kLastCodePoint || surrogate) return {kReplacementCharacter, 1};
  return {code, lead.Length};
}

}  // namespace quivendel
