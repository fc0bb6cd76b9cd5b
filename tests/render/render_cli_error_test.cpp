// quivendel-render's failures as the built program shows them: exit status 2,
// one German line on standard error, nothing on standard output, and an
// existing output file exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "run_program.h"
#include "scratch_directory.h"
#include "support/named_case.h"

namespace quivendel {
namespace {

using testing_support::ProgramRun;
using testing_support::ReadFile;
using testing_support::RunProgram;
using testing_support::RunSetup;
using testing_support::ScratchDirectory;
using testing_support::WriteFile;

const std::string kProgram = QUIVENDEL_RENDER_PROGRAM;
const std::string kPrefix = "quivendel-render: ";

// The one line a failure leaves on standard error, without the prefix.
void ExpectFailure(const ProgramRun& run, const std::string& messagePart) {
  EXPECT_EQ(run.ExitStatus, 2);
  EXPECT_EQ(run.Out, "");
  ASSERT_TRUE(run.Err.starts_with(kPrefix)) << run.Err;
  ASSERT_TRUE(run.Err.ends_with("\n")) << run.Err;
  EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << "one line: " << run.Err;
  EXPECT_NE(run.Err.find(messagePart), std::string::npos) << run.Err;
}

// An output file that existed before the failing run, with content no run
// of the program would write.
class ExistingOutput : public testing::Test {
 protected:
  void SetUp() override { WriteFile(path_, kOldContent); }
  void ExpectUntouched() {
    EXPECT_EQ(ReadFile(path_), kOldContent);
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"clock.svg"}) << "no temporary left";
  }

  static constexpr const char* kOldContent = "the previous picture\n";
  ScratchDirectory dir_;
  std::string path_ = dir_.File("clock.svg");
};

// Columns: a name for the row; the arguments (the output file is put in
// front of them); a part of the message that names the fault.
struct ErrorCase {
  const char* Name;
  std::vector<std::string> Arguments;
  const char* MessagePart;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
  *os << c.Name;
}

const ErrorCase kErrorCases[] = {
    {"UnknownOption", {"--colour", "red"}, "unbekannte Option „--colour“"},
    {"UnexpectedArgument", {"now"}, "unerwartetes Argument „now“"},
    {"MissingValue", {"--mode"}, "„--mode“ fehlt ihr Wert"},
    {"ValueForAFlag", {"--no-labels=1"}, "„--no-labels“ nimmt keinen Wert"},
    {"MalformedAt", {"--at", "15.01.2024 12:00"}, "„15.01.2024 12:00“ ist kein gültiger Zeitpunkt"},
    {"ImpossibleAt", {"--at", "2023-02-29T12:00:00"}, "„2023-02-29T12:00:00“ ist kein gültiger"},
    {"ImpossibleTimeOfDay", {"--at", "2024-01-15T24:00:00"}, "ist kein gültiger Zeitpunkt"},
    {"OffsetBeyondADay", {"--at", "2024-01-15T12:00:00+24:00"}, "ist kein gültiger Zeitpunkt"},
    // The hour the clocks skip when summer time begins.
    {"SkippedWallTime",
     {"--at", "2025-03-30T02:30:00"},
     "„2025-03-30T02:30:00“ gibt es in Mitteleuropa nicht: an diesem Tag springt die Uhr mit "
     "Beginn der Sommerzeit von 02:00 auf 03:00"},
    {"UnknownMode", {"--mode", "mondzeit"}, "unbekannte Anzeige „mondzeit“"},
    {"UnknownFormat", {"--format", "gif"}, "unbekanntes Format „gif“"},
    {"SizeTooSmall", {"--size", "0x495"}, "ungültige Bildgröße „0x495“"},
    {"SizeTooLarge", {"--size", "940x16385"}, "ungültige Bildgröße „940x16385“"},
    {"MalformedSize", {"--size", "big"}, "ungültige Bildgröße „big“"},
    // Control characters from the command line are shown escaped.
    {"LineBreakAndEscapeInAValue",
     {"--mode", "welt\nzeit\x1b[0m"},
     "unbekannte Anzeige „welt\\nzeit\\x1b[0m“"},
    {"TabInAnOption", {"--no\tlabels"}, "unbekannte Option „--no\\tlabels“"},
};

class CommandLineError : public ExistingOutput, public testing::WithParamInterface<ErrorCase> {};

TEST_P(CommandLineError, ExitsWithTwoAndLeavesTheOutputFile) {
  std::vector<std::string> arguments{"-o", path_};
  arguments.insert(arguments.end(), GetParam().Arguments.begin(), GetParam().Arguments.end());
  ExpectFailure(RunProgram(kProgram, arguments), GetParam().MessagePart);
  ExpectUntouched();
}

