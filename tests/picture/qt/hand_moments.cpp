/*
 * Holds a fixed table of wall times with dial settings, and turns a row into a paintable picture
 * or its time into text. MomentPicture passes the row's wall time through InstantOf and lays the
 * row's settings over the defaults, while MomentText formats the wall time directly, without
 * converting it. The rows are built once and only read afterwards.
 */
#include "hand_moments.h"

#include <cstdio>

#include "time/central_european_time.h"

namespace quivendel {
namespace {

constexpr double kAngleOffset = 1.5707963267948966;  // π/2: zero at three o'clock

// Builds the time as milliseconds since midnight: 8:10:24 gives ((8 * 60 + 10) * 60 + 24) * 1000 =
// 29424000. The last second of a day gives 86399000, which still fits an int.
constexpr LocalMoment At(int year, int month, int day, int h, int m, int s) {
  return {{year, month, day}, ((h * 60 + m) * 60 + s) * 1000};
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references to its rows
// stay valid.
const std::vector<HandMoment>& HandMoments() {
  static const std::vector<HandMoment> rows = {
      // Counter-clockwise ("mathematische Richtung" checked).
      {"DecimalMorning", At(2025, 1, 15, 8, 10, 24), "100", "100", false, false},
      {"DecimalBeforeNoon", At(2025, 1, 15, 11, 0, 39), "100", "100", false, false},
      {"DecimalNight", At(2025, 1, 15, 22, 46, 2), "100", "100", false, false},
      {"CivilEarly", At(2025, 1, 15, 3, 37, 6), "60", "24", false, false},
      {"CivilAfternoon", At(2025, 1, 15, 15, 37, 9), "60", "24", false, false},
      {"CivilNight", At(2025, 1, 15, 21, 22, 24), "60", "24", false, false},
      {"MostMarksMorningOneDial", At(2025, 1, 15, 8, 59, 9), "200", "200", false, true},
      {"MostMarksEveningOneDial", At(2025, 1, 15, 20, 37, 33), "200", "200", false, true},
      {"Base60SummerEarly", At(2025, 7, 15, 4, 32, 34), "60", "100", false, false},
      {"Base60SummerMorning", At(2025, 7, 15, 9, 27, 19), "60", "100", false, false},
      {"Hours200NightOneDial", At(2025, 1, 15, 21, 17, 12), "100", "200", false, true},
      // Clockwise.
      {"DecimalClockwiseSummerEarly", At(2025, 7, 15, 3, 37, 58), "100", "100", true, false},
      {"DecimalClockwiseSummerMorning", At(2025, 7, 15, 10, 36, 13), "100", "100", true, false},
      {"CivilClockwiseMorningOneDial", At(2025, 7, 15, 8, 52, 52), "60", "24", true, true},
      {"CivilClockwiseEveningOneDial", At(2025, 7, 15, 20, 53, 22), "60", "24", true, true},
      {"MostMarksClockwiseMorning", At(2025, 1, 15, 9, 15, 53), "200", "200", true, false},
      {"MostMarksClockwiseAfternoon", At(2025, 1, 15, 14, 2, 42), "200", "200", true, false},
      {"Base200Hours24ClockwiseEarly", At(2025, 1, 15, 3, 37, 32), "200", "24", true, false},
      {"Base200Hours24ClockwiseMorning", At(2025, 1, 15, 9, 22, 46), "200", "24", true, false},
      {"Hours24ClockwiseSummerMorning", At(2025, 7, 15, 9, 54, 51), "100", "24", true, false},
      {"Hours24ClockwiseSummerAfternoon", At(2025, 7, 15, 16, 5, 12), "100", "24", true, false},
  };
  return rows;
}

std::string MomentText(const LocalMoment& at) {
  const int ms = at.MillisecondOfDay;
  char text[32];
  // Each unit is divided out and then reduced by the next larger one: 29424000 gives 8 hours, 490
  // % 60 = 10 minutes and 29424 % 60 = 24 seconds. Hours are not reduced, so the value must lie
  // within one day.
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", at.Date.Year,
                at.Date.Month, at.Date.Day, ms / 3600000, ms / 60000 % 60, ms / 1000 % 60,
                ms % 1000);
  return text;
}

// Every row's wall time exists: none lies in the hour skipped in spring.
Instant InstantOf(const HandMoment& row) {
  // The rows use only 15 January and 15 July, far from either clock change, so value() has a
  // result to return. A new row must keep to an existing wall time.
  return InstantOfWallTime(row.At).value();
}

TestPicture MomentPicture(const HandMoment& row, QSize size) {
  TestPicture picture{{}, FrameOfSize(size.width(), size.height()), InstantOf(row)};
  // Settings not assigned here keep their defaults. The two flags are stored inverted: a row with
  // OneDial true sets SecondDialShown to false.
  picture.Settings.Grundzahl = row.Base;
  picture.Settings.Tagstunden = row.Hours;
  picture.Settings.SecondDialShown = !row.OneDial;
  picture.Settings.CounterClockwise = !row.Clockwise;
  return picture;
}

}  // namespace quivendel
