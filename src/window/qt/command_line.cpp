/*
 * Decides before Qt starts whether the command line already settles the run. The arguments are
 * read together with Qt's own options and the settings path; the result either lets the window
 * open or prints a text and yields an exit status.
 */
#include "window/qt/command_line.h"

#include <cstdio>
#include <string>
#include <vector>

#include "form/window_command_line.h"
#include "window/qt/settings_store.h"

namespace quivendel {
namespace {

// The options QGuiApplication and QApplication take for themselves.
constexpr ToolkitOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"reverse", false},        {"widgetcount", false},
    {"nograb", false},         {"dograb", false},
    {"sync", false},
};

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv) {
  // Skips the program name, so argc 3 gives two arguments; with argc 0 the range is empty.
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const WindowUsageFacts facts{SettingsStore::UserFile().toStdString(), kQtOptions, "Qt"};
  const WindowCommandLine read = ReadWindowCommandLine(arguments, facts);
  switch (read.Answer) {
    case CommandLineAnswer::Run:
      return std::nullopt;
    case CommandLineAnswer::Help:
    case CommandLineAnswer::Version:
      std::fputs(read.Text.c_str(), stdout);
      // Output is buffered, so a write error may surface only at the flush; it then turns the
      // answer into the refusal status.
      return std::fflush(stdout) == 0 ? kAnsweredStatus : kRefusedStatus;
    case CommandLineAnswer::Refused:
      std::fputs(read.Text.c_str(), stderr);
      return kRefusedStatus;
  }
  return std::nullopt;
}

}  // namespace quivendel
