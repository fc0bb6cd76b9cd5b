/*
 * Checks that a CommandLineWindow built from RenderOptions takes over their settings, size and
 * instant, and that TextReadout turns it into one line of text per dial. The instant is fixed
 * through At in nearly every test, so the expected texts are exact. Two tables drive the
 * parameterized tests, one around the changes to and from summer time, one with field texts that
 * need correcting. Corrections exist only once a readout has been made, so those tests look at the
 * window before and after it.
 */
#include "render/command_line_window.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "form/readings_text.h"
#include "render/text_readout.h"
#include "support/named_case.h"

namespace quivendel {
namespace {

using namespace std::chrono;

// 15 January 2024, 12:00 in Berlin.
constexpr Instant kWinterNoon = sys_days{2024y / January / 15} + 11h;

// The window's state and readings for an instant given as --at would give it.
class CommandLineWindowTest : public testing::Test {
 protected:
  // Leaves everything but the instant at its default, so a test states only what it changes.
  static RenderOptions At(Instant instant) {
    RenderOptions options;
    options.At = instant;
    return options;
  }
};

TEST_F(CommandLineWindowTest, StateFollowsTheWindowsDefaults) {
  CommandLineWindow window(At(kWinterNoon));
  EXPECT_EQ(window.Settings(), ClockSettings{});
  // pi/2 rounded to double, bit for bit.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(window.Frame().AngleOffset), 0x3FF921FB54442D18u);
  // The size when the options name none.
  EXPECT_EQ(window.Frame().Width, 940);
  EXPECT_EQ(window.Frame().Height, 495);
  EXPECT_EQ(window.At(), kWinterNoon);
}

TEST_F(CommandLineWindowTest, WithoutAtTheInstantIsTheSystemClocks) {
  // Taken before the window is built: its instant must lie between this reading and the one in the
  // last check, as no exact value can be expected.
  const Instant before = SystemClock().Now();
  const CommandLineWindow window{RenderOptions{}};
  EXPECT_GE(window.At(), before);
  EXPECT_LE(window.At(), SystemClock().Now());
}

// Each value is set before the window is built, and the size differs from the default 940 x 495 in
// both directions, so a dropped option shows.
TEST_F(CommandLineWindowTest, SettingsAndSizeReachThePicture) {
  RenderOptions options = At(kWinterNoon);
  options.Settings.SecondDialShown = false;
  options.Settings.CounterClockwise = false;
  options.Settings.LabelsShown = false;
  options.Settings.Mode = SecondDialMode::Ortszeit;
  options.Width = 472;
  options.Height = 300;
  CommandLineWindow window(options);
  EXPECT_EQ(window.Settings(), options.Settings);
  EXPECT_EQ(window.Frame().Width, 472);
  EXPECT_EQ(window.Frame().Height, 300);
}

// Columns: a name; the instant of --at; whether summer time is in force.
struct SummerCase {
  const char* Name;
  // In milliseconds, so that a row can stand at the last one before a change, 00:59:59.999 UTC.
  sys_time<milliseconds> Utc;
  bool SummerTime;
};

// Midnight UTC of the last Sundays in March and October; the change comes one hour later, at 01:00
// UTC.
constexpr sys_days kSpring2024 = 2024y / March / 31;
constexpr sys_days kAutumn2024 = 2024y / October / 27;

// Germany had no summer time in 1979, and in 1995 it still ended in September, so a rule fixed to
// the 2024 dates would fail the last two rows.
const SummerCase kSummerCases[] = {
    {"SaturdayBeforeSpring", kSpring2024 - days{1} + 12h, false},
    {"SpringSundayBeforeOneUtc", kSpring2024 + 1h - 1ms, false},
    {"SpringSundayFromOneUtc", kSpring2024 + 1h, true},
    {"AutumnSundayBeforeOneUtc", kAutumn2024 + 1h - 1ms, true},
    {"AutumnSundayFromOneUtc", kAutumn2024 + 1h, false},
    {"Summer1979", sys_days{1979y / July / 1} + 12h, false},
    {"LastSundayOfSeptember1995", sys_days{1995y / September / 24} + 12h, false},
};

// The fixture already is a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SummerTimeOfAt : public CommandLineWindowTest,
                       public testing::WithParamInterface<SummerCase> {};

// The first label follows the instant of --at, to the millisecond.
TEST_P(SummerTimeOfAt, DecidesTheFirstLabel) {
  CommandLineWindow window(At(GetParam().Utc));
  const std::string text = TextReadout(window);
  EXPECT_EQ(text.substr(0, text.find(' ')), GetParam().SummerTime ? "MMESZ" : "MMEZ");
}

INSTANTIATE_TEST_SUITE_P(Instants, SummerTimeOfAt, testing::ValuesIn(kSummerCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Noon is half of the day's 100 hours, 50:00:00; 11:00 is 11/24 of them, 45.8333, hence 45:83:33.
TEST_F(CommandLineWindowTest, TextReadoutOfTheDefaultsAtNoon) {
  CommandLineWindow window(At(kWinterNoon));
  EXPECT_EQ(TextReadout(window), "MMEZ 50:00:00 12:00:00\nMWZ 45:83:33 11:00:00\n");
}

// Half of 150 hours is 75, written with three digits as 075.
TEST_F(CommandLineWindowTest, ReadoutPrintsLabelsEvenWithoutLabelsInThePicture) {
  RenderOptions options = At(kWinterNoon);
  options.Settings.LabelsShown = false;
  options.Settings.Tagstunden = "150";
  options.Settings.SecondDialShown = false;
  CommandLineWindow window(options);
  EXPECT_EQ(TextReadout(window), "MMEZ 075:00:00 12:00:00\n");
}

// The report's strings are printed unchanged, "1:2:3" without padding, and an absent second dial
// leaves no line.
TEST(ReadoutText, OneLinePerDialFirstDialFirst) {
  PictureReport report{{"MMESZ", "041:66:66", "10:00:00"}, DialReport{"MSZ", "1:2:3", "04:05:06"}};
  EXPECT_EQ(ReadoutText(report), "MMESZ 041:66:66 10:00:00\nMSZ 1:2:3 04:05:06\n");
  report.Second.reset();
  EXPECT_EQ(ReadoutText(report), "MMESZ 041:66:66 10:00:00\n");
}

// Columns: a name for the row; how the options differ from the defaults; the
// correction lines the window reports after one picture.
struct CorrectionCase {
  const char* Name;
  std::function<void(RenderOptions&)> Change;
  std::vector<std::string> Lines;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CorrectionCase.
void PrintTo(const CorrectionCase& c, std::ostream* os) {
  *os << c.Name;
}

const CorrectionCase kCorrectionCases[] = {
    {"NothingToCorrect", [](RenderOptions&) {}, {}},
    {"BaseAboveRange",
     [](RenderOptions& o) { o.Settings.Grundzahl = "250"; },
     {"Feld „Grundzahl“: statt „250“ gilt 200"}},
    {"BaseNotANumber",
     [](RenderOptions& o) { o.Settings.Grundzahl = "abc"; },
     {"Feld „Grundzahl“: statt „abc“ gilt 1"}},
    {"HoursLeadingZeros",
     [](RenderOptions& o) { o.Settings.Tagstunden = "007"; },
     {"Feld „Stunden/Tag“: statt „007“ gilt 7"}},
    {"HoursEmpty",
     [](RenderOptions& o) { o.Settings.Tagstunden = ""; },
     {"Feld „Stunden/Tag“: statt „“ gilt 1"}},
    {"BothInFieldOrder",
     [](RenderOptions& o) {
       o.Settings.Tagstunden = "0";
       // Hexadecimal C8 is 12 * 16 + 8 = 200; the value is kept, yet a line appears because the
       // text differs from "200", as with "007".
       o.Settings.Grundzahl = "$C8";
     },
     {"Feld „Grundzahl“: statt „$C8“ gilt 200", "Feld „Stunden/Tag“: statt „0“ gilt 1"}},
    // Weltzeit does not read the longitude, so nothing is corrected.
    {"LongitudeUnreadInWeltzeit", [](RenderOptions& o) { o.Settings.Laenge = "abc"; }, {}},
    {"LongitudeInSternzeit",
     [](RenderOptions& o) {
       o.Settings.Laenge = "-200";
       // Without this the mode would stay Weltzeit, which leaves the longitude unread.
       o.Settings.Mode = SecondDialMode::Sternzeit;
     },
     {"Feld „geogr.Länge“: statt „-200“ gilt -180"}},
    {"LongitudeInOrtszeit",
     [](RenderOptions& o) {
       // A sign without digits counts as 0 here, whereas unreadable text in the base gives 1.
       o.Settings.Laenge = "-";
       o.Settings.Mode = SecondDialMode::Ortszeit;
     },
     {"Feld „geogr.Länge“: statt „-“ gilt 0"}},
    {"LongitudeUnreadWithOneDial",
     [](RenderOptions& o) {
       o.Settings.Laenge = "abc";
       o.Settings.Mode = SecondDialMode::Ortszeit;
       // With the second dial hidden, even Ortszeit reads no longitude.
       o.Settings.SecondDialShown = false;
     },
     {}},
};

class FieldCorrections : public CommandLineWindowTest,
                         public testing::WithParamInterface<CorrectionCase> {};

TEST_P(FieldCorrections, NameTheFieldAndTheValueUsed) {
  RenderOptions options = At(kWinterNoon);
  GetParam().Change(options);
  CommandLineWindow window(options);
  EXPECT_TRUE(window.Corrections().empty()) << "nothing is read before the picture";
  // Called only for its effect: producing the readout reads the fields and records the
  // corrections.
  TextReadout(window);
  EXPECT_EQ(window.Corrections(), GetParam().Lines);
}

INSTANTIATE_TEST_SUITE_P(Rows, FieldCorrections, testing::ValuesIn(kCorrectionCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quivendel
