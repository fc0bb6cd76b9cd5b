// Texts from the command line inside quivendel-render's messages: a file
// name or a value may hold a line break or a terminal's escape sequence, and
// a message must stay the one line it is meant to be.
#pragma once

#include <string>
#include <string_view>

namespace quivendel {

// The text with every control character written as an escape: \t, \n and \r
// by name, the other C0 controls and DEL as \xNN, a C1 control (two bytes in
// UTF-8) as its two bytes \xc2\xNN. A backslash becomes \\, so that an escape
// cannot be mistaken for text. Everything else, umlauts and quotation marks
// included, stays as it is.
std::string EscapedText(std::string_view text);

}  // namespace quivendel
