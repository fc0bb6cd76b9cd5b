// Windows' error numbers said in German, for the messages of
// quivendel-render (Windows speaks the language it was installed in).
// Windows only.
#pragma once

#include <string>

namespace quivendel {

// A short German phrase for a GetLastError() value, e.g. "Zugriff verweigert".
std::string WindowsErrorText(unsigned long error);

}  // namespace quivendel
