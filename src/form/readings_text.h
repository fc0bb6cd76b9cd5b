// What the dials show, as one line for screen readers:
// "MMEZ 50:00:00, 12:00:00; MWZ 45:83:33, 11:00:00".
#pragma once

#include <string>

#include "picture/clock_picture.h"

namespace quivendel {

std::string ReadingsText(const PictureReport& report);

}  // namespace quivendel
