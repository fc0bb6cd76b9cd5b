// The whole clock picture: background, the Central European dial, the optional
// second dial and the labels of the time systems.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "picture/canvas.h"
#include "picture/dial.h"
#include "picture/picture_settings.h"
#include "time/utc_clock.h"

namespace quivendel {

// The paint box at the window's design size, and every picture's size when
// none is given.
inline constexpr int kDesignWidth = 940;
inline constexpr int kDesignHeight = 495;

// The font of every text of the picture (its size, weight and colour
// change from text to text).
inline constexpr const char* kPictureFontName = "Verdana";

// What the picture is drawn into, which the user does not set: the paint
// box's size, whatever the canvas, and the angle of zero.
struct PictureFrame {
  int Width = kDesignWidth;
  int Height = kDesignHeight;
  double AngleOffset = kAngleOffset;
  friend bool operator==(const PictureFrame&, const PictureFrame&) = default;
};

// What one dial showed.
struct DialReport {
  std::string Label;  // MMEZ, MMESZ, MWZ, MSZ or MOZ
  std::string DivisionText;
  std::string CivilText;
  friend bool operator==(const DialReport&, const DialReport&) = default;
};

struct PictureReport {
  DialReport First;
  std::optional<DialReport> Second;
  friend bool operator==(const PictureReport&, const PictureReport&) = default;
};

// Everything the passing time changes in a picture of given settings and
// frame: the labels and readings of its dials and where their hands end.
// Two pictures of one settings and frame that show the same are the same.
struct PictureShows {
  PictureReport Report;
  std::vector<DialShows> Dials;  // the first dial's, then the second's if shown
  friend bool operator==(const PictureShows&, const PictureShows&) = default;
};

// What the picture of the instant shows, worked out without drawing.
PictureShows WhatPictureShows(const PictureSettings& settings, const PictureFrame& frame,
                              Instant instant);

// Draws the picture of the instant on the canvas and tells what its dials
// showed: the first dial its Central European Time, labelled MMESZ exactly
// while summer time is in force, the second dial what follows from the same
// instant. Leaves the calling thread computing at extended precision (x87).
PictureReport PaintClockPicture(TCanvas& canvas, const PictureSettings& settings,
                                const PictureFrame& frame, Instant instant);

}  // namespace quivendel
