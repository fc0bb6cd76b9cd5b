// A table of instants and window settings whose hands, between them, point
// every way on dials of both directions, and the picture of one row: its
// fields and the settings the picture reads.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "form/clock_settings.h"
#include "picture/canvas.h"
#include "picture/clock_picture.h"
#include "test_picture.h"
#include "time/utc_clock.h"

namespace quivendel {

struct PictureCase {
  std::string Name;
  Instant At;
  std::string Base = "100";
  std::string Hours = "100";
  std::string Longitude = "13";
  SecondDialMode Mode = SecondDialMode::Weltzeit;
  bool OneDial = false;
  bool Clockwise = false;
  bool NoLabels = false;
  int Width = 940;
  int Height = 495;
};

// Rows print as their name in test listings and failures.
inline void PrintTo(const PictureCase& row, std::ostream* out) {
  *out << row.Name;
}

// Eight instants 3 hours apart, each with other minutes and seconds, in
// winter and summer, every mode and both directions, and the divisions and sizes worth a look
// (24 hours of 60, g = H = 1, the most marks, radius zero, one dial).
std::vector<PictureCase> PictureCases();

// The picture of one row: its settings, its size and its instant.
TestPicture PictureOfCase(const PictureCase& row);

}  // namespace quivendel
