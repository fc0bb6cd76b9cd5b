#include "picture/dial.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "time/clock_texts.h"
#include "time/extended_precision.h"

namespace quivendel {

namespace {

// The angles and the hand lengths are worked out in extended precision.
static_assert(std::numeric_limits<long double>::digits == 64);

constexpr long double kPi = 3.14159265358979323851L;

// Proportions of the radius R.
constexpr long double kMinuteMarkInner = 0.95L;  // minute marks span 0.95 R .. R
constexpr long double kHourMarkInner = 0.8L;     // long hour marks span 0.8 R .. R
constexpr long double kNumberRadius = 0.72L;     // hour numbers are centred on 0.72 R
constexpr long double kHourHandLength = 0.6L;    // the minute and second hands reach R
constexpr long double kRingEdge = 1.0L;          // the outer end of every mark

// The division reading stands above the centre, the civil time below it.
constexpr int kDivisionTextRise = 100;
constexpr int kCivilTextDrop = 90;

// Colours: the civil time in grey, red numbers, maroon marks; the hands
// (kHandColor) and the hub blue.
constexpr TColor kCivilTextColor = clGray;
constexpr TColor kNumberColor = clRed;
constexpr TColor kMarkColor = clMaroon;
constexpr TColor kHubColor = clBlue;

// The texts' font, and the numbers'.
constexpr const char* kDialFontName = kPictureFontName;
constexpr int kReadoutFontSize = 18;  // points
constexpr int kNumberFontSize = 16;   // points

// The face's inside, and the brush the texts and numbers leave clear.
constexpr TBrush kFaceBrush{clWhite, TBrushStyle::bsSolid};
constexpr TBrush kClearBrush{clWhite, TBrushStyle::bsClear};

// One dial's centre, radius and orientation on its canvas.
struct DialFrame {
  TCanvas& Canvas;
  int cx;
  int cy;
  int R;
  int Direction;
  double AngleOffset;
};

// R sin θ and R cos θ of one ring position, each held as a double.
struct RingPoint {
  double x;
  double y;
};

// The rounded offset of a hand's end from the centre.
struct HandOffset {
  int x;
  int y;
};

struct HandOffsets {
  HandOffset Hour;
  HandOffset Minute;
  HandOffset Second;
};

// To nearest, ties to even (the default rounding mode).
int RoundToInt(long double value) {
  return static_cast<int>(std::lrint(value));
}

// Where things stand on the dial. Position i of a ring of N divisions has the
// angle θ = 2πi/N + AngleOffset; x = R sin θ goes to the right. Marks and
// numbers go up by R cos θ, scaled by Direction: y = cy − round(r cos θ)·Direction;
// the hands go down by it: y = cy + Direction·round(r cos θ). With AngleOffset
// π/2 this puts zero at three o'clock; together with the number N − j at
// position j every value v lies at 2πv/N from there, counter-clockwise for
// Direction +1, clockwise (mirrored top to bottom) for Direction −1.
long double RingAngle(const DialFrame& dial, int i, int n) {
  return static_cast<long double>(2 * i) * kPi / n + dial.AngleOffset;
}

// sin θ and cos θ from one argument reduction; the same values as sinl and
// cosl one by one, at a third of the cost.
struct SineCosine {
  long double Sin;
  long double Cos;
};

SineCosine SinCos(long double theta) {
  SineCosine result;
  sincosl(theta, &result.Sin, &result.Cos);
  return result;
}

RingPoint OnRing(const DialFrame& dial, long double theta) {
  const SineCosine sc = SinCos(theta);
  return {static_cast<double>(dial.R * sc.Sin), static_cast<double>(dial.R * sc.Cos)};
}

// The most positions a ring has: one for each minute or hour of the
// largest division.
constexpr std::size_t kMostRingPoints = std::max(kMaxBase, kMaxDayHours);

// The positions of one ring, kept in place: trivially destructible, since a
// thread's objects with destructors outlive their storage under Windows'
// GCC runtime (emutls), whose thread exit then frees them twice.
struct KeptRing {
  int R = 0;
  int N = 0;
  int Step = 0;
  double AngleOffset = 0;
  X87Precision Precision = X87Precision::None;  // what the points were worked out at
  std::size_t Count = 0;                        // none kept yet
  std::array<RingPoint, kMostRingPoints> Points;
};
static_assert(std::is_trivially_destructible_v<KeptRing>);

// The positions 0, step, 2 step, ... of a ring of n divisions (1..200),
// worked out once for each ring: the marks and numbers of every picture
// stand where the last picture's stood until the size or the division
// changes, and a running clock draws many pictures of one layout. Valid
// until the thread asks for more rings than are kept.
std::span<const RingPoint> Ring(const DialFrame& dial, int n, int step) {
  // Two rings a layout; a few layouts kept for pictures that alternate.
  constexpr std::size_t kRingsKept = 8;
  thread_local std::array<KeptRing, kRingsKept> rings;
  thread_local std::size_t oldest = 0;
  const X87Precision precision = CurrentX87Precision();
  const auto same = [&](const KeptRing& e) {
    return e.Count != 0 && e.R == dial.R && e.N == n && e.Step == step &&
           e.AngleOffset == dial.AngleOffset && e.Precision == precision;
  };
  if (const auto it = std::find_if(rings.begin(), rings.end(), same); it != rings.end()) {
    return {it->Points.data(), it->Count};
  }
  KeptRing& ring = rings[oldest];
  oldest = (oldest + 1) % kRingsKept;
  ring = {dial.R, n, step, dial.AngleOffset, precision, 0, {}};
  for (int i = 0; i < n && ring.Count < kMostRingPoints; i += step) {
    ring.Points[ring.Count++] = OnRing(dial, RingAngle(dial, i, n));
  }
  return {ring.Points.data(), ring.Count};
}

// The point at the fraction f of the radius towards a ring position.
TPoint RingPixel(const DialFrame& dial, long double f, RingPoint p) {
  return {dial.cx + RoundToInt(f * p.x), dial.cy - RoundToInt(f * p.y) * dial.Direction};
}

void DrawLine(TCanvas& canvas, TPoint from, TPoint to) {
  DrawLine(canvas, from.X, from.Y, to.X, to.Y);
}

// The text centred horizontally on cx, its top at y.
void CentredTextOut(TCanvas& canvas, int cx, int y, const std::string& text) {
  canvas.TextOut(cx - canvas.TextWidth(text) / 2, y, text);
}

// The face: a white disc outlined in the place's colour.
void DrawFace(const DialFrame& dial, TColor outline) {
  TakeBrush(dial.Canvas, kFaceBrush);
  TakePen(dial.Canvas, {outline, 1});
  const int reach = dial.R + kFaceClearance;
  dial.Canvas.Ellipse(dial.cx - reach, dial.cy - reach, dial.cx + reach + 1, dial.cy + reach + 1);
}

// The division reading in black, then the civil time in grey, both
// without background.
void DrawTexts(const DialFrame& dial, const DialPlace& place, const std::string& divisionText,
               const std::string& civilText) {
  TakeBrush(dial.Canvas, kClearBrush);
  TakeFont(dial.Canvas, DivisionReadout(place).Font);
  CentredTextOut(dial.Canvas, dial.cx, DivisionReadout(place).Top, divisionText);
  TakeFont(dial.Canvas, CivilReadout(place).Font);
  CentredTextOut(dial.Canvas, dial.cx, CivilReadout(place).Top, civilText);
}

// Numbers in 16 pt bold red without background, and the marks' pen.
void TakeMarkingTools(TCanvas& canvas) {
  TakeBrush(canvas, kClearBrush);
  TakeFont(canvas, NumberFont());
  TakePen(canvas, {kMarkColor, 1});
}

void DrawMark(const DialFrame& dial, long double inner, RingPoint p) {
  DrawLine(dial.Canvas, RingPixel(dial, inner, p), RingPixel(dial, kRingEdge, p));
}

void DrawMinuteMarks(const DialFrame& dial, int g) {
  for (const RingPoint& p : Ring(dial, g, 1)) DrawMark(dial, kMinuteMarkInner, p);
}

// The number's text centred on its point at 0.72 R.
void DrawNumber(const DialFrame& dial, int number, RingPoint p) {
  const std::string text = std::to_string(number);
  const TPoint centre = RingPixel(dial, kNumberRadius, p);
  dial.Canvas.TextOut(centre.X - dial.Canvas.TextWidth(text) / 2,
                      centre.Y - dial.Canvas.TextHeight(text) / 2, text);
}

// A long mark and a number at every LabelStep-th of the H hour positions;
// position j carries the number H − j, so position 0 carries H.
void DrawHourMarks(const DialFrame& dial, const DayDivision& division) {
  const int hours = division.DayHours;
  const std::span<const RingPoint> ring = Ring(dial, hours, division.LabelStep);
  for (std::size_t k = 0; k < ring.size(); ++k) {
    DrawMark(dial, kHourMarkInner, ring[k]);
    DrawNumber(dial, hours - static_cast<int>(k) * division.LabelStep, ring[k]);
  }
}

void DrawMarks(const DialFrame& dial, const DayDivision& division) {
  TakeMarkingTools(dial.Canvas);
  DrawMinuteMarks(dial, division.Base);
  DrawHourMarks(dial, division);
}

// The hour hand moves once per division minute, the minute hand once per
// division second, the second hand continuously.
HandOffsets HandOffsetsOf(int R, double angleOffset, const DivisionSplit& split, double fineSecond,
                          const DayDivision& division) {
  const int g = division.Base;
  const int h = division.DayHours;
  const long double hourAngle = static_cast<long double>(2 * split.DivHour) / h * kPi +
                                static_cast<long double>(2 * split.DivMinute) / h * kPi / g +
                                angleOffset;
  const long double minuteAngle = static_cast<long double>(2 * split.DivMinute) / g * kPi +
                                  static_cast<long double>(2 * split.DivSecond) / g * kPi / g +
                                  angleOffset;
  const long double secondAngle = static_cast<long double>(fineSecond) * 2 / g * kPi + angleOffset;
  const SineCosine hour = SinCos(hourAngle);
  const SineCosine minute = SinCos(minuteAngle);
  const SineCosine second = SinCos(secondAngle);
  return {
      {RoundToInt(hour.Sin * kHourHandLength * R), RoundToInt(hour.Cos * kHourHandLength * R)},
      {RoundToInt(minute.Sin * R), RoundToInt(minute.Cos * R)},
      {RoundToInt(second.Sin * R), RoundToInt(second.Cos * R)},
  };
}

// Hour and minute hands 3 px wide, the second hand 1 px, all blue.
void DrawHands(const DialFrame& dial, const std::array<TPoint, 3>& ends) {
  const TPoint centre{dial.cx, dial.cy};
  for (std::size_t i = 0; i < ends.size(); ++i) {
    TakePen(dial.Canvas, {kHandColor, kHandWidths[i]});
    DrawLine(dial.Canvas, centre, ends[i]);
  }
}

// A solid disc over the hands' common end, outlined in the hands' thin pen.
void DrawHub(const DialFrame& dial) {
  TakePen(dial.Canvas, {kHandColor, kHandWidths[2]});
  TakeBrush(dial.Canvas, {kHubColor, TBrushStyle::bsSolid});
  dial.Canvas.Ellipse(dial.cx - kHubRadius, dial.cy - kHubRadius, dial.cx + kHubRadius + 1,
                      dial.cy + kHubRadius + 1);
}

// The reading with the split of its unit count.
ClockReading SplitReading(const ClockReading& reading, const DivisionSplit& split) {
  ClockReading result = reading;
  result.DivHour = split.DivHour;
  result.DivMinute = split.DivMinute;
  result.DivSecond = split.DivSecond;
  return result;
}

}  // namespace

void DrawLine(TCanvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

DialShows WhatDialShows(const DialPlace& place, const ClockReading& reading) {
  const DayDivision& division = place.Division;
  const DivisionSplit split = SplitUnits(reading.Units, division.Base);
  const ClockReading splitReading = SplitReading(reading, split);
  const HandOffsets hands = HandOffsetsOf(place.R, place.AngleOffset, split,
                                          FineSecond(splitReading, division), division);
  const auto end = [&](HandOffset offset) {
    return TPoint{place.cx + offset.x, place.cy + place.Direction * offset.y};
  };
  return {DivisionText(splitReading, division),
          CivilText(splitReading),
          {end(hands.Hour), end(hands.Minute), end(hands.Second)}};
}

void DrawDialParts(TCanvas& canvas, const DialPlace& place, const DialShows& shows,
                   DialParts parts) {
  const DialFrame dial{canvas, place.cx, place.cy, place.R, place.Direction, place.AngleOffset};
  if (parts & kDialFace) DrawFace(dial, place.Outline);
  if (parts & kDialReadouts) DrawTexts(dial, place, shows.DivisionText, shows.CivilText);
  if (parts & kDialMarks) DrawMarks(dial, place.Division);
  if (parts & kDialHands) DrawHands(dial, shows.HandEnds);
  if (parts & kDialHub) DrawHub(dial);
}

Readout DivisionReadout(const DialPlace& place) {
  return {{kDialFontName, kReadoutFontSize, true, clBlack}, place.cy - kDivisionTextRise};
}

Readout CivilReadout(const DialPlace& place) {
  return {{kDialFontName, kReadoutFontSize, true, kCivilTextColor}, place.cy + kCivilTextDrop};
}

TFont NumberFont() {
  return {kDialFontName, kNumberFontSize, true, kNumberColor};
}

void DrawDial(const DialInputs& inputs, std::int32_t cx) {
  const DialPlace place{cx,
                        inputs.cy,
                        inputs.R,
                        inputs.Direction,
                        inputs.AngleOffset,
                        inputs.Division,
                        inputs.Canvas->Pen().Color};
  DrawDialParts(*inputs.Canvas, place, WhatDialShows(place, inputs.Reading), kWholeDial);
}

}  // namespace quivendel
