// The whole clock picture: background, the Central European dial, the optional
// second dial and the labels of the time systems.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "picture/canvas.h"
#include "time/second_dial.h"
#include "time/text_field.h"
#include "time/utc_clock.h"

namespace quivendel {

// What the picture reads from the window's controls and state.
struct PictureSettings {
  TextField* Grundzahl = nullptr;   // se_grundzahl, 1..200, corrected in place
  TextField* Tagstunden = nullptr;  // se_tagstunden, 1..200
  TextField* Laenge = nullptr;      // se_laenge, -180..180
  bool SecondDialShown = true;
  std::int32_t Direction = 1;
  double AngleOffset = 1.5707963267948966;
  SecondDialMode Mode = SecondDialMode::Weltzeit;
  bool LabelsShown = true;  // "Zeitbezeichnungen" checked
  int Width = 940;          // the paint box's size, whatever the canvas
  int Height = 495;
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
};

// Draws the picture of the instant on the canvas and tells what its dials
// showed: the first dial its Central European Time, labelled MMESZ exactly
// while summer time is in force, the second dial what follows from the same
// instant. Leaves the calling thread computing at extended precision (x87).
PictureReport PaintClockPicture(TCanvas& canvas, const PictureSettings& settings, Instant instant);

}  // namespace quivendel
