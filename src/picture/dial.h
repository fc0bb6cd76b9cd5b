// One dial: face, minute marks, hour marks and numbers, the two texts, three
// hands and the hub, for one reading.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "picture/canvas.h"
#include "time/clock_reading.h"
#include "time/day_division.h"

namespace quivendel {

// Added to every dial angle, so that zero stands at three o'clock: pi/2 held
// as a double.
inline constexpr double kAngleOffset = 1.5707963267948966;
static_assert(std::bit_cast<std::uint64_t>(kAngleOffset) == 0x3FF921FB54442D18);

// The font of every text of the picture (its size, weight and colour
// change from text to text).
inline constexpr const char* kPictureFontName = "Verdana";

// The hands' colour, which is also the pen colour a dial leaves behind.
inline constexpr TColor kHandColor = clBlue;

// Where a dial stands on its canvas and how its day is divided: what its
// picture keeps while the time passes.
struct DialPlace {
  std::int32_t cx = 0;
  std::int32_t cy = 0;
  std::int32_t R = 0;
  std::int32_t Direction = 1;  // +1 counter-clockwise, -1 clockwise
  double AngleOffset = kAngleOffset;
  DayDivision Division;
  TColor Outline = clBlack;  // the face's
};

// What a dial shows at its reading: its two texts and where its hour,
// minute and second hands end. The passing time changes nothing else.
struct DialShows {
  std::string DivisionText;
  std::string CivilText;
  std::array<TPoint, 3> HandEnds;  // hour, minute, second
  friend bool operator==(const DialShows&, const DialShows&) = default;
};

// What the dial shows at the reading (civil fields and Units; the dial
// splits them itself); draws nothing.
DialShows WhatDialShows(const DialPlace& place, const ClockReading& reading);

// The parts of a dial, in the order a whole dial is drawn: face, the two
// texts (readouts), minute and hour marks with the numbers, the three
// hands, the hub. Each part sets every tool it draws with, so that any of
// them drawn alone is drawn as in the whole dial.
enum DialPart : unsigned {
  kDialFace = 1u << 0,
  kDialReadouts = 1u << 1,
  kDialMarks = 1u << 2,
  kDialHands = 1u << 3,
  kDialHub = 1u << 4,
};
using DialParts = unsigned;
inline constexpr DialParts kWholeDial =
    kDialFace | kDialReadouts | kDialMarks | kDialHands | kDialHub;
inline constexpr int kDialPartCount = 5;

// Draws the dial's parts given. Leaves the canvas with what the last part
// drawn set: after the hub, font Verdana 16 pt bold red, a solid blue
// brush and a blue pen of width 1.
void DrawDialParts(TCanvas& canvas, const DialPlace& place, const DialShows& shows,
                   DialParts parts);

// Where the parts that move stand, for working out which pixels a change
// of the readings touches.
inline constexpr std::array<int, 3> kHandWidths{3, 3, 1};  // hour, minute, second, in pixels
inline constexpr int kHubRadius = 7;
inline constexpr int kFaceClearance = 2;  // pixels between the ring of marks and the face outline

struct Readout {
  TFont Font;
  int Top = 0;  // of the text's cell, which is centred on the dial's cx
};
Readout DivisionReadout(const DialPlace& place);
Readout CivilReadout(const DialPlace& place);
// The font of the hour numbers, which stand around 0.72 R.
TFont NumberFont();

// A dial's place and reading as one, for drawing one dial whole.
struct DialInputs {
  TCanvas* Canvas = nullptr;
  DayDivision Division;
  ClockReading Reading;  // civil fields and Units; the dial splits them itself
  std::int32_t cy = 0;
  std::int32_t R = 0;
  std::int32_t Direction = 1;  // +1 counter-clockwise, -1 clockwise
  double AngleOffset = kAngleOffset;
};

// MoveTo (x1, y1), then LineTo (x2, y2).
void DrawLine(TCanvas& canvas, int x1, int y1, int x2, int y2);

// Draws the whole dial centred at (cx, inputs.cy), its face outlined in the
// colour of the pen the caller left.
void DrawDial(const DialInputs& inputs, std::int32_t cx);

}  // namespace quivendel
