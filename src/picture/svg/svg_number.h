// Numbers in an SVG document, written the same way on every system and in
// every locale.
#pragma once

#include <string>

namespace quivendel {

// The shortest decimal that reads back as the value: "12", "-0.5", "175.5".
std::string SvgNumber(double value);

// A length in millimetres to the micrometre, without trailing zeros and
// never in exponent form: "248.708333".
std::string SvgMillimetres(double millimetres);

}  // namespace quivendel
