// The characters of a canvas text, which is UTF-8: decoded one by one, each
// byte that starts no character standing for U+FFFD, so that every writer
// of a text (GDI's wide strings, an SVG document) reads it the same way.
#pragma once

#include <cstddef>
#include <string_view>

namespace quivendel {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Utf8Character {
  char32_t CodePoint;  // U+FFFD for a byte that starts no character
  std::size_t Length;  // bytes taken from the text, at least 1
};

// The character at the front of a text that is not empty. Overlong forms,
// surrogates and code points beyond U+10FFFF start no character.
Utf8Character DecodeUtf8Front(std::string_view text);

}  // namespace quivendel
