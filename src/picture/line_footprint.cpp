#include "picture/line_footprint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <utility>
#include <vector>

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

// Bands of `Rows` device rows from row 0 on, up and down.
struct Bands {
  int Rows;
  int Of(int y) const { return y >= 0 ? y / Rows : -((-y - 1) / Rows) - 1; }
  int TopOf(int band) const { return band * Rows; }
};

// A line's box in each band it reaches, by band.
using BandPieces = std::vector<std::pair<int, DeviceBox>>;

// A steep line's pixels in the rows of the band: its major axis runs along
// them, and its columns are those its centre takes there.
void AddSteep(const MajorLine& line, Bands bands, int band, BandPieces& pieces) {
  const int r1 = std::max(bands.TopOf(band), line.First);
  const int r2 = std::min(bands.TopOf(band + 1), line.Last + 1);  // exclusive
  if (r1 >= r2) return;
  const double a = line.Centre(r1 + 0.5);
  const double b = line.Centre(r2 - 0.5);
  pieces.emplace_back(band, DeviceBox{Down(std::min(a, b) - line.Spread), r1,
                                      Up(std::max(a, b) + line.Spread), r2});
}

// A flat line's pixels in the rows of the band: the columns whose rows
// reach into it.
void AddFlat(const MajorLine& line, Bands bands, int band, BandPieces& pieces) {
  const int r1 = bands.TopOf(band);
  const int r2 = bands.TopOf(band + 1);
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
  if (y1 < y2) pieces.emplace_back(band, DeviceBox{c1, y1, c2, y2});
}

MajorLine LineOf(TPoint from, TPoint to, int width, double ratio, double reach) {
  const int dx = to.X - from.X;
  const int dy = to.Y - from.Y;
  const int steps = std::max(std::abs(dx), std::abs(dy));
  // From half a step before the start pixel's centre, where a line that
  // leaves out its end pixel begins, to the end pixel's centre.
  const double back = 0.5 / steps;
  return AlongMajor((from.X + 0.5 - back * dx) * ratio, (from.Y + 0.5 - back * dy) * ratio,
                    (to.X + 0.5) * ratio, (to.Y + 0.5) * ratio, width * ratio, reach);
}

// The line's box in each band it reaches, band by band from the top,
// added to the pieces.
void AddPieces(const MajorLine& line, Bands bands, BandPieces& pieces) {
  if (line.Transposed) {
    for (int band = bands.Of(line.First); band <= bands.Of(line.Last); ++band) {
      AddSteep(line, bands, band, pieces);
    }
    return;
  }
  const double top = std::min(line.Centre(line.First + 0.5), line.Centre(line.Last + 0.5));
  const double bottom = std::max(line.Centre(line.First + 0.5), line.Centre(line.Last + 0.5));
  for (int band = bands.Of(Down(top - line.Spread)); band <= bands.Of(Up(bottom + line.Spread));
       ++band) {
    AddFlat(line, bands, band, pieces);
  }
}

// The rows a band for the line that make its pixels plus `boxCost` for
// each box fewest, with s the slope across its major axis (at most 1), per
// unit of its length: a steep line's boxes are s h + its width wide for
// each h rows, a flat line's h rows high for each h / s columns; so
// sqrt(boxCost / s) rows for a steep one, sqrt(boxCost s) for a flat one.
double BestRows(const MajorLine& line, double boxCost) {
  const double s = std::abs(line.Slope());
  const double rows =
      line.Transposed ? std::sqrt(boxCost / std::max(s, 1e-6)) : std::sqrt(boxCost * s);
  return std::clamp(rows, 1.0, kFarAway);
}

// The fewest device rows that are whole logical rows at the ratio, so that
// bands of them stay bands once rounded out to logical pixels; 1 where
// none of a few are.
int WholeRows(double ratio) {
  for (int rows = 1; rows <= 8; ++rows) {
    const double logical = rows / ratio;
    if (std::abs(logical - std::round(logical)) < 1e-9) return rows;
  }
  return 1;
}

// Whether one box for both adds few pixels to their two.
bool FewMore(const DeviceBox& a, const DeviceBox& b) {
  const std::int64_t both = Union(a, b).Area();
  return both - a.Area() - b.Area() + Overlap(a, b).Area() <= std::min(a.Area(), b.Area()) / 2;
}

// The boxes of the lines in the bands, those of a band one where that adds
// few pixels, added to the boxes.
void AddJoined(const std::vector<MajorLine>& lines, Bands bands, BandedBoxes& boxes) {
  BandPieces pieces;
  pieces.reserve(64);
  for (const MajorLine& line : lines) {
    const auto from = static_cast<std::ptrdiff_t>(pieces.size());
    AddPieces(line, bands, pieces);
    std::inplace_merge(pieces.begin(), pieces.begin() + from, pieces.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i + 1 < pieces.size() && pieces[i + 1].first == pieces[i].first &&
        FewMore(pieces[i].second, pieces[i + 1].second)) {
      pieces[i + 1].second = Union(pieces[i].second, pieces[i + 1].second);
    } else {
      boxes.Add(pieces[i].second);
    }
  }
}

// The power of two times the whole rows nearest to `rows`, on a scale of
// twos.
Bands NearestBands(double rows, int whole) {
  int units = 1;
  while (units < (1 << 20) && units * whole * std::numbers::sqrt2 < rows) units *= 2;
  return Bands{units * whole};
}

}  // namespace

void AddHandFootprint(TPoint from, TPoint before, TPoint after, int width, double ratio,
                      double reach, double boxCost, BandedBoxes& boxes) {
  std::vector<MajorLine> lines;
  for (const TPoint to : {before, after}) {
    if (to != from) lines.push_back(LineOf(from, to, width, ratio, reach));
  }
  if (lines.empty()) return;
  double rows = 0;
  for (const MajorLine& line : lines) rows += BestRows(line, boxCost) / lines.size();
  // Bands of a power of two times the whole rows: where lines of other
  // heights share rows, a taller band's edges are edges of the shorter.
  AddJoined(lines, NearestBands(rows, WholeRows(ratio)), boxes);
}

}  // namespace quivendel
