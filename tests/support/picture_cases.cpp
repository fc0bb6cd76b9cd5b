/*
 * Builds the table in two parts, a computed series of instants and then hand-picked rows, and
 * turns a row into a picture by copying its fields into default settings. A row names just what
 * differs from PictureCase's defaults.
 */
#include "picture_cases.h"

#include <chrono>

namespace quivendel {
namespace {

using namespace std::chrono;

}  // namespace

std::vector<PictureCase> PictureCases() {
  std::vector<PictureCase> rows;
  // Each field moves at its own pace, so the hands stand differently in every row. For k = 0 the
  // instant is 3 January, 01:30:00.000; for k = 7 it is 24 August, 21 h + 139 min + 91 s + 777 ms
  // = 23:20:31.777, still the same UTC day.
  for (int k = 0; k < 8; ++k) {
    PictureCase row;
    row.Name = "Hour" + std::to_string(1 + 3 * k);
    // In UTC; the first dial shows them an hour or two later.
    const sys_days day{year{2024} / (1 + k) / (3 + 3 * k)};
    row.At = day + hours{3 * k} + minutes{90 + 7 * k} + seconds{13 * k} + milliseconds{111 * k};
    // The remainder starts the modes over when the rows outnumber them.
    row.Mode = kSecondDialModes[k % kSecondDialModes.size()].Mode;
    row.Clockwise = k % 2 == 1;
    rows.push_back(row);
  }
  const Instant noon = sys_days{year{2024} / 1 / 15} + hours{11};  // 12:00 MEZ
  const Instant evening = sys_days{year{2024} / 6 / 21} + hours{19} + minutes{47} + seconds{31} +
                          milliseconds{500};  // 21:47:31.5 MESZ
  rows.push_back({.Name = "Noon", .At = noon});
  rows.push_back({.Name = "TwentyFourClockwise",
                  .At = evening,
                  .Base = "60",
                  .Hours = "24",
                  .Clockwise = true});
  rows.push_back({.Name = "MostMarks", .At = evening, .Base = "200", .Hours = "200"});
  rows.push_back({.Name = "OneOfEach", .At = evening, .Base = "1", .Hours = "1"});
  rows.push_back(
      {.Name = "OneDialNoLabels", .At = evening, .OneDial = true, .NoLabels = true, .Width = 472});
  // The texts reach the settings as they stand, even the hours that are no number; painting
  // corrects them.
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

TestPicture PictureOfCase(const PictureCase& row) {
  TestPicture picture{{}, FrameOfSize(row.Width, row.Height), row.At};
  picture.Settings.Grundzahl = row.Base;
  picture.Settings.Tagstunden = row.Hours;
  picture.Settings.Laenge = row.Longitude;
  picture.Settings.Mode = row.Mode;
  // The row's flags name the exceptions, so that false is the usual picture; three of them are
  // turned round here.
  picture.Settings.SecondDialShown = !row.OneDial;
  picture.Settings.CounterClockwise = !row.Clockwise;
  picture.Settings.LabelsShown = !row.NoLabels;
  return picture;
}

}  // namespace quivendel
