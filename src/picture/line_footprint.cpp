#include "picture/line_footprint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace quivendel {
namespace {

// How far rounding in a line's fixed-point walk can move its band, in
// device pixels.
constexpr double kWalkTolerance = 1.0 / 64;
// Coordinates this far out are as good as infinitely far, and their boxes
// still convert to int.
constexpr double kFarAway = 1 << 28;

int Down(double v) {
  return static_cast<int>(std::floor(std::clamp(v, -kFarAway, kFarAway)));
}

int Up(double v) {
  return static_cast<int>(std::ceil(std::clamp(v, -kFarAway, kFarAway)));
}

// A line in device coordinates along its major axis, x the major one: in
// each column of x whose centre lies between its ends (or as far beyond
// them as a wide line's flat ends slant) it covers the rows within Spread
// of its centre line there.
struct MajorLine {
  double X1, Y1, X2, Y2;
  double Spread;  // half the band across the major axis, and the slope's half step
  int First;      // the columns it can reach
  int Last;
  bool Transposed;

  double Slope() const { return (Y2 - Y1) / (X2 - X1); }
  double Centre(double x) const { return Y1 + (x - X1) * Slope(); }
};

MajorLine AlongMajor(double x1, double y1, double x2, double y2, double width, double reach) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const bool transposed = std::abs(dy) > std::abs(dx);
  if (transposed) {
    std::swap(x1, y1);
    std::swap(x2, y2);
  }
  const double length = std::hypot(dx, dy);
  const double major = std::abs(x2 - x1);
  const double minor = std::abs(y2 - y1);
  // A one-pixel line stays one pixel across its major axis; a wider one's
  // band is its width over the cosine of its slope.
  const bool thin = width == 1;
  const double halfBand = thin ? 0.5 : width / 2 * length / major;
  const double overhang = thin ? 0 : width / 2 * minor / length;
  const double spread = halfBand + minor / major / 2 + kWalkTolerance + reach;
  const int first = Down(std::min(x1, x2) - overhang - reach) - 1;
  const int last = Up(std::max(x1, x2) + overhang + reach) + 1;
  return {x1, y1, x2, y2, spread, first, last, transposed};
}

// A steep line's pixels in the rows of the band: its major axis runs along
// them, and its columns are those its centre takes there.
void AddSteep(const MajorLine& line, int band, BandedBoxes& boxes) {
  const int r1 = std::max(boxes.TopOf(band), line.First);
  const int r2 = std::min(boxes.TopOf(band + 1), line.Last + 1);  // exclusive
  if (r1 >= r2) return;
  const double a = line.Centre(r1 + 0.5);
  const double b = line.Centre(r2 - 0.5);
  boxes.Add({Down(std::min(a, b) - line.Spread), r1, Up(std::max(a, b) + line.Spread), r2});
}

// A flat line's pixels in the rows of the band: the columns whose rows
// reach into it.
void AddFlat(const MajorLine& line, int band, BandedBoxes& boxes) {
  const int r1 = boxes.TopOf(band);
  const int r2 = boxes.TopOf(band + 1);
  int c1 = line.First;
  int c2 = line.Last + 1;  // exclusive
  const double slope = line.Slope();
  if (slope != 0) {
    // Column centres x where r1 - spread < Centre(x) < r2 + spread.
    double x1 = line.X1 + (r1 - line.Spread - line.Y1) / slope;
    double x2 = line.X1 + (r2 + line.Spread - line.Y1) / slope;
    if (x1 > x2) std::swap(x1, x2);
    c1 = std::max(c1, Down(x1 - 0.5));
    c2 = std::min(c2, Up(x2 - 0.5) + 1);
  }
  if (c1 >= c2) return;
  const double a = line.Centre(c1 + 0.5);
  const double b = line.Centre(c2 - 0.5);
  const int y1 = std::max(r1, Down(std::min(a, b) - line.Spread));
  const int y2 = std::min(r2, Up(std::max(a, b) + line.Spread));
  if (y1 < y2) boxes.Add({c1, y1, c2, y2});
}

}  // namespace

void AddLineFootprint(TPoint from, TPoint to, int width, double ratio, double reach,
                      BandedBoxes& boxes) {
  const int dx = to.X - from.X;
  const int dy = to.Y - from.Y;
  const int steps = std::max(std::abs(dx), std::abs(dy));
  if (steps == 0) return;
  // From half a step before the start pixel's centre, where a line that
  // leaves out its end pixel begins, to the end pixel's centre.
  const double back = 0.5 / steps;
  const MajorLine line =
      AlongMajor((from.X + 0.5 - back * dx) * ratio, (from.Y + 0.5 - back * dy) * ratio,
                 (to.X + 0.5) * ratio, (to.Y + 0.5) * ratio, width * ratio, reach);
  if (line.Transposed) {
    for (int band = boxes.BandOf(line.First); band <= boxes.BandOf(line.Last); ++band) {
      AddSteep(line, band, boxes);
    }
    return;
  }
  const double top = std::min(line.Centre(line.First + 0.5), line.Centre(line.Last + 0.5));
  const double bottom = std::max(line.Centre(line.First + 0.5), line.Centre(line.Last + 0.5));
  for (int band = boxes.BandOf(Down(top - line.Spread));
       band <= boxes.BandOf(Up(bottom + line.Spread)); ++band) {
    AddFlat(line, band, boxes);
  }
}

}  // namespace quivendel
