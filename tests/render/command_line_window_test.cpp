#include "render/command_line_window.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "render/text_readout.h"
#include "support/named_case.h"

namespace quivendel {
namespace {

// The window's state and readings for a moment given as --at would give it.
class CommandLineWindowTest : public testing::Test {
 protected:
  static RenderOptions At(LocalDate date, std::int32_t millisecondOfDay) {
    RenderOptions options;
    options.At = LocalMoment{date, millisecondOfDay};
    return options;
  }
  static constexpr std::int32_t kNoon = 43'200'000;
  static constexpr LocalDate kWinterDay{2024, 1, 15};
};

TEST_F(CommandLineWindowTest, StateFollowsTheWindowsDefaults) {
  CommandLineWindow window(At(kWinterDay, kNoon));
  const PictureSettings& s = window.Settings();
  EXPECT_TRUE(s.SecondDialShown);
  EXPECT_FALSE(s.SummerTime);
  EXPECT_EQ(s.Direction, 1);
  // pi/2 rounded to double, bit for bit.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(s.AngleOffset), 0x3FF921FB54442D18u);
  EXPECT_EQ(s.Mode, SecondDialMode::Weltzeit);
  EXPECT_TRUE(s.LabelsShown);
  EXPECT_EQ(s.Width, 940);
  EXPECT_EQ(s.Height, 495);
  EXPECT_EQ(s.Grundzahl->Text(), "100");
  EXPECT_EQ(s.Tagstunden->Text(), "100");
  EXPECT_EQ(s.Laenge->Text(), "13");
  ASSERT_NE(s.Clock, nullptr);
  EXPECT_EQ(s.Clock->Now().MillisecondOfDay, kNoon);
}

TEST_F(CommandLineWindowTest, FlagsAndSizeReachTheSettings) {
  RenderOptions options = At(kWinterDay, kNoon);
  options.OneDial = true;
  options.Clockwise = true;
  options.NoLabels = true;
  options.Mode = SecondDialMode::Ortszeit;
  options.Width = 472;
  options.Height = 300;
  CommandLineWindow window(options);
  const PictureSettings& s = window.Settings();
  EXPECT_FALSE(s.SecondDialShown);
  EXPECT_EQ(s.Direction, -1);
  EXPECT_FALSE(s.LabelsShown);
  EXPECT_EQ(s.Mode, SecondDialMode::Ortszeit);
  EXPECT_EQ(s.Width, 472);
  EXPECT_EQ(s.Height, 300);
}

// Columns: the local date of --at; whether summer time is in force on it.
struct SummerCase {
  LocalDate Date;
  bool SummerTime;
};

void PrintTo(const SummerCase& c, std::ostream* os) {
  *os << c.Date.Year << "-" << c.Date.Month << "-" << c.Date.Day;
}

constexpr SummerCase kSummerCases[] = {
    {{2024, 3, 30}, false},  {{2024, 3, 31}, true}, {{2024, 10, 26}, true},
    {{2024, 10, 27}, false}, {{1979, 7, 1}, false}, {{2025, 3, 30}, true},
};

class SummerTimeOfAt : public CommandLineWindowTest,
                       public testing::WithParamInterface<SummerCase> {};

// The flag the window would set on activation, from the date of --at, even
// at the first millisecond of the day.
TEST_P(SummerTimeOfAt, DecidesTheFlagAndTheFirstLabel) {
  CommandLineWindow window(At(GetParam().Date, 0));
  EXPECT_EQ(window.Settings().SummerTime, GetParam().SummerTime);
  const std::string text = TextReadout(window.Settings());
  EXPECT_EQ(text.substr(0, text.find(' ')), GetParam().SummerTime ? "MMESZ" : "MMEZ");
}

INSTANTIATE_TEST_SUITE_P(Dates, SummerTimeOfAt, testing::ValuesIn(kSummerCases));

TEST_F(CommandLineWindowTest, TextReadoutOfTheDefaultsAtNoon) {
  CommandLineWindow window(At(kWinterDay, kNoon));
  EXPECT_EQ(TextReadout(window.Settings()), "MMEZ 50:00:00 12:00:00\nMWZ 45:83:33 11:00:00\n");
}

TEST_F(CommandLineWindowTest, ReadoutPrintsLabelsEvenWithoutLabelsInThePicture) {
  RenderOptions options = At(kWinterDay, kNoon);
  options.NoLabels = true;
  options.Hours = "150";
  options.OneDial = true;
  CommandLineWindow window(options);
  EXPECT_EQ(TextReadout(window.Settings()), "MMEZ 075:00:00 12:00:00\n");
}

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

void PrintTo(const CorrectionCase& c, std::ostream* os) {
  *os << c.Name;
}

const CorrectionCase kCorrectionCases[] = {
    {"NothingToCorrect", [](RenderOptions&) {}, {}},
    {"BaseAboveRange",
     [](RenderOptions& o) { o.Base = "250"; },
     {"Feld „Grundzahl“: statt „250“ gilt 200"}},
    {"BaseNotANumber",
     [](RenderOptions& o) { o.Base = "abc"; },
     {"Feld „Grundzahl“: statt „abc“ gilt 1"}},
    {"HoursLeadingZeros",
     [](RenderOptions& o) { o.Hours = "007"; },
     {"Feld „Stunden/Tag“: statt „007“ gilt 7"}},
    {"HoursEmpty", [](RenderOptions& o) { o.Hours = ""; }, {"Feld „Stunden/Tag“: statt „“ gilt 1"}},
    {"BothInFieldOrder",
     [](RenderOptions& o) {
       o.Hours = "0";
       o.Base = "$C8";
     },
     {"Feld „Grundzahl“: statt „$C8“ gilt 200", "Feld „Stunden/Tag“: statt „0“ gilt 1"}},
    // Weltzeit does not read the longitude, so nothing is corrected.
    {"LongitudeUnreadInWeltzeit", [](RenderOptions& o) { o.Longitude = "abc"; }, {}},
    {"LongitudeInSternzeit",
     [](RenderOptions& o) {
       o.Longitude = "-200";
       o.Mode = SecondDialMode::Sternzeit;
     },
     {"Feld „geogr.Länge“: statt „-200“ gilt -180"}},
    {"LongitudeInOrtszeit",
     [](RenderOptions& o) {
       o.Longitude = "-";
       o.Mode = SecondDialMode::Ortszeit;
     },
     {"Feld „geogr.Länge“: statt „-“ gilt 0"}},
    {"LongitudeUnreadWithOneDial",
     [](RenderOptions& o) {
       o.Longitude = "abc";
       o.Mode = SecondDialMode::Ortszeit;
       o.OneDial = true;
     },
     {}},
};

class FieldCorrections : public CommandLineWindowTest,
                         public testing::WithParamInterface<CorrectionCase> {};

TEST_P(FieldCorrections, NameTheFieldAndTheValueUsed) {
  RenderOptions options = At(kWinterDay, kNoon);
  GetParam().Change(options);
  CommandLineWindow window(options);
  EXPECT_TRUE(window.Corrections().empty()) << "nothing is read before the picture";
  TextReadout(window.Settings());
  EXPECT_EQ(window.Corrections(), GetParam().Lines);
}

INSTANTIATE_TEST_SUITE_P(Rows, FieldCorrections, testing::ValuesIn(kCorrectionCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quivendel
