// Texts between the clock's UTF-8 and Windows' UTF-16: file names, the
// command line, a console's characters. Windows only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quivendel {

// The UTF-16 of a UTF-8 text; nothing when the text is not UTF-8 (a file
// name of such bytes names no file Windows knows).
std::optional<std::wstring> WideOf(std::string_view utf8);

// The same, with every byte that starts no character as U+FFFD, for text
// that is shown rather than used.
std::wstring ShownWideOf(std::string_view utf8);

// The UTF-8 of UTF-16, with an unpaired surrogate as U+FFFD.
std::string Utf8Of(std::wstring_view wide);

}  // namespace quivendel
