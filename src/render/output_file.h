// Delivering the result: to standard output, or to a file that is replaced
// only once the new content is complete.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quivendel {

// Each returns nothing on success, else a German message without the
// program name saying what could not be written and why.

// All bytes to standard output.
std::optional<std::string> WriteStandardOutput(std::string_view bytes);

// The bytes into a temporary file beside `path`, then renamed onto it: an
// existing file stays untouched unless the whole new content was written.
// The temporary is removed on failure.
std::optional<std::string> ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace quivendel
