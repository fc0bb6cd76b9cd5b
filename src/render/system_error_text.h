// The operating system's error numbers said in German, for the messages of
// quivendel-render (the C library speaks English in most installations).
#pragma once

#include <string>

namespace quivendel {

// A short German phrase for an errno value, e.g. "Zugriff verweigert".
std::string SystemErrorText(int errorNumber);

}  // namespace quivendel
