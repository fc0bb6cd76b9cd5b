// The readings of the clock as text, for status bars and scripts.
#pragma once

#include <string>

#include "render/command_line_window.h"

namespace quivendel {

// Runs the picture of the window's instant on a canvas that draws nothing, so
// the readings come from the same code path as the picture, and returns them
// as ReadoutText (form/readings_text.h).
std::string TextReadout(CommandLineWindow& window);

}  // namespace quivendel
