// Moments and settings whose hands point every way, for reading a picture's
// hands back from its bitmap, PNG file or clipboard copy.
#pragma once

#include <QSize>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "picture/canvas.h"
#include "picture/clock_picture.h"
#include "picture/clock_settings.h"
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

// The window's settings for a row at a picture size, and the row's instant.
class MomentSettings {
 public:
  MomentSettings(const HandMoment& row, QSize size);
  const ClockSettings& Settings() const { return settings_; }
  const PictureFrame& Frame() const { return frame_; }
  Instant At() const { return at_; }
  // The row's picture on the canvas.
  PictureReport Paint(TCanvas& canvas) const;

 private:
  ClockSettings settings_;
  PictureFrame frame_;
  Instant at_;
};

}  // namespace quivendel