INSTANTIATE_TEST_SUITE_P(Rows, CommandLineError, testing::ValuesIn(kErrorCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The field corrections of a run that then fails are not reported: the
// failure stays the only line.
TEST_F(ExistingOutput, FailureIsTheOnlyLineEvenWithACorrectedField) {
  const std::string blocked = dir_.File("missing/clock.txt");
  ExpectFailure(RunProgram(kProgram, {"--base", "250", "-o", blocked}),
                "„" + blocked + "“ kann nicht geschrieben werden: der Ordner „" +
                    dir_.File("missing") + "“ existiert nicht");
  ExpectUntouched();
}

// Columns: a name for the row; the format; the file size limit in bytes,
// below the size of every result of that format.
struct PartialWriteCase {
  const char* Name;
  const char* Format;
  long FileSizeLimit;
};

void PrintTo(const PartialWriteCase& c, std::ostream* os) {
  *os << c.Name;
}

constexpr PartialWriteCase kPartialWriteCases[] = {
    {"Text", "text", 10}, {"Svg", "svg", 4096}, {"Png", "png", 4096}, {"Emf", "emf", 4096}};

class PartialWrite : public ExistingOutput, public testing::WithParamInterface<PartialWriteCase> {};

// The file system refuses the new content half way (a file size limit): the
// old file is kept whole and the half-written temporary is removed.
TEST_P(PartialWrite, KeepsTheOldFileAndRemovesTheTemporary) {
  RunSetup setup;
  setup.FileSizeLimit = GetParam().FileSizeLimit;
  const ProgramRun run = RunProgram(
      kProgram, {"--format", GetParam().Format, "--at", "2024-01-15T12:00:00", "-o", path_}, setup);
  ExpectFailure(run, "„" + path_ + "“ kann nicht geschrieben werden: Datei zu groß");
  ExpectUntouched();
}

INSTANTIATE_TEST_SUITE_P(Formats, PartialWrite, testing::ValuesIn(kPartialWriteCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ExistingOutput, DirectoryInTheWayIsAFailure) {
  const std::string directory = dir_.File("clock.svg.d");
  std::filesystem::create_directory(directory);
  ExpectFailure(RunProgram(kProgram, {"--format", "svg", "-o", directory}),
                "„" + directory + "“ kann nicht geschrieben werden");
  EXPECT_TRUE(std::filesystem::is_directory(directory));
  EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"clock.svg", "clock.svg.d"}));
}

// Standard output that takes nothing (a full disk): a failure, reported on
// standard error.
TEST(StandardOutputError, FullDeviceIsAFailure) {
  RunSetup setup;
  setup.OutputToFullDevice = true;
  for (const char* format : {"text", "svg", "png", "emf"}) {
    const ProgramRun run = RunProgram(kProgram, {"--format", format}, setup);
    ExpectFailure(run, "die Standardausgabe kann nicht geschrieben werden: kein Platz mehr");
  }
}

// Columns: a name for the row; the arguments; the message when standard
// output is a terminal and the picture is refused, nullptr when it is shown.
struct TerminalCase {
  const char* Name;
  std::vector<std::string> Arguments;
  const char* Refusal;
};

void PrintTo(const TerminalCase& c, std::ostream* os) {
  *os << c.Name;
}

const TerminalCase kTerminalCases[] = {
    {"Png",
     {"--format", "png"},
     "das PNG-Bild wird nicht ins Terminal geschrieben; -o DATEI schreibt es in eine Datei"},
    {"Emf",
     {"--format", "emf"},
     "das EMF-Bild wird nicht ins Terminal geschrieben; -o DATEI schreibt es in eine Datei"},
    {"PngThroughDash", {"--format", "png", "-o", "-"}, "das PNG-Bild wird nicht ins Terminal"},
    {"Text", {}, nullptr},
    {"TextThroughDash", {"-o", "-"}, nullptr},
    {"Svg", {"--format", "svg"}, nullptr},
};

class OnATerminal : public testing::TestWithParam<TerminalCase> {};

// PNG and EMF are bytes, not characters: on a terminal they are refused,
// whether chosen by --format or with "-o -", and nothing reaches it; text
// and SVG are shown there as they go into a file.
TEST_P(OnATerminal, RefusesBinaryFormatsOnly) {
  std::vector<std::string> arguments{"--at", "2024-01-15T12:00:00"};
  arguments.insert(arguments.end(), GetParam().Arguments.begin(), GetParam().Arguments.end());
  RunSetup terminal;
  terminal.OutputToTerminal = true;
  const ProgramRun run = RunProgram(kProgram, arguments, terminal);
  if (GetParam().Refusal != nullptr) {
    ExpectFailure(run, GetParam().Refusal);
    return;
  }
  const ProgramRun toFile = RunProgram(kProgram, arguments);
  ASSERT_EQ(toFile.ExitStatus, 0) << toFile.Err;
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(run.Out, toFile.Out);
}

INSTANTIATE_TEST_SUITE_P(Rows, OnATerminal, testing::ValuesIn(kTerminalCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quivendel
