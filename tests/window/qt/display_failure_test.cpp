// Why no window opened, or why it closed: the one German line for a start
// without a display that Qt can open, and for a display lost while it ran.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window/qt/display_failure.h"
#include "window/qt/lost_display.h"

namespace quivendel {
namespace {

// Qt 6.4's words, as it writes them while it tries the displays.
const char* const kNoWaylandPlugin = R"(Could not find the Qt platform plugin "wayland" in "")";
const char* const kNoXcbPlugin = R"(Could not find the Qt platform plugin "xcb" in "")";
const char* const kXcbNotLoaded =
    R"(Could not load the Qt platform plugin "xcb" in "" even though it was found.)";
const char* const kWaylandNotLoaded =
    R"(Could not load the Qt platform plugin "wayland" in "" even though it was found.)";
const char* const kNoXServer = "could not connect to display :0";
const char* const kNoCompositor = "Failed to create wl_display (No such file or directory)";
const char* const kGiveUp =
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.";

// Columns: name; displays named; Qt's messages; parts the line must have
// (none: the plain "no display was found" line); parts it must not have.
struct FailureCase {
  const char* Name;
  NamedDisplays Named;
  std::vector<std::string> Messages;
  std::vector<std::string> Has;
  std::vector<std::string> HasNot;
};

const FailureCase kFailures[] = {
    {"WaylandWithoutItsPlugin",
     {"", "wayland-0"},
     {kNoWaylandPlugin, "could not connect to display ", kXcbNotLoaded, kGiveUp},
     {"Anzeige „wayland-0“ (Wayland)", "Plattform-Plugin „wayland“ nicht", "Paket qt6-wayland",
      std::string("Qt meldet: ") + kNoWaylandPlugin},
     {"Keine Anzeige gefunden", "X11", "Reinstalling"}},
    {"X11WithoutItsPlugin",
     {":0", ""},
     {kNoXcbPlugin, kGiveUp},
     {"Anzeige „:0“ (X11)", "Plattform-Plugin „xcb“ nicht", "Paket qt6-qpa-plugins"},
     {"Keine Anzeige gefunden", "Wayland"}},
    {"BothNamedWaylandPluginMissingXServerGone",
     {":0", "wayland-0"},
     {kNoWaylandPlugin, kNoXServer, kXcbNotLoaded, kGiveUp},
     {"Anzeige „wayland-0“ (Wayland): Qt findet", "Anzeige „:0“ (X11) antwortet nicht"},
     {"Keine Anzeige gefunden"}},
    {"X11PluginThatDoesNotLoad",
     {":0", ""},
     {"xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb platform plugin.", kXcbNotLoaded,
      kGiveUp},
     {"Anzeige „:0“ (X11): Qt kann das Plattform-Plugin „xcb“ nicht laden", "libxcb-cursor0"},
     {"Keine Anzeige gefunden"}},
    // A named display that does not answer is named.
    {"NoXServerBehindDisplay",
     {":1999", ""},
     {"could not connect to display :1999", kXcbNotLoaded, kGiveUp},
     {"Anzeige „:1999“ (X11) antwortet nicht"},
     {"Keine Anzeige gefunden", "Wayland", "Qt meldet", "could not"}},
    {"NoCompositorNoXServer",
     {":0", "wayland-0"},
     {kNoCompositor, kWaylandNotLoaded, kNoXServer, kXcbNotLoaded, kGiveUp},
     {"Anzeige „wayland-0“ (Wayland) antwortet nicht", "Anzeige „:0“ (X11) antwortet nicht"},
     {"Keine Anzeige gefunden", "Qt meldet"}},
    // Qt said nothing of the displays: no display was found.
    {"NothingSaid", {":0", ""}, {kGiveUp}, {}, {}},
    // Only Wayland was asked for (QT_QPA_PLATFORM=wayland): X11 was not tried.
    {"OnlyWaylandTried",
     {":0", "wayland-0"},
     {kNoWaylandPlugin, kGiveUp},
     {"Anzeige „wayland-0“ (Wayland)"},
     {"X11", "Keine Anzeige gefunden"}},
};

class DisplayFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(DisplayFailure, NamesTheDisplayAndQtsReasonOrSaysNoneWasFound) {
  const FailureCase& c = GetParam();
  const std::string line = DisplayFailureMessage(c.Named, c.Messages);
  EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  if (c.Has.empty()) {
    EXPECT_EQ(line, kNoDisplayMessage);
    return;
  }
  EXPECT_EQ(line.rfind("Quivendel: ", 0), 0u) << line;
  for (const std::string& part : c.Has) EXPECT_NE(line.find(part), std::string::npos) << part;
  for (const std::string& part : c.HasNot) EXPECT_EQ(line.find(part), std::string::npos) << part;
}

INSTANTIATE_TEST_SUITE_P(Starts, DisplayFailure, testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.Name); });

// The display gone while the window runs: after Qt's words, the German
// line; any other message of Qt's has none.
TEST(LostDisplay, QtsWordsOfABrokenConnectionGetTheGermanLine) {
  EXPECT_EQ(
      LostDisplayLine("The X11 connection broke (error 1). Did the X11 server die?", "X11", ":5"),
      "Quivendel: Die Verbindung zur Anzeige „:5“ (X11) ist abgebrochen; die Uhr wird "
      "beendet.");
  EXPECT_EQ(LostDisplayLine("The Wayland connection broke. Did the Wayland compositor die?",
                            "Wayland", "wayland-0"),
            "Quivendel: Die Verbindung zur Anzeige „wayland-0“ (Wayland) ist abgebrochen; die Uhr "
            "wird beendet.");
  EXPECT_EQ(LostDisplayLine("The X11 connection broke: I/O error (code 1)", "X11", ""),
            "Quivendel: Die Verbindung zur Anzeige (X11) ist abgebrochen; die Uhr wird beendet.");
  for (const char* other : {"QPainter::begin: Paint device returned engine == 0, type: 1",
                            "qt.qpa.xcb: could not connect to display :5", ""}) {
    EXPECT_EQ(LostDisplayLine(other, "X11", ":5"), "") << other;
  }
}

}  // namespace
}  // namespace quivendel
