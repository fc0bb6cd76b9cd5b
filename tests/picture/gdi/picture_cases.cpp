/*
 * Builds the table of picture cases that parameterized tests run over, and turns a row into
 * settings a picture can be painted from. Eight rows are computed so that date, time, mode and
 * direction vary together; the rest are written out for unusual texts, flags and sizes. The
 * constructor copies a row's texts and moment into its own members and points the settings at
 * them.
 */
#include "picture_cases.h"

#include <cstdint>

namespace quivendel {
namespace {

// Times of day count milliseconds from midnight; a whole day, 86,400,000, fits in 32 bits.
constexpr std::int32_t kSecond = 1000;
constexpr std::int32_t kMinute = 60 * kSecond;
constexpr std::int32_t kHour = 60 * kMinute;
constexpr double kAngleOffset = 1.5707963267948966;  // π/2: zero at three o'clock

constexpr SecondDialMode kModes[] = {SecondDialMode::Weltzeit, SecondDialMode::Sternzeit,
                                     SecondDialMode::Ortszeit};

}  // namespace

std::vector<PictureCase> PictureCases() {
  std::vector<PictureCase> rows;
  for (int k = 0; k < 8; ++k) {
    PictureCase row;
    // The name becomes the suffix of a test's name, so it must be unique in the table and hold
    // only letters and digits.
    row.Name = "Hour" + std::to_string(1 + 3 * k);
    // The last row, k = 7, gives 24 August at 21:00 + 1:30 + 0:49 + 91 s + 777 ms = 23:20:31.777,
    // still within the day; more rows would run past midnight.
    row.At = {{2024, 1 + k, 3 + 3 * k},
              k * 3 * kHour + 90 * kMinute + 7 * k * kMinute + 13 * k * kSecond + 111 * k};
    // Periods of three here and two for the direction pair every mode with both directions within
    // the first six rows.
    row.Mode = kModes[k % 3];
    row.Clockwise = k % 2 == 1;
    row.SummerTime = row.At.Date.Month >= 4 && row.At.Date.Month <= 10;
    rows.push_back(row);
  }
  const LocalMoment noon{{2024, 1, 15}, 12 * kHour};
  const LocalMoment evening{{2024, 6, 21}, 21 * kHour + 47 * kMinute + 31 * kSecond + 500};
  // Fields not named in a row keep the defaults of PictureCase.
  rows.push_back({.Name = "Noon", .At = noon});
  rows.push_back({.Name = "TwentyFourClockwise",
                  .At = evening,
                  .Base = "60",
                  .Hours = "24",
                  .Clockwise = true,
                  .SummerTime = true});
  rows.push_back({.Name = "MostMarks", .At = evening, .Base = "200", .Hours = "200"});
  rows.push_back({.Name = "OneOfEach", .At = evening, .Base = "1", .Hours = "1"});
  rows.push_back(
      {.Name = "OneDialNoLabels", .At = evening, .OneDial = true, .NoLabels = true, .Width = 472});
  rows.push_back({.Name = "CorrectedFields",
                  .At = noon,
                  .Base = "500",
                  .Hours = "x",
                  .Longitude = "-999",
                  .Mode = SecondDialMode::Ortszeit});
  rows.push_back({.Name = "RadiusZero", .At = evening, .Width = 83, .Height = 41});
  rows.push_back({.Name = "OnePixel", .At = noon, .Width = 1, .Height = 1});
  return rows;
}

CasePicture::CasePicture(const PictureCase& row)
    : base_(row.Base), hours_(row.Hours), longitude_(row.Longitude), clock_(row.At) {
  // The settings hold pointers into this object, so it must stay in place and outlive their use.
  settings_.Grundzahl = &base_;
  settings_.Tagstunden = &hours_;
  settings_.Laenge = &longitude_;
  settings_.Clock = &clock_;
  settings_.SecondDialShown = !row.OneDial;
  settings_.SummerTime = row.SummerTime;
  settings_.Direction = row.Clockwise ? -1 : 1;
  settings_.AngleOffset = kAngleOffset;
  settings_.Mode = row.Mode;
  settings_.LabelsShown = !row.NoLabels;
  settings_.Width = row.Width;
  settings_.Height = row.Height;
}

}  // namespace quivendel
