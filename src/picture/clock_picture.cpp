#include "picture/clock_picture.h"

#include <algorithm>
#include <cassert>

#include "picture/dial.h"
#include "time/central_european_time.h"
#include "time/clock_texts.h"
#include "time/day_division.h"
#include "time/extended_precision.h"
#include "time/local_moment.h"
#include "time/read_clamped.h"

namespace quivendel {

namespace {

// The dials' font until the first dial changes it.
constexpr const char* kDialFontName = "Verdana";
constexpr int kDialFontSize = 18;  // points

// Pixels between a dial's ring and the picture's edge.
constexpr int kDialMargin = 20;
// Pixels between a label and the top and side edges.
constexpr int kLabelMargin = 20;

// g, then H, each corrected in its field.
DayDivision ReadDivision(const PictureSettings& settings) {
  const std::int32_t base = ReadClamped(*settings.Grundzahl, kMinBase, kMaxBase);
  const std::int32_t dayHours = ReadClamped(*settings.Tagstunden, kMinDayHours, kMaxDayHours);
  return MakeDayDivision(base, dayHours);
}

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

int FirstDialX(const PictureSettings& settings) {
  return settings.SecondDialShown ? settings.Width / 4 : settings.Width / 2;
}

int SecondDialX(const PictureSettings& settings) {
  return settings.Width * 3 / 4;
}

// Both dials share the centre height and the radius that the first dial's
// half of the picture allows; small pictures give a radius of zero or less.
DialInputs LayOut(TCanvas& canvas, const DayDivision& division, const PictureSettings& settings) {
  DialInputs dial;
  dial.Canvas = &canvas;
  dial.Division = division;
  dial.cy = settings.Height / 2;
  dial.R = std::min(dial.cy - kDialMargin, FirstDialX(settings) - kDialMargin);
  dial.Direction = settings.Direction;
  dial.AngleOffset = settings.AngleOffset;
  return dial;
}

DialReport ReportOf(const char* label, const ClockReading& reading, const DayDivision& division) {
  return {label, DivisionText(reading, division), CivilText(reading)};
}

const char* FirstLabel(const CentralEuropeanTime& time) {
  return time.SummerTime ? "MMESZ" : "MMEZ";
}

const char* SecondLabel(SecondDialMode mode) {
  switch (mode) {
    case SecondDialMode::Sternzeit:
      return "MSZ";
    case SecondDialMode::Ortszeit:
      return "MOZ";
    case SecondDialMode::Weltzeit:
      break;
  }
  return "MWZ";
}

// The second dial in the font the first one started with, for the first
// dial's time, then its label at the top right.
DialReport PaintSecondDial(DialInputs dial, const PictureSettings& settings,
                           const CentralEuropeanTime& time) {
  assert(settings.Laenge);
  TCanvas& canvas = *dial.Canvas;
  canvas.SetFontColor(clBlack);
  canvas.SetFontSize(kDialFontSize);
  canvas.SetFontBold(true);
  canvas.SetBrushColor(clWhite);
  const ClockValue value = SecondDialValue(time, settings.Mode, *settings.Laenge);
  dial.Reading = ReadClock(value, dial.Division);
  DrawDial(dial, SecondDialX(settings));

  canvas.SetBrushStyle(TBrushStyle::bsClear);
  const char* label = SecondLabel(settings.Mode);
  if (settings.LabelsShown) {
    canvas.TextOut(settings.Width - canvas.TextWidth(label) - kLabelMargin, kLabelMargin, label);
  }
  return ReportOf(label, dial.Reading, dial.Division);
}

}  // namespace

PictureReport PaintClockPicture(TCanvas& canvas, const PictureSettings& settings, Instant instant) {
  assert(settings.Grundzahl && settings.Tagstunden);
  // Whichever thread draws, it computes with the 64-bit significand.
  [[maybe_unused]] const bool extended = EnsureExtendedPrecision();
  assert(extended);
  const DayDivision division = ReadDivision(settings);
  TakeDialFont(canvas);
  PaintBackground(canvas, settings.Width, settings.Height);

  const CentralEuropeanTime time = CentralEuropeanTimeAt(instant);
  DialInputs dial = LayOut(canvas, division, settings);
  dial.Reading = ReadClock(TimeOfDayValue(time.Wall.MillisecondOfDay), division);
  DrawDial(dial, FirstDialX(settings));

  PictureReport report;
  if (settings.SecondDialShown) {
    report.Second = PaintSecondDial(dial, settings, time);
  }

  // The labels take the font the last dial left: Verdana 16 pt bold red.
  canvas.SetBrushStyle(TBrushStyle::bsClear);
  const char* label = FirstLabel(time);
  if (settings.LabelsShown) {
    canvas.TextOut(kLabelMargin, kLabelMargin, label);
  }
  report.First = ReportOf(label, dial.Reading, division);
  return report;
}

}  // namespace quivendel
