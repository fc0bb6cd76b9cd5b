// Canvas texts inside an SVG document: as character data or attribute
// values that every XML reader takes, whatever the text holds.
#pragma once

#include <string>
#include <string_view>

namespace quivendel {

// The text (UTF-8) with &, <, > and " as entity references; tab, line feed
// and carriage return as character references, so that a reader keeps them
// as they are; the characters XML does not allow (the other C0 controls,
// U+FFFE, U+FFFF) and every byte that starts no UTF-8 character as U+FFFD.
std::string XmlEscaped(std::string_view text);

}  // namespace quivendel
