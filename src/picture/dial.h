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

// The hands' colour, which is also the pen colour a dial leaves behind.
inline constexpr TColor kHandColor = clBlue;

struct DialInputs {
  TCanvas* Canvas = nullptr;
  DayDivision Division;
  ClockReading Reading;  // civil fields and Units; the dial splits them itself
  std::int32_t cy = 0;
  std::int32_t R = 0;
  std::int32_t Direction = 1;  // +1 counter-clockwise, -1 clockwise
  double AngleOffset = kAngleOffset;
};

// What a dial shows at its reading: its two texts and where its hour,
// minute and second hands end. The passing time changes nothing else.
struct DialShows {
  std::string DivisionText;
  std::string CivilText;
  std::array<TPoint, 3> HandEnds;  // hour, minute, second
  friend bool operator==(const DialShows&, const DialShows&) = default;
};

// What the dial centred at (cx, inputs.cy) shows; draws nothing.
DialShows WhatDialShows(const DialInputs& inputs, std::int32_t cx);

// MoveTo (x1, y1), then LineTo (x2, y2).
void DrawLine(TCanvas& canvas, int x1, int y1, int x2, int y2);

// Draws the dial centred at (cx, inputs.cy). Leaves the canvas with font
// Verdana 16 pt bold red, a solid blue brush and a blue pen of width 1.
void DrawDial(const DialInputs& inputs, std::int32_t cx);

}  // namespace quivendel
