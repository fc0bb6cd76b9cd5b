#include "picture/clock_picture.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <string_view>

#include "picture/dial.h"
#include "time/central_european_time.h"
#include "time/clock_texts.h"
#include "time/day_division.h"
#include "time/extended_precision.h"
#include "time/local_moment.h"

namespace quivendel {

namespace {

// The dials' font until the first dial changes it.
constexpr const char* kDialFontName = kPictureFontName;
constexpr int kDialFontSize = 18;  // points

// Pixels between a dial's ring and the picture's edge.
constexpr int kDialMargin = 20;
// Pixels between a label and the top and side edges.
constexpr int kLabelMargin = 20;

// Verdana 18 pt bold black, on a solid white brush.
void TakeDialFont(TCanvas& canvas) {
  canvas.SetFontName(kDialFontName);
  canvas.SetFontColor(clBlack);
  canvas.SetFontSize(kDialFontSize);
  canvas.SetFontBold(true);
  canvas.SetBrushColor(clWhite);
}

// A white box one pixel larger than the picture all round, so that its
// outline falls outside.
void PaintBackground(TCanvas& canvas, int width, int height) {
  canvas.Rectangle(-1, -1, width + 1, height + 1);
  canvas.SetBrushColor(clWhite);
}

int FirstDialX(const PictureSettings& settings, const PictureFrame& frame) {
  return settings.SecondDialShown ? frame.Width / 4 : frame.Width / 2;
}

int SecondDialX(const PictureFrame& frame) {
  return frame.Width * 3 / 4;
}

// Both dials share the centre height and the radius that the first dial's
// half of the picture allows; small pictures give a radius of zero or less.
DialInputs LayOut(TCanvas* canvas, const DayDivision& division, const PictureSettings& settings,
                  const PictureFrame& frame) {
  DialInputs dial;
  dial.Canvas = canvas;
  dial.Division = division;
  dial.cy = frame.Height / 2;
  dial.R = std::min(dial.cy - kDialMargin, FirstDialX(settings, frame) - kDialMargin);
  dial.Direction = DirectionOf(settings.CounterClockwise);
  dial.AngleOffset = frame.AngleOffset;
  return dial;
}

DialReport ReportOf(std::string_view label, const DialShows& shows) {
  return {std::string(label), shows.DivisionText, shows.CivilText};
}

const char* FirstLabel(const CentralEuropeanTime& time) {
  return time.SummerTime ? "MMESZ" : "MMEZ";
}

// The picture's dials, laid out and set to their readings, before anything
// is drawn.
struct Dials {
  DayDivision Division;
  CentralEuropeanTime Time;
  DialInputs First;
  int FirstX = 0;
  std::optional<DialInputs> Second;
  int SecondX = 0;
};

Dials PlanDials(TCanvas* canvas, const PictureSettings& settings, const PictureFrame& frame,
                Instant instant) {
  Dials dials;
  dials.Division = MakeDayDivision(settings.Base, settings.DayHours);
  dials.Time = CentralEuropeanTimeAt(instant);
  dials.First = LayOut(canvas, dials.Division, settings, frame);
  dials.First.Reading = ReadClock(TimeOfDayValue(dials.Time.Wall.MillisecondOfDay), dials.Division);
  dials.FirstX = FirstDialX(settings, frame);
  if (settings.SecondDialShown) {
    DialInputs second = dials.First;
    const ClockValue value = SecondDialValue(dials.Time, settings.Mode, settings.Longitude);
    second.Reading = ReadClock(value, dials.Division);
    dials.Second = second;
    dials.SecondX = SecondDialX(frame);
  }
  return dials;
}

PictureShows ShowsOf(const Dials& dials, const PictureSettings& settings) {
  PictureShows shows;
  shows.Dials.push_back(WhatDialShows(dials.First, dials.FirstX));
  shows.Report.First = ReportOf(FirstLabel(dials.Time), shows.Dials.back());
  if (dials.Second) {
    shows.Dials.push_back(WhatDialShows(*dials.Second, dials.SecondX));
    shows.Report.Second = ReportOf(NamesOf(settings.Mode).Label, shows.Dials.back());
  }
  return shows;
}

// The second dial in the font the first one started with, outlined in the
// colour the first dial's hands left; then its label at the top right.
void PaintSecondDial(const Dials& dials, const PictureSettings& settings,
                     const PictureFrame& frame) {
  TCanvas& canvas = *dials.Second->Canvas;
  canvas.SetFontColor(clBlack);
  canvas.SetFontSize(kDialFontSize);
  canvas.SetFontBold(true);
  canvas.SetBrushColor(clWhite);
  canvas.SetPenColor(kHandColor);
  DrawDial(*dials.Second, dials.SecondX);

  canvas.SetBrushStyle(TBrushStyle::bsClear);
  const std::string_view label = NamesOf(settings.Mode).Label;
  if (settings.LabelsShown) {
    canvas.TextOut(frame.Width - canvas.TextWidth(label) - kLabelMargin, kLabelMargin, label);
  }
}

}  // namespace

PictureShows WhatPictureShows(const PictureSettings& settings, const PictureFrame& frame,
                              Instant instant) {
  [[maybe_unused]] const bool extended = EnsureExtendedPrecision();
  assert(extended);
  return ShowsOf(PlanDials(nullptr, settings, frame, instant), settings);
}

PictureReport PaintClockPicture(TCanvas& canvas, const PictureSettings& settings,
                                const PictureFrame& frame, Instant instant) {
  // Whichever thread draws, it computes with the 64-bit significand.
  [[maybe_unused]] const bool extended = EnsureExtendedPrecision();
  assert(extended);
  const Dials dials = PlanDials(&canvas, settings, frame, instant);
  TakeDialFont(canvas);
  PaintBackground(canvas, frame.Width, frame.Height);
  DrawDial(dials.First, dials.FirstX);
  if (dials.Second) PaintSecondDial(dials, settings, frame);

  // The labels take the font the last dial left: Verdana 16 pt bold red.
  canvas.SetBrushStyle(TBrushStyle::bsClear);
  const char* label = FirstLabel(dials.Time);
  if (settings.LabelsShown) {
    canvas.TextOut(kLabelMargin, kLabelMargin, label);
  }
  return ShowsOf(dials, settings).Report;
}

}  // namespace quivendel
