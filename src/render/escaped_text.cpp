/*
 * Writes control characters as visible escapes in one pass over the bytes. Each byte is tested
 * first as the start of a two-byte C1 control, whose bytes the single-byte test would let through.
 */
#include "render/escaped_text.h"

namespace quivendel {
namespace {

constexpr unsigned char kDelete = 0x7f;
// In UTF-8 the C1 controls U+0080..U+009F are 0xc2 followed by 0x80..0x9f.
constexpr unsigned char kC1Lead = 0xc2;
constexpr unsigned char kC1First = 0x80;
constexpr unsigned char kC1Last = 0x9f;

bool IsC0OrDelete(unsigned char byte) {
  return byte < 0x20 || byte == kDelete;
}

// A 0xc2 at the very end has no next byte to read and counts as text; so does 0xc2 0xa0, just past
// the range.
bool StartsC1(std::string_view text, std::size_t at) {
  if (static_cast<unsigned char>(text[at]) != kC1Lead || at + 1 == text.size()) return false;
  const auto next = static_cast<unsigned char>(text[at + 1]);
  return next >= kC1First && next <= kC1Last;
}

std::string HexEscape(unsigned char byte) {
  constexpr char kDigits[] = "0123456789abcdef";
  return {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 0xf]};
}

std::string Escape(unsigned char byte) {
  switch (byte) {
    case '\t':
      return "\\t";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\\':
      return "\\\\";
    default:
      return HexEscape(byte);
  }
}

}  // namespace

std::string EscapedText(std::string_view text, Backslash backslash) {
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (StartsC1(text, at)) {
      // ++at takes the second byte and the loop's own step moves past it: 0xc2 0x85 becomes
      // \xc2\x85. byte is already a copy, so the order of the two calls is free.
      escaped += HexEscape(byte) + HexEscape(static_cast<unsigned char>(text[++at]));
    } else if (IsC0OrDelete(byte) || (byte == '\\' && backslash == Backslash::Doubled)) {
      escaped += Escape(byte);
    } else {
      escaped += text[at];
    }
  }
  return escaped;
}

}  // namespace quivendel
