// The readings of the clock as text, for status bars and scripts.
#pragma once

#include <string>

#include "picture/clock_picture.h"
#include "render/command_line_window.h"

namespace quivendel {

// One line per dial, first dial first: label, division text and civil text,
// separated by one space ("MMEZ 50:00:00 12:00:00").
std::string ReadoutText(const PictureReport& report);

// Runs the picture of the window's instant on a canvas that draws nothing, so
// the readings come from the same code path as the picture, and returns them
// as ReadoutText.
std::string TextReadout(CommandLineWindow& window);

}  // namespace quivendel
