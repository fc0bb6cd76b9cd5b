// The layout of the programs' --help texts: paragraphs and a column of
// options with their explanations beside them, wrapped to fit a console of
// 80 columns.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quivendel {

// No line of a help text is longer than this, in characters (Windows'
// console takes a line of 80 on to the next one).
inline constexpr std::size_t kHelpLineWidth = 79;

// Characters of a UTF-8 text: the bytes that do not continue one.
std::size_t Characters(std::string_view text);

// The text with spaces after it up to `width` characters.
std::string Padded(std::string_view text, std::size_t width);

// The text's words in lines of at most kHelpLineWidth characters, ending in
// a newline.
std::string Paragraph(std::string_view text);

// "  --option               explanation", the explanation wrapped in its
// column; an option too long for its column stands on a line of its own.
std::string OptionLine(std::string_view option, std::string_view explanation);

}  // namespace quivendel
