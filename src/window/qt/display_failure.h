// Why the window could not open on the displays the environment names, in
// one German line: a display whose platform plugin Qt lacks or cannot load
// is named with Qt's own words and the Debian package that brings the
// plugin, a display that does not answer is named; when Qt tried none of
// them, the plain line that no display was found.
#pragma once

#include <string>
#include <vector>

namespace quivendel {

inline constexpr const char* kNoDisplayMessage =
    "Quivendel: Keine Anzeige gefunden (weder X11 noch Wayland) – das Fenster der Uhr kann "
    "nicht geöffnet werden.";

// The displays named by DISPLAY and WAYLAND_DISPLAY; empty when not named.
struct NamedDisplays {
  std::string X11;
  std::string Wayland;
};

// The line for a start that failed, from the displays named and the
// messages Qt wrote while it tried them (each message's first line).
std::string DisplayFailureMessage(const NamedDisplays& named,
                                  const std::vector<std::string>& qtMessages);

}  // namespace quivendel
