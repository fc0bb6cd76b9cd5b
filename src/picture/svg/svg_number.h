// Numbers in an SVG document, written the same way on every system and in
// every locale.
#pragma once

#include <string>

namespace quivendel {

// The shortest decimal that reads back as the value: "12", "-0.5", "175.5".
std::string SvgNumber(double value);

}  // namespace quivendel
