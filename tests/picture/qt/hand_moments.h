// Moments and settings whose hands point every way, for reading a picture's
// hands back from its bitmap, PNG file or clipboard copy.
#pragma once

#include <QSize>
#include <ostream>
#include <string>
#include <vector>

#include "test_picture.h"
#include "time/local_moment.h"
#include "time/utc_clock.h"

namespace quivendel {

// Columns: name; the Central European wall time shown; the texts of the fields
// "Grundzahl" and "Stunden/Tag"; clockwise ("mathematische Richtung"
// unchecked); one dial ("zweite Uhr" unchecked). The second dial shows
// world time.
struct HandMoment {
  const char* Name;
  LocalMoment At;
  const char* Base;
  const char* Hours;
  bool Clockwise;
  bool OneDial;
  friend void PrintTo(const HandMoment& row, std::ostream* out) { *out << row.Name; }
};

// Every row puts each hand's mirror images well away from all hands; over
// the table the wide and the thin hands point into every octant, at both
// directions.
const std::vector<HandMoment>& HandMoments();

// The wall time as quivendel-render's --at takes it: 2025-01-15T04:10:52.000.
std::string MomentText(const LocalMoment& at);

// The instant at which a Central European clock shows the row's wall time.
Instant InstantOf(const HandMoment& row);

// The window's picture of a row at a picture size.
TestPicture MomentPicture(const HandMoment& row, QSize size);

}  // namespace quivendel
