#include "picture/clock_picture.h"

#include <algorithm>
#include <cassert>
#include <string_view>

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

// g, then H, each corrected in its text.
DayDivision ReadDivision(ClockSettings& settings) {
  const std::int32_t base = ReadClamped(settings.Grundzahl, kMinBase, kMaxBase);
  const std::int32_t dayHours = ReadClamped(settings.Tagstunden, kMinDayHours, kMaxDayHours);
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

int FirstDialX(const ClockSettings& settings, const PictureFrame& frame) {
  return settings.SecondDialShown ? frame.Width / 4 : frame.Width / 2;
}

int SecondDialX(const PictureFrame& frame) {
  return frame.Width * 3 / 4;
}

// Both dials share the centre height and the radius that the first dial's
// half of the picture allows; small pictures give a radius of zero or less.
DialInputs LayOut(TCanvas& canvas, const DayDivision& division, const ClockSettings& settings,
                  const PictureFrame& frame) {
  DialInputs dial;
  dial.Canvas = &canvas;
  dial.Division = division;
  dial.cy = frame.Height / 2;
  dial.R = std::min(dial.cy - kDialMargin, FirstDialX(settings, frame) - kDialMargin);
  dial.Direction = DirectionOf(settings);
  dial.AngleOffset = frame.AngleOffset;
  return dial;
}

DialReport ReportOf(std::string_view label, const ClockReading& reading,
                    const DayDivision& division) {
  return {std::string(label), DivisionText(reading, division), CivilText(reading)};
}

const char* FirstLabel(const CentralEuropeanTime& time) {
  return time.SummerTime ? "MMESZ" : "MMEZ";
}

// The second dial in the font the first one started with, outlined in the
// colour the first dial's hands left, for the first dial's time; then its
// label at the top right.
DialReport PaintSecondDial(DialInputs dial, ClockSettings& settings, const PictureFrame& frame,
                           const CentralEuropeanTime& time) {
  TCanvas& canvas = *dial.Canvas;
  canvas.SetFontColor(clBlack);
  canvas.SetFontSize(kDialFontSize);
  canvas.SetFontBold(true);
  canvas.SetBrushColor(clWhite);
  canvas.SetPenColor(kHandColor);
  const ClockValue value = SecondDialValue(time, settings.Mode, settings.Laenge);
  dial.Reading = ReadClock(value, dial.Division);
  DrawDial(dial, SecondDialX(frame));

  canvas.SetBrushStyle(TBrushStyle::bsClear);
  const std::string_view label = NamesOf(settings.Mode).Label;
  if (settings.LabelsShown) {
    canvas.TextOut(frame.Width - canvas.TextWidth(label) - kLabelMargin, kLabelMargin, label);
  }
  return ReportOf(label, dial.Reading, dial.Division);
}

}  // namespace

PictureReport PaintClockPicture(TCanvas& canvas, ClockSettings& settings, const PictureFrame& frame,
                                Instant instant) {
  // Whichever thread draws, it computes with the 64-bit significand.
  [[maybe_unused]] const bool extended = EnsureExtendedPrecision();
  assert(extended);
  const DayDivision division = ReadDivision(settings);
  TakeDialFont(canvas);
  PaintBackground(canvas, frame.Width, frame.Height);

  const CentralEuropeanTime time = CentralEuropeanTimeAt(instant);
  DialInputs dial = LayOut(canvas, division, settings, frame);
  dial.Reading = ReadClock(TimeOfDayValue(time.Wall.MillisecondOfDay), division);
  DrawDial(dial, FirstDialX(settings, frame));

  PictureReport report;
  if (settings.SecondDialShown) {
    report.Second = PaintSecondDial(dial, settings, frame, time);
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
