// The command line of the clock's window program: -h/--help and --version
// answer without opening a window, whatever follows them; an argument it
// does not know ends the program with one German line, as quivendel-render
// does. Options of the window's toolkit (the Qt window's -platform,
// -style, ...) are left to it.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quivendel {

inline constexpr const char* kWindowProgramName = "quivendel";

// What the program does with its command line; every answer but Run ends
// it at once with its status.
enum class CommandLineAnswer { Run, Help, Version, Refused };

// Exit statuses of the answers.
inline constexpr int kAnsweredStatus = 0;  // Help, Version
inline constexpr int kRefusedStatus = 2;

// An option the toolkit takes, by its name without dashes; it may be given
// with one dash or two, a value after it or after "=".
struct ToolkitOption {
  std::string_view Name;
  bool TakesValue = false;
};

struct WindowCommandLine {
  CommandLineAnswer Answer = CommandLineAnswer::Run;
  // What to say, ending in a newline: the usage, the version or the one
  // line of the refusal ("quivendel: unbekannte Option „--x“ ..."). The
  // caller passes in the facts of its system.
  std::string Text;
};

// What the usage tells that only the window's system knows.
struct WindowUsageFacts {
  std::string SettingsPlace;  // the file or registry key the settings are kept in
  std::span<const ToolkitOption> ToolkitOptions;
  std::string ToolkitName;  // "Qt"; empty without toolkit options
};

// Reads the arguments after the program name.
WindowCommandLine ReadWindowCommandLine(std::span<const std::string> arguments,
                                        const WindowUsageFacts& facts);

// The German usage, ending in a newline.
std::string WindowUsageText(const WindowUsageFacts& facts);

// "quivendel <version>" and a newline.
std::string WindowVersionText();

}  // namespace quivendel
