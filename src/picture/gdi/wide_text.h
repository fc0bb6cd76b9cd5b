// A canvas text (UTF-8) as GDI's wide functions take it: UTF-16 code units,
// and for a metafile the advance of each unit, so that a reader lays the
// characters out at the widths the picture was measured with.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quivendel {

struct WideText {
  std::u16string Units;
  // Where each character starts in the UTF-8 text and where the text ends;
  // one entry per character plus one.
  std::vector<std::size_t> CharacterStarts;
};

// Invalid UTF-8 becomes U+FFFD, one for each byte that starts no character.
WideText ToWideText(std::string_view utf8);

// The advance of every code unit: the width of the text up to the end of
// its character minus the width up to its start, on the character's first
// unit; 0 on the second unit of a surrogate pair. They add up to the whole
// text's width.
std::vector<int> UnitAdvances(std::string_view utf8, const WideText& wide,
                              const std::function<int(std::string_view)>& width);

}  // namespace quivendel
