#include "window/qt/display_failure.h"

#include <algorithm>

namespace quivendel {
namespace {

// One kind of display: how the user knows it, the plugin Qt opens it with,
// the package of that plugin, and Qt's words when it cannot reach it.
struct DisplayKind {
  const char* Name;
  const char* Plugin;
  const char* Package;
  const char* Unreachable;
};

constexpr DisplayKind kX11{"X11", "xcb", "qt6-qpa-plugins", "could not connect to display"};
constexpr DisplayKind kWayland{"Wayland", "wayland", "qt6-wayland", "Failed to create wl_display"};

enum class Outcome { NotTried, Unreachable, PluginMissing, PluginBroken };

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

bool AnyContains(const std::vector<std::string>& messages, const std::string& part) {
  return std::any_of(messages.begin(), messages.end(),
                     [&](const std::string& m) { return Contains(m, part); });
}

std::string Quoted(const char* text) {
  return std::string("Qt platform plugin \"") + text + "\"";
}

Outcome OutcomeFor(const DisplayKind& kind, const std::vector<std::string>& messages) {
  if (AnyContains(messages, kind.Unreachable)) return Outcome::Unreachable;
  if (AnyContains(messages, "Could not find the " + Quoted(kind.Plugin))) {
    return Outcome::PluginMissing;
  }
  if (AnyContains(messages, "Could not load the " + Quoted(kind.Plugin))) {
    return Outcome::PluginBroken;
  }
  return Outcome::NotTried;
}

// What became of one named display, in German; empty when Qt did not try it.
std::string Phrase(const DisplayKind& kind, const std::string& display, Outcome outcome) {
  const std::string named = "Anzeige „" + display + "“ (" + kind.Name + ")";
  const std::string plugin = std::string("Plattform-Plugin „") + kind.Plugin + "“";
  switch (outcome) {
    case Outcome::Unreachable:
      return named + " antwortet nicht";
    case Outcome::PluginMissing:
      return named + ": Qt findet das " + plugin + " nicht (Paket " + kind.Package + ")";
    case Outcome::PluginBroken:
      return named + ": Qt kann das " + plugin + " nicht laden";
    case Outcome::NotTried:
      break;
  }
  return {};
}

// Qt's messages about the displays and their plugins, without its closing
// advice to reinstall the application.
std::string QtReasons(const std::vector<std::string>& messages) {
  std::string reasons;
  for (const std::string& message : messages) {
    if (message.empty() || Contains(message, "This application failed to start")) continue;
    reasons += (reasons.empty() ? "" : "; ") + message;
  }
  return reasons;
}

}  // namespace

std::string DisplayFailureMessage(const NamedDisplays& named,
                                  const std::vector<std::string>& qtMessages) {
  std::vector<std::string> phrases;
  bool pluginFault = false;
  const auto consider = [&](const DisplayKind& kind, const std::string& display) {
    if (display.empty()) return;
    const Outcome outcome = OutcomeFor(kind, qtMessages);
    if (outcome == Outcome::NotTried) return;
    pluginFault = pluginFault || outcome != Outcome::Unreachable;
    phrases.push_back(Phrase(kind, display, outcome));
  };
  consider(kWayland, named.Wayland);
  consider(kX11, named.X11);
  if (phrases.empty()) return kNoDisplayMessage;
  std::string line = "Quivendel: Das Fenster der Uhr kann nicht geöffnet werden. ";
  for (const std::string& phrase : phrases) line += phrase + ". ";
  // Qt's own words help with a plugin; of a display that does not answer
  // they say no more than the line.
  const std::string reasons = pluginFault ? QtReasons(qtMessages) : std::string();
  if (!reasons.empty()) line += "Qt meldet: " + reasons;
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace quivendel
