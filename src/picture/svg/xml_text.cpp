#include "picture/svg/xml_text.h"

#include "picture/utf8_text.h"

namespace quivendel {
namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

// XML 1.0's characters: tab, line feed, carriage return and everything
// from the space up, but the two noncharacters at the end of the basic plane.
bool IsXmlCharacter(char32_t c) {
  if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
  return c != 0xFFFE && c != 0xFFFF;
}

// The reference for a character that markup or a reader would change.
std::string_view ReferenceFor(char32_t c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\t':
      return "&#9;";
    case '\n':
      return "&#10;";
    case '\r':
      return "&#13;";
    default:
      return {};
  }
}

}  // namespace

std::string XmlEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character c = DecodeUtf8Front(text.substr(at));
    if (c.CodePoint == kReplacementCharacter || !IsXmlCharacter(c.CodePoint)) {
      escaped += kReplacementUtf8;
    } else if (const std::string_view reference = ReferenceFor(c.CodePoint); !reference.empty()) {
      escaped += reference;
    } else {
      // A character decoded is its bytes: UTF-8 has one form for each.
      escaped += text.substr(at, c.Length);
    }
    at += c.Length;
  }
  return escaped;
}

}  // namespace quivendel
