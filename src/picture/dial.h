// One dial: face, minute marks, hour marks and numbers, the two texts, three
// hands and the hub, for one reading.
#pragma once

#include <cstdint>

#include "picture/canvas.h"
#include "time/clock_reading.h"
#include "time/day_division.h"

namespace quivendel {

struct DialInputs {
  TCanvas* Canvas = nullptr;
  DayDivision Division;
  ClockReading Reading;  // civil fields and Units; the dial splits them itself
  std::int32_t cy = 0;
  std::int32_t R = 0;
  std::int32_t Direction = 1;  // +1 counter-clockwise, -1 clockwise
  double AngleOffset = 1.5707963267948966;
};

// MoveTo (x1, y1), then LineTo (x2, y2).
void DrawLine(TCanvas& canvas, int x1, int y1, int x2, int y2);

// Draws the dial centred at (cx, inputs.cy). Leaves the canvas with font
// Verdana 16 pt bold red, a solid blue brush and a blue pen of width 1.
void DrawDial(const DialInputs& inputs, std::int32_t cx);

}  // namespace quivendel
