// The whole clock picture: background, the Central European dial, the optional
// second dial and the labels of the time systems.
#pragma once

#include <cstdint>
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

// Where a picture's parts stand for its settings and frame: what it keeps
// while the time passes.
struct PicturePlan {
  PictureSettings Settings;
  PictureFrame Frame;
  DialPlace First;
  std::optional<DialPlace> Second;
};

PicturePlan PlanPicture(const PictureSettings& settings, const PictureFrame& frame);

// What the picture of the instant shows, worked out without drawing.
PictureShows WhatPictureShows(const PicturePlan& plan, Instant instant);
PictureShows WhatPictureShows(const PictureSettings& settings, const PictureFrame& frame,
                              Instant instant);

// The parts of a picture: the background, each dial's parts and the two
// labels. A whole picture draws them in this order: background, the first
// dial's parts, the second dial's, the second dial's label, the first's.
using PictureParts = std::uint32_t;
inline constexpr PictureParts kBackground = 1u << 0;
constexpr PictureParts PartsOfDial(int dial, DialParts parts) {
  return PictureParts{parts} << (1 + kDialPartCount * dial);
}
inline constexpr PictureParts kSecondLabel = 1u << (1 + 2 * kDialPartCount);
inline constexpr PictureParts kFirstLabel = kSecondLabel << 1;
constexpr PictureParts PartsOfBothDials(DialParts parts) {
  return PartsOfDial(0, parts) | PartsOfDial(1, parts);
}
inline constexpr PictureParts kWholePicture =
    kBackground | PartsOfBothDials(kWholeDial) | kSecondLabel | kFirstLabel;

// The parts given, of the plan's picture showing what `shows` says, in the
// whole picture's order; each part sets the tools it draws with.
void PaintPictureParts(TCanvas& canvas, const PicturePlan& plan, const PictureShows& shows,
                       PictureParts parts);

// Draws the picture of the instant on the canvas and tells what its dials
// showed: the first dial its Central European Time, labelled MMESZ exactly
// while summer time is in force, the second dial what follows from the same
// instant. Leaves the calling thread computing at extended precision (x87).
PictureReport PaintClockPicture(TCanvas& canvas, const PictureSettings& settings,
                                const PictureFrame& frame, Instant instant);

// Where the labels stand: the first's cell at the top left, the second's
// at the top right, in their font.
TFont LabelFont();
inline constexpr int kLabelMargin = 20;  // pixels from the top and the side edges

}  // namespace quivendel
