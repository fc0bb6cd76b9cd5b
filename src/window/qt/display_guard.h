// Starting where there is no screen, or one Qt cannot open: the clock says
// so in one German line on standard error and ends with a failure status,
// without a core dump.
#pragma once

#include "window/qt/display_failure.h"

namespace quivendel {

inline constexpr int kNoDisplayStatus = 1;

// False when Qt would look for a desktop display (no other platform is
// asked for) and neither DISPLAY nor WAYLAND_DISPLAY names one.
bool DisplayNamed();

// Prints the line and ends the process at once.
[[noreturn]] void ExitForNoDisplay();

// While the application object connects to the display, Qt's messages are
// held back; its fatal "no platform plugin could be initialized" becomes
// the German line, which names a display whose plugin is missing with Qt's
// reason, and a plain exit. After a good start the held messages go out as
// usual.
class DisplayGuard {
 public:
  DisplayGuard();
  ~DisplayGuard();
  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;
};

}  // namespace quivendel
