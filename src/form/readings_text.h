// What the dials show as text: one line for screen readers, and the lines
// that quivendel-render prints and "Kopieren" puts on the clipboard.
#pragma once

#include <string>

#include "picture/clock_picture.h"

namespace quivendel {

// "MMEZ 50:00:00, 12:00:00; MWZ 45:83:33, 11:00:00".
std::string ReadingsText(const PictureReport& report);

// One line per dial, first dial first: label, division text and civil text,
// separated by one space, each ending in a newline
// ("MMEZ 50:00:00 12:00:00\n").
std::string ReadoutText(const PictureReport& report);

}  // namespace quivendel
