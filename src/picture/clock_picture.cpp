#include "picture/clock_picture.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <string_view>
#include <utility>

#include "picture/dial.h"
#include "time/central_european_time.h"
#include "time/clock_texts.h"
#include "time/day_division.h"
#include "time/extended_precision.h"
#include "time/local_moment.h"

namespace quivendel {

namespace {

// Pixels between a dial's ring and the picture's edge.
constexpr int kDialMargin = 20;

// A white box one pixel larger than the picture all round, so that its
// outline falls outside.
void PaintBackground(TCanvas& canvas, int width, int height) {
  TakeBrush(canvas, {clWhite, TBrushStyle::bsSolid});
  TakePen(canvas, {clBlack, 1});
  canvas.Rectangle(-1, -1, width + 1, height + 1);
}

// The first dial stands in the middle of the picture, or in the middle of
// its left half beside the second.
int FirstDialX(const PictureSettings& settings, const PictureFrame& frame) {
  return settings.SecondDialShown ? frame.Width / 4 : frame.Width / 2;
}

int SecondDialX(const PictureFrame& frame) {
  return frame.Width * 3 / 4;
}

// Both dials share the centre height and the radius that the first dial's
// half of the picture allows; small pictures give a radius of zero or less.
// The second dial's face is outlined in the hands' blue.
DialPlace FirstDialPlace(const PictureSettings& settings, const PictureFrame& frame) {
  DialPlace dial;
  dial.cx = FirstDialX(settings, frame);
  dial.cy = frame.Height / 2;
  dial.R = std::min(dial.cy - kDialMargin, dial.cx - kDialMargin);
  dial.Direction = DirectionOf(settings.CounterClockwise);
  dial.AngleOffset = frame.AngleOffset;
  dial.Division = MakeDayDivision(settings.Base, settings.DayHours);
  return dial;
}

DialReport ReportOf(std::string_view label, const DialShows& shows) {
  return {std::string(label), shows.DivisionText, shows.CivilText};
}

const char* FirstLabel(const CentralEuropeanTime& time) {
  return time.SummerTime ? "MMESZ" : "MMEZ";
}

// A label's text in the labels' font without background.
void PaintLabel(TCanvas& canvas, int x, int y, std::string_view label) {
  TakeBrush(canvas, {kHandColor, TBrushStyle::bsClear});
  TakeFont(canvas, LabelFont());
  canvas.TextOut(x, y, label);
}

void PaintSecondLabel(TCanvas& canvas, const PicturePlan& plan) {
  const std::string_view label = NamesOf(plan.Settings.Mode).Label;
  TakeFont(canvas, LabelFont());
  PaintLabel(canvas, plan.Frame.Width - canvas.TextWidth(label) - kLabelMargin, kLabelMargin,
             label);
}

void EnsureExtended() {
  // Whichever thread draws, it computes with the 64-bit significand.
  [[maybe_unused]] const bool extended = EnsureExtendedPrecision();
  assert(extended);
}

}  // namespace

TFont LabelFont() {
  return NumberFont();
}

PicturePlan PlanPicture(const PictureSettings& settings, const PictureFrame& frame) {
  EnsureExtended();
  PicturePlan plan{settings, frame, FirstDialPlace(settings, frame), std::nullopt};
  if (settings.SecondDialShown) {
    DialPlace second = plan.First;
    second.cx = SecondDialX(frame);
    second.Outline = kHandColor;
    plan.Second = second;
  }
  return plan;
}

PictureShows WhatPictureShows(const PicturePlan& plan, Instant instant) {
  EnsureExtended();
  const CentralEuropeanTime time = CentralEuropeanTimeAt(instant);
  const DayDivision& division = plan.First.Division;
  PictureShows shows;
  shows.Dials.push_back(
      WhatDialShows(plan.First, ReadClock(TimeOfDayValue(time.Wall.MillisecondOfDay), division)));
  shows.Report.First = ReportOf(FirstLabel(time), shows.Dials.back());
  if (plan.Second) {
    const PictureSettings& settings = plan.Settings;
    const ClockValue value = SecondDialValue(time, settings.Mode, settings.Longitude);
    shows.Dials.push_back(WhatDialShows(*plan.Second, ReadClock(value, division)));
    shows.Report.Second = ReportOf(NamesOf(settings.Mode).Label, shows.Dials.back());
  }
  return shows;
}

PictureShows WhatPictureShows(const PictureSettings& settings, const PictureFrame& frame,
                              Instant instant) {
  return WhatPictureShows(PlanPicture(settings, frame), instant);
}

void PaintPictureParts(TCanvas& canvas, const PicturePlan& plan, const PictureShows& shows,
                       PictureParts parts) {
  EnsureExtended();
  if (parts & kBackground) PaintBackground(canvas, plan.Frame.Width, plan.Frame.Height);
  const auto dialParts = [parts](int dial) {
    return static_cast<DialParts>(parts >> (1 + kDialPartCount * dial)) & kWholeDial;
  };
  if (dialParts(0) != 0) DrawDialParts(canvas, plan.First, shows.Dials[0], dialParts(0));
  if (plan.Second && dialParts(1) != 0) {
    DrawDialParts(canvas, *plan.Second, shows.Dials[1], dialParts(1));
  }
  if (!plan.Settings.LabelsShown) return;
  if (plan.Second && (parts & kSecondLabel)) PaintSecondLabel(canvas, plan);
  if (parts & kFirstLabel) {
    PaintLabel(canvas, kLabelMargin, kLabelMargin, shows.Report.First.Label);
  }
}

PictureReport PaintClockPicture(TCanvas& canvas, const PictureSettings& settings,
                                const PictureFrame& frame, Instant instant) {
  const PicturePlan plan = PlanPicture(settings, frame);
  PictureShows shows = WhatPictureShows(plan, instant);
  PaintPictureParts(canvas, plan, shows, kWholePicture);
  return std::move(shows.Report);
}

}  // namespace quivendel
