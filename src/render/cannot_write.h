// The message of an output that could not be written, on every system.
#pragma once

#include <string>
#include <string_view>

namespace quivendel {

inline constexpr std::string_view kStandardOutputWhat = "die Standardausgabe";

// "<what> kann nicht geschrieben werden: <reason>".
inline std::string CannotWrite(std::string_view what, std::string_view reason) {
  return std::string(what) + " kann nicht geschrieben werden: " + std::string(reason);
}

}  // namespace quivendel
