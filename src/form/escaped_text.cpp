/*
 * Decodes a text character by character and appends each one unchanged or as escapes, judged by
 * its code point or first byte.
 */
#include "form/escaped_text.h"

#include "picture/utf8_text.h"

namespace quivendel {
namespace {

constexpr unsigned char kDelete = 0x7f;
constexpr unsigned char kFirstNonAscii = 0x80;
constexpr char32_t kC1First = 0x80;
constexpr char32_t kC1Last = 0x9f;

bool IsC0OrDelete(unsigned char byte) {
  return byte < 0x20 || byte == kDelete;
}

// A byte that starts no UTF-8 character, which a terminal would show in
// its own way or take as part of a sequence.
bool IsStray(const Utf8Character& character, unsigned char byte) {
  // A valid one-byte character is ASCII, below 0x80, so a higher byte standing alone belongs to no
  // character.
  return character.Length == 1 && byte >= kFirstNonAscii;
}

bool IsC1(const Utf8Character& character) {
  return character.CodePoint >= kC1First && character.CodePoint <= kC1Last;
}

std::string HexEscape(unsigned char byte) {
  constexpr char kDigits[] = "0123456789abcdef";
  // The byte 0x1b gives the digits 1 and b, hence \x1b; a signed char could index before the
  // table.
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
  // The step is the decoded length, which must be at least 1 or the loop would not end.
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character character = DecodeUtf8Front(text.substr(at));
    const std::string_view bytes = text.substr(at, character.Length);
    const auto byte = static_cast<unsigned char>(bytes.front());
    if (IsStray(character, byte) || IsC1(character)) {
      // Both bytes of a C1 control are escaped: U+0085 becomes \xc2\x85.
      for (const char each : bytes) escaped += HexEscape(static_cast<unsigned char>(each));
    } else if (IsC0OrDelete(byte) || (byte == '\\' && backslash == Backslash::Doubled)) {
      escaped += Escape(byte);
    } else {
      escaped += bytes;
    }
    at += character.Length;
  }
  return escaped;
}

}  // namespace quivendel
