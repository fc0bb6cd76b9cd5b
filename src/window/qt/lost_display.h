// The display going away under the running window (the X server ends, the
// Wayland compositor dies): Qt says so in English and ends the program; the
// clock adds one German line.
#pragma once

#include <string>

namespace quivendel {

// The German line for Qt's message, none for any other message.
std::string LostDisplayLine(const std::string& qtMessage, const std::string& platform,
                            const std::string& display);

// From now on Qt's messages pass through as before, and after Qt's word of
// a lost display the German line follows on standard error.
void SayWhenTheDisplayIsLost();

}  // namespace quivendel
