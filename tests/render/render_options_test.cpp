/*
 * Pins how ParseCommandLine turns a list of arguments into an action, options or a German error
 * message, and how FormatOfFileName picks a format from a file name. The cases lie in tables, one
 * row per command line or file name, and a parameterised test runs each row of its table. An
 * accepted row's function changes default options into the expected ones, and fields of both are
 * compared. Rejected rows are checked by a fragment of the message, action rows by the action
 * alone. A new case is therefore usually just a new row.
 */
#include "render/render_options.h"
#include "support/named_case.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quivendel {
namespace {

using namespace std::chrono;

// The vector parameter lets a test write its arguments as a braced list. The list begins with the
// first real argument, with no program name in front, so an empty list means that nothing was
// typed.
CommandLine Parse(const std::vector<std::string_view>& arguments) {
  return ParseCommandLine(arguments);
}

void ExpectSameOptions(const RenderOptions& actual, const RenderOptions& expected) {
  EXPECT_EQ(actual.At, expected.At);
  EXPECT_EQ(actual.Settings, expected.Settings);
  EXPECT_EQ(actual.Width, expected.Width);
  EXPECT_EQ(actual.Height, expected.Height);
  EXPECT_EQ(actual.Format, expected.Format);
  EXPECT_EQ(actual.Output, expected.Output);
}

// Spells the defaults out as literals. The accepted rows start from a default RenderOptions, so a
// changed default would move both sides of their comparison and go unnoticed there; it shows up
// here.
TEST(ParseCommandLine, NoArgumentsGiveTheWindowsDefaults) {
  const CommandLine command = Parse({});
  // Fatal, because the options below mean something only for a command that renders.
  ASSERT_EQ(command.Action, CommandAction::Render);
  const RenderOptions& o = command.Options;
  // Without --at no instant is filled in; the parser leaves At empty.
  EXPECT_FALSE(o.At);
  // The three number fields are kept as text, so the comparison is with strings and not with
  // numbers.
  EXPECT_EQ(o.Settings.Grundzahl, "100");
  EXPECT_EQ(o.Settings.Tagstunden, "100");
  EXPECT_EQ(o.Settings.Laenge, "13");
  EXPECT_EQ(o.Settings.Mode, SecondDialMode::Weltzeit);
  EXPECT_TRUE(o.Settings.SecondDialShown);
  EXPECT_TRUE(o.Settings.CounterClockwise);
  EXPECT_TRUE(o.Settings.LabelsShown);
  EXPECT_EQ(o.Width, 940);
  EXPECT_EQ(o.Height, 495);
  EXPECT_EQ(o.Format, OutputFormat::Text);
  // An empty Output stands for standard output: the rows that pass "-" expect the same empty
  // string.
  EXPECT_EQ(o.Output, "");
}

// Columns: a name for the row; the arguments; how the options differ from
// the defaults after reading them.
struct AcceptedCase {
  const char* Name;
  // Views of string literals, which live as long as the program, so the table owns no text and
  // nothing dangles.
  std::vector<std::string_view> Arguments;
  // Receives default options and changes just what the row's arguments should change. An empty
  // function therefore expects the defaults untouched.
  std::function<void(RenderOptions&)> Expect;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// row type. Without it a failing row would be described by its raw bytes.
void PrintTo(const AcceptedCase& c, std::ostream* os) {
  *os << c.Name;
}

// Expected instants are in UTC, while a time typed without a designator is Central European local
// time. So noon on 15 January becomes 11:00, and 00:00:01 on 1 July becomes 22:00:01 on 30 June.
// With -04:00 the offset is taken away, which gives 04:00:01. On 26 October 2025 02:30 occurs
// twice; the first, still in summer time, is 00:30 UTC, the second would be 01:30.
const AcceptedCase kAcceptedCases[] = {
    {"AtSeparate",
     {"--at", "2024-01-15T12:00:00.000"},
     [](RenderOptions& o) { o.At = sys_days{2024y / January / 15} + 11h; }},
    {"AtWithEquals",
     {"--at=2024-07-01T00:00:01"},
     [](RenderOptions& o) { o.At = sys_days{2024y / June / 30} + 22h + 1s; }},
    {"AtInUtc",
     {"--at", "2024-07-01T00:00:01.500Z"},
     [](RenderOptions& o) { o.At = sys_days{2024y / July / 1} + 1s + 500ms; }},
    {"AtWithAnOffset",
     {"--at=2024-07-01T00:00:01-04:00"},
     [](RenderOptions& o) { o.At = sys_days{2024y / July / 1} + 4h + 1s; }},
    {"AtInTheRepeatedHourIsSummerTime",
     {"--at", "2025-10-26T02:30:00"},
     [](RenderOptions& o) { o.At = sys_days{2025y / October / 26} + 30min; }},
    {"FieldTextsTakenAsTyped",
     {"--base", "abc", "--hours=007", "--longitude", " 42"},
     [](RenderOptions& o) {
       // Parsing does not judge these texts: letters, leading zeros and a leading space all come
       // through. The rows below add that an option needing a value takes the next argument even
       // if it starts with a dash, and that only the first equals sign separates name from value.
       o.Settings.Grundzahl = "abc";
       o.Settings.Tagstunden = "007";
       o.Settings.Laenge = " 42";
     }},
    {"ValueStartingWithMinus",
     {"--longitude", "-20"},
     [](RenderOptions& o) { o.Settings.Laenge = "-20"; }},
    {"ValueThatLooksLikeAnOption",
     {"--base", "--one-dial"},
     [](RenderOptions& o) { o.Settings.Grundzahl = "--one-dial"; }},
    {"EmptyFieldText", {"--hours="}, [](RenderOptions& o) { o.Settings.Tagstunden = ""; }},
    {"ValueWithEqualsInside",
     {"--base=a=b"},
     [](RenderOptions& o) { o.Settings.Grundzahl = "a=b"; }},
    {"Sternzeit",
     {"--mode", "sternzeit"},
     [](RenderOptions& o) { o.Settings.Mode = SecondDialMode::Sternzeit; }},
    {"Ortszeit",
     {"--mode=ortszeit"},
     [](RenderOptions& o) { o.Settings.Mode = SecondDialMode::Ortszeit; }},
    {"Weltzeit", {"--mode", "sternzeit", "--mode", "weltzeit"}, [](RenderOptions&) {}},
    {"Flags",
     {"--one-dial", "--clockwise", "--no-labels"},
     [](RenderOptions& o) {
       // These three are true by default, so each flag can only switch something off.
       o.Settings.SecondDialShown = false;
       o.Settings.CounterClockwise = false;
       o.Settings.LabelsShown = false;
     }},
    {"Size", {"--size", "472x495"}, [](RenderOptions& o) { o.Width = 472; }},
    {"SmallestSize",
     {"--size=1x1"},
     [](RenderOptions& o) {
       // 1 and 16384 are the inclusive bounds of a side. The rejected table holds their outer
       // neighbours, 0 and 16385, so a shifted bound fails in one table or the other.
       o.Width = 1;
       o.Height = 1;
     }},
    {"LargestSize",
     {"--size", "16384x16384"},
     [](RenderOptions& o) {
       o.Width = 16384;
       o.Height = 16384;
     }},
    {"SizeWithLeadingZeros", {"--size", "0940x00495"}, [](RenderOptions&) {}},
    // The window's compact view at 240 of 940 pixels wide, given to 17
    // digits: the same double as the window's scale.
    {"ScaleOfTheCompactView",
     {"--scale", "0.25531914893617019", "--format=png"},
     [](RenderOptions& o) {
       // The floating-point literal matters: 240 / 940 in integers would be 0.
       o.Scale = 240.0 / 940;
       o.Format = OutputFormat::Png;
     }},
    {"ScaleBeforeTheFileThatNamesPng",
     {"--scale=2", "-o", "clock.png"},
     [](RenderOptions& o) {
       // When --scale=2 is read nothing has asked for PNG yet, and still the row is accepted.
       // Whether a scale suits the format can thus be decided only after the last argument.
       o.Scale = 2;
       o.Output = "clock.png";
       o.Format = OutputFormat::Png;
     }},
    {"ScaleOneForAnyFormat", {"--scale", "1.0"}, [](RenderOptions&) {}},
    {"ScaleToTheLargestPicture",
     {"--size", "1x1", "--scale", "16384", "--format", "png"},
     [](RenderOptions& o) {
       // Each side becomes 1 * 16384 = 16384 pixels, exactly the longest side allowed. The limit
       // holds for the scaled picture as well as for --size.
       o.Width = 1;
       o.Height = 1;
       o.Scale = 16384;
       o.Format = OutputFormat::Png;
     }},
    {"OutputSvgByExtension",
     {"-o", "clock.svg"},
     [](RenderOptions& o) {
       // No --format is given, so the extension alone moves the format away from Text.
       o.Output = "clock.svg";
       o.Format = OutputFormat::Svg;
     }},
    {"OutputPngByExtension",
     {"--output=out/clock.png"},
     [](RenderOptions& o) {
       o.Output = "out/clock.png";
       o.Format = OutputFormat::Png;
     }},
    {"OutputAttachedToShortOption",
     {"-oclock.PNG"},
     [](RenderOptions& o) {
       // The extension is matched without regard to case, but the name itself is kept as typed,
       // since it may be used on a case-sensitive file system.
       o.Output = "clock.PNG";
       o.Format = OutputFormat::Png;
     }},
    {"OutputOtherExtensionIsText",
     {"--output", "clock.txt"},
     [](RenderOptions& o) { o.Output = "clock.txt"; }},
    {"ExplicitFormatBeatsExtension",
     {"--format", "text", "-o", "clock.svg"},
     [](RenderOptions& o) { o.Output = "clock.svg"; }},
    {"ExplicitFormatAfterOutput",
     {"-o", "clock", "--format=png"},
     [](RenderOptions& o) {
       // The name has no extension and would give Text. An explicit format wins whether it stands
       // before or after the output option.
       o.Output = "clock";
       o.Format = OutputFormat::Png;
     }},
    {"FormatSvgToStandardOutput",
     {"--format", "svg"},
     [](RenderOptions& o) { o.Format = OutputFormat::Svg; }},
    // "-" is standard output; the format then comes from --format alone.
    {"DashIsStandardOutput", {"-o", "-"}, [](RenderOptions&) {}},
    {"DashWithFormat",
     {"--format", "png", "--output=-"},
     [](RenderOptions& o) { o.Format = OutputFormat::Png; }},
    {"DashAfterAFileName", {"-o", "clock.svg", "-o-"}, [](RenderOptions&) {}},
    {"FileNamedDash", {"-o", "./-"}, [](RenderOptions& o) { o.Output = "./-"; }},
    {"FormatEmf", {"--format=emf"}, [](RenderOptions& o) { o.Format = OutputFormat::Emf; }},
    {"LaterOptionWins",
     {"--base", "60", "--base", "24"},
     [](RenderOptions& o) { o.Settings.Grundzahl = "24"; }},
};

class AcceptedArguments : public testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedArguments, SetTheOptions) {
  const CommandLine command = Parse(GetParam().Arguments);
  // Prints the parser's own message if a row is refused, which tells at once which argument it
  // disliked.
  ASSERT_EQ(command.Action, CommandAction::Render) << command.Error;
  RenderOptions expected;
  GetParam().Expect(expected);
  ExpectSameOptions(command.Options, expected);
}

// GoogleTest builds the test name from the row's Name, so names must be unique within the table
// and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, AcceptedArguments, testing::ValuesIn(kAcceptedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Columns: a name for the row; the arguments; a part of the German message
// that must name what is wrong.
struct RejectedCase {
  const char* Name;
  std::vector<std::string_view> Arguments;
  // A fragment, so that the rest of the sentence can be reworded without touching the table. Most
  // fragments include the offending text in its German quotation marks, which proves that the
  // message repeats what was typed.
  const char* MessagePart;
};

void PrintTo(const RejectedCase& c, std::ostream* os) {
  *os << c.Name;
}

// Many rows sit right beside an accepted spelling: "--one" is a mere prefix of --one-dial, and
// "SVG" fails as a format although it works as an extension. "0x1F" reads as width 0 and height
// "1F", not as a hexadecimal number. On 30 March 2025 clocks jump from 02:00 to 03:00, so 02:30
// does not exist. A scale of 17.5 makes 940 pixels into 16450, above 16384, and 0.4 makes a height
// of 1 into 0.4, below 1.
const RejectedCase kRejectedCases[] = {
    {"UnknownLongOption", {"--colour", "red"}, "unbekannte Option „--colour“"},
    {"UnknownOptionWithValue", {"--colour=red"}, "unbekannte Option „--colour“"},
    {"UnknownShortOption", {"-x"}, "unbekannte Option „-x“"},
    {"SingleDashLongName", {"-base", "60"}, "unbekannte Option „-base“"},
    {"PrefixIsNotAnOption", {"--one"}, "unbekannte Option „--one“"},
    {"CaseMatters", {"--Base", "60"}, "unbekannte Option „--Base“"},
    {"PositionalArgument", {"clock.svg"}, "unerwartetes Argument „clock.svg“"},
    {"LoneDash", {"-"}, "unerwartetes Argument „-“"},
    {"MissingAt", {"--at"}, "„--at“ fehlt ihr Wert"},
    {"MissingBase", {"--one-dial", "--base"}, "„--base“ fehlt ihr Wert"},
    {"MissingOutput", {"-o"}, "„-o“ fehlt ihr Wert"},
    {"EmptyOutput", {"--output="}, "Dateinamen"},
    {"FlagWithValue", {"--one-dial=yes"}, "„--one-dial“ nimmt keinen Wert"},
    {"HelpWithValue", {"--help=1"}, "„--help“ nimmt keinen Wert"},
    {"MalformedAt", {"--at", "2024-01-15 12:00"}, "„2024-01-15 12:00“ ist kein gültiger Zeitpunkt"},
    {"ImpossibleAt",
     {"--at=2023-02-29T12:00:00"},
     "„2023-02-29T12:00:00“ ist kein gültiger Zeitpunkt"},
    {"AtWithABadDesignator",
     {"--at", "2024-01-15T12:00:00+1"},
     "„2024-01-15T12:00:00+1“ ist kein gültiger Zeitpunkt"},
    {"AtInTheSkippedHour",
     {"--at", "2025-03-30T02:30:00"},
     "„2025-03-30T02:30:00“ gibt es in Mitteleuropa nicht"},
    {"UnknownMode", {"--mode", "Sternzeit"}, "unbekannte Anzeige „Sternzeit“"},
    {"EmptyMode", {"--mode="}, "unbekannte Anzeige „“"},
    {"UnknownFormat", {"--format", "jpeg"}, "unbekanntes Format „jpeg“"},
    {"FormatIsCaseSensitive", {"--format=SVG"}, "unbekanntes Format „SVG“"},
    {"SizeZeroWidth", {"--size", "0x495"}, "ungültige Bildgröße „0x495“"},
    {"SizeZeroHeight", {"--size", "940x0"}, "ungültige Bildgröße „940x0“"},
    {"SizeTooWide", {"--size", "16385x495"}, "ungültige Bildgröße „16385x495“"},
    {"SizeTooHigh", {"--size", "940x16385"}, "ungültige Bildgröße „940x16385“"},
    {"SizeOverflowingInt", {"--size", "99999999999999999999x1"}, "ungültige Bildgröße"},
    {"SizeNegative", {"--size", "-940x495"}, "ungültige Bildgröße"},
    {"SizeWithPlus", {"--size", "+940x495"}, "ungültige Bildgröße"},
    {"SizeOneNumber", {"--size", "940"}, "ungültige Bildgröße"},
    {"SizeMissingHeight", {"--size", "940x"}, "ungültige Bildgröße"},
    {"SizeMissingWidth", {"--size", "x495"}, "ungültige Bildgröße"},
    {"SizeThreeNumbers", {"--size", "940x495x3"}, "ungültige Bildgröße"},
    {"SizeUpperCaseCross", {"--size", "940X495"}, "ungültige Bildgröße"},
    {"SizeWithSpaces", {"--size", "940 x 495"}, "ungültige Bildgröße"},
    {"SizeHexadecimal", {"--size", "0x1F"}, "ungültige Bildgröße"},
    {"ScaleZero", {"--scale", "0", "--format", "png"}, "ungültiger Maßstab „0“"},
    {"ScaleNegative", {"--scale", "-2", "--format", "png"}, "ungültiger Maßstab „-2“"},
    {"ScaleWithAComma", {"--scale", "0,5", "--format", "png"}, "ungültiger Maßstab „0,5“"},
    {"ScaleWithAnExponent", {"--scale", "1e1", "--format", "png"}, "ungültiger Maßstab „1e1“"},
    {"ScaleAsAFraction", {"--scale", "240/940", "--format", "png"}, "ungültiger Maßstab"},
    {"ScaleNotANumber", {"--scale", "nan", "--format", "png"}, "ungültiger Maßstab „nan“"},
    {"ScaleTwoPoints", {"--scale", "1.2.3", "--format", "png"}, "ungültiger Maßstab"},
    {"ScaleLonePoint", {"--scale=.", "--format", "png"}, "ungültiger Maßstab „.“"},
    {"ScaleForAnSvg", {"--scale", "2", "-o", "clock.svg"}, "--scale gilt nur für PNG"},
    {"ScaleForText", {"--scale", "0.5"}, "--scale gilt nur für PNG"},
    {"ScaleTooLarge",
     {"--scale", "17.5", "--format", "png"},
     "mit dem Maßstab „17.5“ für --scale hätte das Bild 940x495 eine Seite"},
    {"ScaleTooSmall",
     {"--size", "940x1", "--scale", "0.4", "--format", "png"},
     "kürzer als 1 oder länger als 16384 Pixel"},
    {"FirstErrorWins", {"--mode", "x", "--format", "y"}, "unbekannte Anzeige „x“"},
    {"ErrorBeforeHelp", {"--bogus", "--help"}, "unbekannte Option „--bogus“"},
};

class RejectedArguments : public testing::TestWithParam<RejectedCase> {};

TEST_P(RejectedArguments, FailWithAMessageNamingTheFault) {
  const CommandLine command = Parse(GetParam().Arguments);
  // Fatal, since a command that did not fail has no message worth searching.
  ASSERT_EQ(command.Action, CommandAction::Fail);
  EXPECT_NE(command.Error.find(GetParam().MessagePart), std::string::npos) << command.Error;
  // Holds for each rejected row: the message must not contain a line break, not even at its end.
  EXPECT_EQ(command.Error.find('\n'), std::string::npos) << "one line only";
}

INSTANTIATE_TEST_SUITE_P(Rows, RejectedArguments, testing::ValuesIn(kRejectedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Columns: a name for the row; the arguments; the action they ask for.
struct ActionCase {
  const char* Name;
  std::vector<std::string_view> Arguments;
  CommandAction Action;
};

void PrintTo(const ActionCase& c, std::ostream* os) {
  *os << c.Name;
}

// Arguments are read from left to right, and help or version stops the reading. So "--help
// --bogus" shows help, and the size 0x0 after --version is never complained about, while "--bogus
// --help" in the rejected table fails. After --base the word --help is just the value of that
// option.
const ActionCase kActionCases[] = {
    {"LongHelp", {"--help"}, CommandAction::ShowHelp},
    {"ShortHelp", {"-h"}, CommandAction::ShowHelp},
    {"Version", {"--version"}, CommandAction::ShowVersion},
    {"HelpAfterOptions", {"--base", "60", "--help"}, CommandAction::ShowHelp},
    {"HelpEndsTheReading", {"--help", "--bogus"}, CommandAction::ShowHelp},
    {"VersionEndsTheReading", {"--version", "--size", "0x0"}, CommandAction::ShowVersion},
    {"HelpAsAValueIsAValue", {"--base", "--help"}, CommandAction::Render},
};

class ActionArguments : public testing::TestWithParam<ActionCase> {};

TEST_P(ActionArguments, AskForTheirAction) {
  // Compares the action and nothing else; the options read before --help are left unchecked.
  EXPECT_EQ(Parse(GetParam().Arguments).Action, GetParam().Action);
}

INSTANTIATE_TEST_SUITE_P(Rows, ActionArguments, testing::ValuesIn(kActionCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Columns: an output file name; the format it implies.
struct FileNameCase {
  const char* FileName;
  OutputFormat Format;
};

// The quotation marks keep the row with the empty name visible in a failure report.
void PrintTo(const FileNameCase& c, std::ostream* os) {
  *os << '"' << c.FileName << '"';
}

// What counts is the text after the last dot of the last path component: "clock.svg.txt" and
// "pictures.svg/clock" are both Text. ".png" counts as PNG, although
// std::filesystem::path::extension would return nothing for it. Unknown endings such as wmf and
// svgz fall back to Text.
constexpr FileNameCase kFileNameCases[] = {
    {"clock.svg", OutputFormat::Svg},
    {"clock.png", OutputFormat::Png},
    {"uhr.emf", OutputFormat::Emf},
    {"UHR.EMF", OutputFormat::Emf},
    {"clock.wmf", OutputFormat::Text},
    {"CLOCK.SVG", OutputFormat::Svg},
    {"a/b.c/clock.Png", OutputFormat::Png},
    {"clock.txt", OutputFormat::Text},
    {"clock", OutputFormat::Text},
    {"", OutputFormat::Text},
    {"svg", OutputFormat::Text},
    {"clock.svg.txt", OutputFormat::Text},
    {"pictures.svg/clock", OutputFormat::Text},
    {".png", OutputFormat::Png},
    {"clock.svgz", OutputFormat::Text},
};

class FileNameFormat : public testing::TestWithParam<FileNameCase> {};

TEST_P(FileNameFormat, FollowsTheExtension) {
  EXPECT_EQ(FormatOfFileName(GetParam().FileName), GetParam().Format) << GetParam().FileName;
}

// No name generator here: file names contain dots and slashes, which GoogleTest does not allow in
// test names, so the rows are numbered instead.
INSTANTIATE_TEST_SUITE_P(Names, FileNameFormat, testing::ValuesIn(kFileNameCases));

}  // namespace
}  // namespace quivendel
