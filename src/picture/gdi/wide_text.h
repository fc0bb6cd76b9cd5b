// Texts between the clock's UTF-8 and the UTF-16 that GDI and Windows take:
// the canvas's texts, and on Windows the window's, the registry's, file
// names, the command line and a console's characters. One rule for bytes
// that are not UTF-8: each byte that starts no character stands for U+FFFD,
// as every writer of a canvas text reads it; and U+FFFD for a surrogate
// without its pair. For a metafile, the advance of each code unit too.
#pragma once

#include <functional>
#include <optional>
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

// The UTF-16 of a UTF-8 text; none when it is not UTF-8 (a file name of
// such bytes names no file Windows knows).
std::optional<std::u16string> StrictUtf16Of(std::string_view utf8);

// The UTF-8 of UTF-16, with a surrogate without its pair as U+FFFD.
std::string Utf8Of(std::u16string_view utf16);

// The advance of every code unit: the width of the text up to the end of
// its character minus the width up to its start, on the character's first
// unit; 0 on the second unit of a surrogate pair. They add up to the whole
// text's width.
std::vector<int> UnitAdvances(std::string_view utf8, const WideText& wide,
                              const std::function<int(std::string_view)>& width);

#if defined(_WIN32)
// Windows' wide characters are UTF-16 code units.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

// The text as Windows shows it.
inline std::wstring ShownWideOf(std::string_view utf8) {
  const std::u16string units = ToWideText(utf8).Units;
  return {units.begin(), units.end()};
}

// The text as Windows uses it: none when it is not UTF-8.
inline std::optional<std::wstring> WideOf(std::string_view utf8) {
  const std::optional<std::u16string> units = StrictUtf16Of(utf8);
  if (!units) return std::nullopt;
  return std::wstring(units->begin(), units->end());
}

inline std::string Utf8Of(std::wstring_view wide) {
  return Utf8Of(std::u16string(wide.begin(), wide.end()));
}
#endif

}  // namespace quivendel
