// A name or value inside a German message, in German quotation marks.
#pragma once

#include <string>
#include <string_view>

namespace quivendel {

inline std::string Quoted(std::string_view text) {
  return "„" + std::string(text) + "“";
}

}  // namespace quivendel
