// The window program's command line and the "Über Quivendel" box: what
// answers without a window, what is refused, and what both texts say.
#include "form/window_command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "form/about_text.h"
#include "form/help_layout.h"
#include "support/named_case.h"

namespace quivendel {
namespace {

// A toolkit with an option that takes a value and one that does not.
constexpr ToolkitOption kToolkit[] = {{"platform", true}, {"reverse", false}};

WindowUsageFacts Facts() {
  return {"/home/anna/.config/Quivendel/Quivendel.conf", kToolkit, "Qt"};
}

// Columns: a name; the arguments after the program's name; the answer;
// what the text says, whole (for a refusal) or at its start.
struct CommandCase {
  const char* Name;
  std::vector<std::string> Arguments;
  CommandLineAnswer Answer;
  std::string Text;
};

const CommandCase kCommands[] = {
    {"Nothing", {}, CommandLineAnswer::Run, ""},
    {"Help", {"--help"}, CommandLineAnswer::Help, "Aufruf: quivendel [Optionen]\n"},
    {"ShortHelp", {"-h"}, CommandLineAnswer::Help, "Aufruf: quivendel [Optionen]\n"},
    {"Version", {"--version"}, CommandLineAnswer::Version, "quivendel " + ProgramVersion() + "\n"},
    // The first answer ends the reading: what follows is not looked at.
    {"HelpBeforeNonsense", {"--help", "--nonsense"}, CommandLineAnswer::Help, "Aufruf: "},
    {"VersionAfterAToolkitOption",
     {"-platform", "xcb", "--version"},
     CommandLineAnswer::Version,
     "quivendel "},
    {"UnknownOption",
     {"--nonsense"},
     CommandLineAnswer::Refused,
     "quivendel: unbekannte Option „--nonsense“ (Hilfe: quivendel --help)\n"},
    {"UnknownBeforeHelp",
     {"-x", "--help"},
     CommandLineAnswer::Refused,
     "quivendel: unbekannte Option „-x“ (Hilfe: quivendel --help)\n"},
    {"AnArgument",
     {"uhr.conf"},
     CommandLineAnswer::Refused,
     "quivendel: unerwartetes Argument „uhr.conf“ (Hilfe: quivendel --help)\n"},
    {"ALoneDash",
     {"-"},
     CommandLineAnswer::Refused,
     "quivendel: unerwartetes Argument „-“ (Hilfe: quivendel --help)\n"},
    // A line break or an escape sequence in an argument stays inside the line.
    {"ControlCharacters",
     {"--a\nb\x1b[2J"},
     CommandLineAnswer::Refused,
     "quivendel: unbekannte Option „--a\\nb\\x1b[2J“ (Hilfe: quivendel --help)\n"},
    // The toolkit's options, with one dash or two, their value after them or after "=".
    {"ToolkitOptions",
     {"-platform", "offscreen", "--platform=xcb", "-reverse", "--reverse"},
     CommandLineAnswer::Run,
     ""},
    {"ToolkitValueMissing",
     {"-platform"},
     CommandLineAnswer::Refused,
     "quivendel: der Option „-platform“ fehlt ihr Wert\n"},
    {"ToolkitFlagWithAValue",
     {"-reverse=yes"},
     CommandLineAnswer::Refused,
     "quivendel: unbekannte Option „-reverse=yes“ (Hilfe: quivendel --help)\n"},
    // The value of a toolkit's option is its own, even when it looks like an option.
    {"ToolkitValueLikeAnOption", {"-platform", "--help"}, CommandLineAnswer::Run, ""},
    // Our own options take no value.
    {"VersionWithAValue",
     {"--version=2"},
     CommandLineAnswer::Refused,
     "quivendel: unbekannte Option „--version=2“ (Hilfe: quivendel --help)\n"},
};

class WindowCommandLineRead : public testing::TestWithParam<CommandCase> {};

TEST_P(WindowCommandLineRead, AnswersOrRefuses) {
  const CommandCase& c = GetParam();
  const WindowCommandLine read = ReadWindowCommandLine(c.Arguments, Facts());
  EXPECT_EQ(read.Answer, c.Answer);
  if (c.Answer == CommandLineAnswer::Refused || c.Answer == CommandLineAnswer::Run) {
    EXPECT_EQ(read.Text, c.Text);
  } else {
    EXPECT_TRUE(read.Text.starts_with(c.Text)) << read.Text;
  }
}

INSTANTIATE_TEST_SUITE_P(Arguments, WindowCommandLineRead, testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.Name); });

// Without a toolkit (the Windows window) its options are unknown.
TEST(WindowCommandLine, WithoutAToolkitItsOptionsAreRefused) {
  const std::vector<std::string> arguments{"-platform", "xcb"};
  const WindowCommandLine read = ReadWindowCommandLine(arguments, {"der Registrierung", {}, {}});
  EXPECT_EQ(read.Answer, CommandLineAnswer::Refused);
  EXPECT_EQ(read.Text, "quivendel: unbekannte Option „-platform“ (Hilfe: quivendel --help)\n");
}

// The usage names what the program is, its options, where the settings
// are kept and quivendel-render, in lines that fit a console of 80 columns.
TEST(WindowCommandLine, TheUsageTellsWhatAUserNeedsInEightyColumns) {
  const std::string usage = WindowUsageText(Facts());
  for (const char* part :
       {"Uhr", "-h, --help", "--version", "/home/anna/.config/Quivendel/Quivendel.conf",
        "quivendel-render --help", "-platform, -reverse", "Qt"}) {
    EXPECT_NE(usage.find(part), std::string::npos) << part << " in\n" << usage;
  }
  std::istringstream lines(usage);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(Characters(line), kHelpLineWidth) << line;
  }
  EXPECT_TRUE(usage.ends_with(".\n"));
  // The Windows window's, without a toolkit, says nothing of one.
  EXPECT_EQ(WindowUsageText({"x", {}, {}}).find("Optionen von"), std::string::npos);
}

// Name and version first, then what it does, copyright and the licence of
// COPYING; the toolkit last, where there is one.
TEST(AboutText, NamesVersionCopyrightLicenceAndToolkit) {
  const std::string text = AboutText("Qt 6.4.2");
  EXPECT_TRUE(text.starts_with("Quivendel " + ProgramVersion() + "\n\n")) << text;
  for (const char* part : {"Uhr", "Copyright © 2026", "GNU General Public License, Version 3",
                           "GPL-3.0-or-later", "ohne jede Gewährleistung"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }
  EXPECT_TRUE(text.ends_with("\n\nMit Qt 6.4.2"));
  EXPECT_EQ(AboutText(std::nullopt).find("Mit "), std::string::npos);
  EXPECT_NE(ProgramVersion().find('.'), std::string::npos);
}

}  // namespace
}  // namespace quivendel
