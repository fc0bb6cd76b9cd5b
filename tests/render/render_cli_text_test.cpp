// quivendel-render as scripts call it: the text format, the field
// corrections, help and version, run as the built program.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "run_program.h"
#include "support/berlin_zone.h"
#include "support/named_case.h"
#include "time/utc_clock.h"

namespace quivendel {
namespace {

using testing_support::ProgramRun;
using testing_support::RunProgram;
using testing_support::RunSetup;

const std::string kProgram = QUIVENDEL_RENDER_PROGRAM;

// Columns: a name for the row; the arguments; the exact standard output.
// The sidereal rows come from the IAU 1982 expression for Greenwich mean
// sidereal time (24110.54841 s + 8640184.812866 s T + ...), evaluated apart
// from the program; the first is the published 6 h 39 m 52.27 s at 0 h UT on
// 1 January 2000 (local winter time 01:00).
struct TextCase {
  const char* Name;
  std::vector<std::string> Arguments;
  const char* Out;
};

void PrintTo(const TextCase& c, std::ostream* os) {
  *os << c.Name;
}

const TextCase kTextCases[] = {
    {"DefaultsAtNoon",
     {"--at", "2024-01-15T12:00:00.000"},
     "MMEZ 50:00:00 12:00:00\nMWZ 45:83:33 11:00:00\n"},
    {"ExactHourCount",
     {"--hours", "150", "--at", "2024-01-15T12:00:00.000", "--one-dial"},
     "MMEZ 075:00:00 12:00:00\n"},
    {"ValuesAfterEquals",
     {"--hours=150", "--at=2024-01-15T12:00:00", "--one-dial"},
     "MMEZ 075:00:00 12:00:00\n"},
    {"PictureFlagsLeaveTheText",
     {"--at", "2024-01-15T12:00:00", "--clockwise", "--no-labels", "--size", "1x1"},
     "MMEZ 50:00:00 12:00:00\nMWZ 45:83:33 11:00:00\n"},
    {"ExplicitTextFormat",
     {"--format", "text", "--at", "2024-01-15T12:00:00"},
     "MMEZ 50:00:00 12:00:00\nMWZ 45:83:33 11:00:00\n"},
    {"OrdinaryHours",
     {"--hours", "24", "--base", "60", "--at", "2024-01-15T13:45:30.250"},
     "MMEZ 13:45:30 13:45:30\nMWZ 12:45:30 12:45:30\n"},
    {"LargestDivisionAtTheLastMillisecond",
     {"--hours", "200", "--base", "200", "--at", "2024-01-15T23:59:59.999"},
     "MMEZ 199:199:199 23:59:59\nMWZ 191:133:066 22:59:59\n"},
    {"WorldTimeWrapsBeforeMidnight",
     {"--at", "2024-01-15T00:30:00"},
     "MMEZ 02:08:33 00:30:00\nMWZ 97:91:66 23:30:00\n"},
    {"SummerTime",
     {"--at", "2024-07-01T12:00:00"},
     "MMESZ 50:00:00 12:00:00\nMWZ 41:66:66 10:00:00\n"},
    // Summer time begins at 02:00 and ends at 03:00 on its Sundays.
    {"WinterTimeUntilTwoOnTheDaySummerTimeBegins",
     {"--at", "2024-03-31T00:00:00"},
     "MMEZ 00:00:00 00:00:00\nMWZ 95:83:33 23:00:00\n"},
    {"SummerTimeFromThreeOnTheDaySummerTimeBegins",
     {"--at", "2024-03-31T03:00:00"},
     "MMESZ 12:50:00 03:00:00\nMWZ 04:16:66 01:00:00\n"},
    {"SummerTimeUntilThreeOnTheDaySummerTimeEnds",
     {"--at", "2024-10-27T01:00:00"},
     "MMESZ 04:16:66 01:00:00\nMWZ 95:83:33 23:00:00\n"},
    {"TheRepeatedHourIsFirstSummerTime",
     {"--at", "2024-10-27T02:30:00"},
     "MMESZ 10:41:66 02:30:00\nMWZ 02:08:33 00:30:00\n"},
    {"TheRepeatedHoursSecondPass",
     {"--at", "2024-10-27T02:30:00+01:00"},
     "MMEZ 10:41:66 02:30:00\nMWZ 06:25:00 01:30:00\n"},
    {"WinterTimeAfterThreeOnTheDaySummerTimeEnds",
     {"--at", "2024-10-27T23:59:59.999"},
     "MMEZ 99:99:99 23:59:59\nMWZ 95:83:33 22:59:59\n"},
    // From 1981 to 1995 summer time ended on the last Sunday of September.
    {"WinterTimeInOctober1990",
     {"--at", "1990-10-15T12:00:00"},
     "MMEZ 50:00:00 12:00:00\nMWZ 45:83:33 11:00:00\n"},
    {"InstantInUtc",
     {"--at", "2024-01-15T11:00:00.000Z"},
     "MMEZ 50:00:00 12:00:00\nMWZ 45:83:33 11:00:00\n"},
    {"InstantInNewYork",
     {"--at", "2024-07-01T06:00:00-04:00"},
     "MMESZ 50:00:00 12:00:00\nMWZ 41:66:66 10:00:00\n"},
    {"SummerTimeOneDial",
     {"--at", "2024-07-01T12:00:00", "--one-dial"},
     "MMESZ 50:00:00 12:00:00\n"},
    {"SiderealTimeJ2000",
     {"--at", "2000-01-01T01:00:00", "--mode", "sternzeit", "--longitude", "0"},
     "MMEZ 04:16:66 01:00:00\nMSZ 27:76:88 06:39:52\n"},
    {"SiderealTimeFifteenDegreesEast",
     {"--at", "2000-01-01T01:00:00", "--mode=sternzeit", "--longitude=15"},
     "MMEZ 04:16:66 01:00:00\nMSZ 31:93:54 07:39:52\n"},
    {"SiderealTimeWithNegativeWorldHours",
     {"--at", "2024-01-15T00:30:00", "--mode", "sternzeit"},
     "MMEZ 02:08:33 00:30:00\nMSZ 33:17:53 07:57:43\n"},
    {"SiderealTimeAtNoon",
     {"--at", "2024-01-15T12:00:00", "--mode", "sternzeit"},
     "MMEZ 50:00:00 12:00:00\nMSZ 81:22:31 19:29:36\n"},
    {"MeanTimeOnTheZoneMeridian",
     {"--at", "2024-01-15T12:00:00", "--mode", "ortszeit", "--longitude", "15"},
     "MMEZ 50:00:00 12:00:00\nMOZ 50:00:00 12:00:00\n"},
    {"MeanTimeEightMinutesBehind",
     {"--at", "2024-01-15T12:00:00", "--mode", "ortszeit"},
     "MMEZ 50:00:00 12:00:00\nMOZ 49:44:44 11:52:00\n"},
    {"MeanTimeWrapsBeforeMidnight",
     {"--at", "2024-01-15T00:05:00", "--mode", "ortszeit"},
     "MMEZ 00:34:72 00:05:00\nMOZ 99:79:16 23:57:00\n"},
    // In summer as in winter world time + L/15 h.
    {"MeanTimeInSummer",
     {"--at", "2024-07-01T12:00:00", "--mode", "ortszeit"},
     "MMESZ 50:00:00 12:00:00\nMOZ 45:27:77 10:52:00\n"},
    {"MeanTimeInSummerOnTheZoneMeridian",
     {"--at", "2025-07-15T12:00:00", "--mode", "ortszeit", "--longitude", "15"},
     "MMESZ 50:00:00 12:00:00\nMOZ 45:83:33 11:00:00\n"},
};

class TextFormat : public testing::TestWithParam<TextCase> {};

TEST_P(TextFormat, PrintsOneLinePerDial) {
  const ProgramRun run = RunProgram(kProgram, GetParam().Arguments);
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(run.Out, GetParam().Out);
  EXPECT_EQ(run.Err, "");
}

INSTANTIATE_TEST_SUITE_P(Rows, TextFormat, testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Columns: a name for the row; the arguments; the exact standard output; the
// exact standard error.
struct CorrectionCase {
  const char* Name;
  std::vector<std::string> Arguments;
  const char* Out;
  const char* Err;
};

void PrintTo(const CorrectionCase& c, std::ostream* os) {
  *os << c.Name;
}

const CorrectionCase kCorrectionCases[] = {
    {"BaseClampedDown",
     {"--base", "250", "--at", "2024-01-15T12:00:00"},
     "MMEZ 50:000:000 12:00:00\nMWZ 45:166:133 11:00:00\n",
     "quivendel-render: Feld „Grundzahl“: statt „250“ gilt 200\n"},
    {"HoursSaturated",
     {"--hours", "99999999999999999999", "--at", "2024-01-15T12:00:00", "--one-dial"},
     "MMEZ 100:00:00 12:00:00\n",
     "quivendel-render: Feld „Stunden/Tag“: statt „99999999999999999999“ gilt 200\n"},
    {"BothFields",
     {"--base", "abc", "--hours", "007", "--at", "2024-01-15T12:00:00", "--one-dial"},
     "MMEZ 03:00:00 12:00:00\n",
     "quivendel-render: Feld „Grundzahl“: statt „abc“ gilt 1\n"
     "quivendel-render: Feld „Stunden/Tag“: statt „007“ gilt 7\n"},
    {"LongitudeInSternzeit",
     {"--longitude", "-200", "--mode", "sternzeit", "--at", "2000-01-01T01:00:00"},
     "MMEZ 04:16:66 01:00:00\nMSZ 77:76:88 18:39:52\n",  // twelve hours from J2000's value
     "quivendel-render: Feld „geogr.Länge“: statt „-200“ gilt -180\n"},
    // Digits before a stray character keep their sign: 13 degrees west, world
    // time 11:00 less 52 minutes.
    {"LongitudeStoppedKeepsItsSign",
     {"--longitude=-13.5", "--mode", "ortszeit", "--at", "2024-01-15T12:00:00"},
     "MMEZ 50:00:00 12:00:00\nMOZ 42:22:22 10:08:00\n",
     "quivendel-render: Feld „geogr.Länge“: statt „-13.5“ gilt -13\n"},
    // The typed text is shown with its line break escaped: still one line.
    {"TypedTextWithALineBreak",
     {"--base", "6\n0", "--at", "2024-01-15T12:00:00", "--one-dial"},
     "MMEZ 50:00:00 12:00:00\n",
     "quivendel-render: Feld „Grundzahl“: statt „6\\n0“ gilt 6\n"},
    // A byte that starts no UTF-8 character is escaped too.
    {"TypedTextNotUtf8",
     {"--base", "6\xff", "--at", "2024-01-15T12:00:00", "--one-dial"},
     "MMEZ 50:00:00 12:00:00\n",
     "quivendel-render: Feld „Grundzahl“: statt „6\\xff“ gilt 6\n"},
    {"LongitudeUnreadInWeltzeit",
     {"--longitude", "abc", "--at", "2024-01-15T12:00:00"},
     "MMEZ 50:00:00 12:00:00\nMWZ 45:83:33 11:00:00\n",
     ""},
};

class FieldCorrection : public testing::TestWithParam<CorrectionCase> {};

TEST_P(FieldCorrection, IsReportedOnStandardErrorAndStillSucceeds) {
  const ProgramRun run = RunProgram(kProgram, GetParam().Arguments);
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Out, GetParam().Out);
  EXPECT_EQ(run.Err, GetParam().Err);
}

INSTANTIATE_TEST_SUITE_P(Rows, FieldCorrection, testing::ValuesIn(kCorrectionCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(RenderCommand, HelpIsGermanOnStandardOutput) {
  for (const char* option : {"--help", "-h"}) {
    const ProgramRun run = RunProgram(kProgram, {option});
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_TRUE(run.Out.starts_with("Aufruf: quivendel-render [Optionen]\n")) << run.Out;
    for (const char* part :
         {"--at JJJJ-MM-TTThh:mm:ss[.mmm][Z|+hh:mm|-hh:mm]", "„Grundzahl“", "„Stunden/Tag“",
          "„geogr.Länge“", "--mode weltzeit|sternzeit|ortszeit", "--one-dial", "--clockwise",
          "--no-labels", "--size", "--format text|svg|png", "-o, --output DATEI", "--version"}) {
      EXPECT_NE(run.Out.find(part), std::string::npos) << part;
    }
  }
}

// Every line fits an 80-column console: at most 79 characters, as Windows'
// console takes a line of 80 on to the next one.
TEST(RenderCommand, HelpFitsEightyColumns) {
  const ProgramRun run = RunProgram(kProgram, {"--help"});
  std::size_t lines = 0;
  for (std::size_t start = 0; start < run.Out.size(); ++lines) {
    const std::size_t end = run.Out.find('\n', start);
    ASSERT_NE(end, std::string::npos) << "the help ends with a line break";
    const std::string line = run.Out.substr(start, end - start);
    std::size_t characters = 0;
    for (const char c : line) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    EXPECT_LE(characters, 79u) << line;
    start = end + 1;
  }
  EXPECT_GT(lines, 20u);
}

TEST(RenderCommand, VersionIsTheProjectVersion) {
  const ProgramRun run = RunProgram(kProgram, {"--version"});
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Out, "quivendel-render " QUIVENDEL_VERSION "\n");
  EXPECT_EQ(run.Err, "");
}

// Seconds since midnight of a civil text hh:mm:ss.
int SecondsOf(const std::string& civil) {
  return std::stoi(civil.substr(0, 2)) * 3600 + std::stoi(civil.substr(3, 2)) * 60 +
         std::stoi(civil.substr(6, 2));
}

int SecondsOfDay(std::int32_t millisecondOfDay) {
  return millisecondOfDay / 1000;
}

// How many seconds `shown` is after `clock`, across midnight too.
int Lag(int shown, int clock) {
  return ((shown - clock) % 86400 + 86400) % 86400;  // [0, 86399]
}

// Without --at the program reads the computer's clock, and whatever zone
// the computer is set to, its first dial shows Berlin's wall clock (the
// system's zone data) and its label, its second world time, within a few
// seconds.
TEST(RenderCommand, WithoutAtShowsCentralEuropeanTimeNowInEveryZone) {
  ASSERT_TRUE(testing_support::BerlinZone::Installed()) << "no zone data (tzdata)";
  for (const char* tz : {"Europe/Berlin", "UTC", "America/New_York", "Asia/Tokyo", ""}) {
    RunSetup setup;
    if (*tz) setup.Environment.push_back(std::string("TZ=") + tz);
    const Instant before = SystemClock().Now();
    testing_support::BerlinReading berlin;
    {
      const testing_support::BerlinZone zone;
      berlin = zone.At(before);
    }
    const ProgramRun run = RunProgram(kProgram, {}, setup);
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    std::smatch lines;
    const std::regex twoLines(
        "(MMEZ|MMESZ) \\d\\d:\\d\\d:\\d\\d (\\d\\d:\\d\\d:\\d\\d)\nMWZ "
        "\\d\\d:\\d\\d:\\d\\d (\\d\\d:\\d\\d:\\d\\d)\n");
    ASSERT_TRUE(std::regex_match(run.Out, lines, twoLines)) << run.Out;
    EXPECT_LE(Lag(SecondsOf(lines[2]), SecondsOfDay(berlin.MillisecondOfDay)), 5)
        << tz << ": shown " << lines[2];
    const auto utcSeconds =
        std::chrono::floor<std::chrono::seconds>(before.time_since_epoch()).count() % 86400;
    EXPECT_LE(Lag(SecondsOf(lines[3]), static_cast<int>(utcSeconds)), 5)
        << tz << ": world time " << lines[3];
    // A change of summer time within the run would show here, twice a year.
    EXPECT_EQ(lines[1], berlin.SummerTime ? "MMESZ" : "MMEZ") << tz;
  }
}

// The text format needs no display and no Qt: a display that cannot be
// reached and a platform that needs one change nothing, and none of Qt's
// libraries is loaded (the dynamic loader's own trace says which ones are);
// nor the shared C++ runtime, which the program carries in itself, except
// in the sanitizers' builds.
TEST(RenderCommand, TextNeedsNoDisplayAndLoadsNoQt) {
  RunSetup setup;
  setup.Environment.insert(setup.Environment.end(), {"DISPLAY=:97", "WAYLAND_DISPLAY=nowhere-0",
                                                     "QT_QPA_PLATFORM=xcb", "LD_DEBUG=libs"});
  const ProgramRun run = RunProgram(kProgram, {"--at", "2024-01-15T12:00:00"}, setup);
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Out, "MMEZ 50:00:00 12:00:00\nMWZ 45:83:33 11:00:00\n");
  EXPECT_NE(run.Err.find("libc.so"), std::string::npos) << "the loader trace is there";
  EXPECT_EQ(run.Err.find("libQt6"), std::string::npos) << run.Err;
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(run.Err.find("libstdc++"), std::string::npos) << run.Err;
#endif
}

TEST(RenderCommand, TextRunsWithAnEmptyEnvironment) {
  RunSetup setup;
  setup.Environment = {};
  const ProgramRun run = RunProgram(kProgram, {"--at", "2024-01-15T12:00:00"}, setup);
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Out, "MMEZ 50:00:00 12:00:00\nMWZ 45:83:33 11:00:00\n");
  EXPECT_EQ(run.Err, "");
}

}  // namespace
}  // namespace quivendel
