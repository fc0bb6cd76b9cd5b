// What quivendel-render says about itself: --help and --version.
#pragma once

#include <string>

namespace quivendel {

inline constexpr char kProgramName[] = "quivendel-render";

// The German usage text, ending in a newline.
std::string UsageText();

// "quivendel-render <version>" and a newline.
std::string VersionText();

}  // namespace quivendel
