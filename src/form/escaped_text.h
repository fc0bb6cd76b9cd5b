// Texts from the command line inside the programs' messages: a file
// name or a value may hold a line break or a terminal's escape sequence, and
// a message must stay the one line it is meant to be.
#pragma once

#include <string>
#include <string_view>

namespace quivendel {

// What becomes of a backslash.
enum class Backslash {
  // Written \\, so that an escape cannot be mistaken for text: where a
  // backslash is a rare character of a name (Linux).
  Doubled,
  // Kept as typed: where it separates the folders of every path (Windows),
  // and a name holds no control characters.
  AsTyped,
};

// This system's choice for its messages.
#if defined(_WIN32)
inline constexpr Backslash kSystemBackslash = Backslash::AsTyped;
#else
inline constexpr Backslash kSystemBackslash = Backslash::Doubled;
#endif

// The text with every control character written as an escape: \t, \n and \r
// by name, the other C0 controls and DEL as \xNN, a C1 control (two bytes in
// UTF-8) as its two bytes \xc2\xNN, and each byte that starts no UTF-8
// character as \xNN too; a backslash as `backslash` says. Everything else,
// umlauts and quotation marks included, stays as it is.
std::string EscapedText(std::string_view text, Backslash backslash);

}  // namespace quivendel
