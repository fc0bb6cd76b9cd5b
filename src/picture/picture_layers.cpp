#include "picture/picture_layers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "picture/dial.h"
#include "picture/picture_settings.h"

namespace quivendel {
namespace {

// Device pixels an antialiased edge reaches beyond its shape: it spreads
// over the pixel it crosses.
constexpr double kEdgeReach = 1;
// Glyphs stand out of their characters' cells by at most this part of the
// cell's height (a bold stroke beside the advance, a descender), in logical
// pixels, as the glyph test measures for every character a text can show.
constexpr double kGlyphReachPerHeight = 0.2;
// A line's footprint is a box for this many device columns of its major
// axis: fewer pixels around a slanted line with more boxes.
constexpr int kPieceColumns = 6;
// Two boxes become one where that adds no more than this many pixels.
constexpr std::int64_t kMergeSlack = 16;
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

// The pixels the common box of two boxes adds to those they hold.
std::int64_t MergeCost(const DeviceBox& a, const DeviceBox& b) {
  return Union(a, b).Area() - a.Area() - b.Area() + Overlap(a, b).Area();
}

// Each box joined to one of the few kept before it where that adds little,
// else kept: boxes that come along a line join their neighbours.
void AppendMerged(const std::vector<DeviceBox>& boxes, std::vector<DeviceBox>& kept) {
  constexpr std::size_t kLookBack = 4;
  for (const DeviceBox& box : boxes) {
    if (box.Empty()) continue;
    bool merged = false;
    const std::size_t from = kept.size() > kLookBack ? kept.size() - kLookBack : 0;
    for (std::size_t i = kept.size(); i-- > from;) {
      if (MergeCost(kept[i], box) <= kMergeSlack) {
        kept[i] = Union(kept[i], box);
        merged = true;
        break;
      }
    }
    if (!merged) kept.push_back(box);
  }
}

// A line in device coordinates along its major axis: x the major one.
struct MajorLine {
  double X1, Y1, X2, Y2;
  double HalfBand;  // half the band across the major axis
  double Overhang;  // how far a wide line's flat ends slant beyond its ends
  bool Transposed;
};

MajorLine AlongMajor(double x1, double y1, double x2, double y2, double width) {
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
  return {x1, y1, x2, y2, halfBand, overhang, transposed};
}

DeviceBox Box(const MajorLine& line, int c1, int r1, int c2, int r2) {
  return line.Transposed ? DeviceBox{r1, c1, r2, c2} : DeviceBox{c1, r1, c2, r2};
}

}  // namespace

std::vector<DeviceBox> LineFootprint(TPoint from, TPoint to, int width, double ratio,
                                     LineReach reach) {
  std::vector<DeviceBox> boxes;
  const int dx = to.X - from.X;
  const int dy = to.Y - from.Y;
  const int steps = std::max(std::abs(dx), std::abs(dy));
  if (steps == 0) return boxes;
  // From half a step before the start pixel's centre, where a line that
  // leaves out its end pixel begins, to the end pixel's centre.
  const double back = 0.5 / steps;
  const MajorLine line =
      AlongMajor((from.X + 0.5 - back * dx) * ratio, (from.Y + 0.5 - back * dy) * ratio,
                 (to.X + 0.5) * ratio, (to.Y + 0.5) * ratio, width * ratio);
  const double slope = (line.Y2 - line.Y1) / (line.X2 - line.X1);
  const double spread = line.HalfBand + std::abs(slope) / 2 + kWalkTolerance;
  const auto centre = [&](int column) { return line.Y1 + (column + 0.5 - line.X1) * slope; };
  const int first = Down(std::min(line.X1, line.X2) - line.Overhang) - 1;
  const int last = Up(std::max(line.X1, line.X2) + line.Overhang) + 1;
  const int grown = Up(reach.At(ratio));
  // Pieces on a grid common to every line, so that a line's old and new
  // places give pieces of the same columns.
  for (int piece = Down(static_cast<double>(first) / kPieceColumns) * kPieceColumns; piece < last;
       piece += kPieceColumns) {
    const int c1 = std::max(piece, first);
    const int c2 = std::min(piece + kPieceColumns, last);  // exclusive
    const double a = centre(c1);
    const double b = centre(c2 - 1);
    const int r1 = Down(std::min(a, b) - spread);
    const int r2 = Up(std::max(a, b) + spread);
    boxes.push_back(Box(line, c1 - grown, r1 - grown, c2 + grown, r2 + grown));
  }
  return boxes;
}

PictureLayers::PictureLayers(PicturePlan plan, double ratio, const PictureShows& shows,
                             const TextMetrics& metrics, LineReach reach)
    : plan_(std::move(plan)), ratio_(ratio), metrics_(metrics), reach_(reach) {
  // What lies beyond the picture's pixels draws none.
  const DeviceBox whole{0, 0, DeviceWidth(), DeviceHeight()};
  const auto set = [this, &whole](PictureParts part, PartReach reach) {
    for (DeviceBox& box : reach) box = Overlap(box, whole);
    parts_[static_cast<std::size_t>(std::countr_zero(part))] = reach;
  };
  set(kBackground, {whole});
  const auto dial = [&](int i, const DialPlace& place) {
    const int r = std::abs(place.R + kFaceClearance) + 1;
    set(PartsOfDial(i, kDialFace),
        {ToDevice(place.cx - r, place.cy - r, place.cx + r + 1, place.cy + r + 1, kEdgeReach)});
    set(PartsOfDial(i, kDialReadouts), ReadoutsReach(place, shows.Dials[i]));
    set(PartsOfDial(i, kDialMarks), {MarksReach(place)});
    set(PartsOfDial(i, kDialHands), {HandsReach(place)});
    set(PartsOfDial(i, kDialHub), {HubReach(place)});
  };
  dial(0, plan_.First);
  if (plan_.Second) dial(1, *plan_.Second);
  if (plan_.Settings.LabelsShown) {
    set(kFirstLabel, {LabelReach(kLabelMargin, kLabelMargin, "MMESZ")});
    if (plan_.Second) {
      const std::string label(NamesOf(plan_.Settings.Mode).Label);
      const int width = metrics_.Width(LabelFont(), label);
      set(kSecondLabel,
          {LabelReach(plan_.Frame.Width - width - kLabelMargin, kLabelMargin, label)});
    }
  }
  layered_ = DialsApart();
}

int PictureLayers::DeviceWidth() const {
  return static_cast<int>(std::lround(plan_.Frame.Width * ratio_));
}

int PictureLayers::DeviceHeight() const {
  return static_cast<int>(std::lround(plan_.Frame.Height * ratio_));
}

// The device pixels of the logical area x1..x2 by y1..y2, grown by reach
// device pixels on every side.
DeviceBox PictureLayers::ToDevice(double x1, double y1, double x2, double y2, double reach) const {
  return {Down(std::min(x1, x2) * ratio_ - reach), Down(std::min(y1, y2) * ratio_ - reach),
          Up(std::max(x1, x2) * ratio_ + reach), Up(std::max(y1, y2) * ratio_ + reach)};
}

// A text's cell, grown by the glyphs' reach.
DeviceBox PictureLayers::LabelReach(int x, int y, const std::string& label) const {
  const TFont font = LabelFont();
  const int height = metrics_.Height(font, label);
  const double glyph = height * kGlyphReachPerHeight;
  return ToDevice(x - glyph, y - glyph, x + metrics_.Width(font, label) + glyph, y + height + glyph,
                  kEdgeReach);
}

namespace {

// The text with each digit the widest one of the font: no text of the same
// pattern is wider, since a text is as wide as its characters' advances.
std::string Widest(const TextMetrics& metrics, const TFont& font, std::string text) {
  char widest = '0';
  for (char digit = '1'; digit <= '9'; ++digit) {
    if (metrics.Width(font, std::string(1, digit)) > metrics.Width(font, std::string(1, widest)))
      widest = digit;
  }
  for (char& c : text) {
    if (c >= '0' && c <= '9') c = widest;
  }
  return text;
}

}  // namespace

// Where the two texts can stand: centred on cx, as wide as the widest text
// of their pattern.
PictureLayers::PartReach PictureLayers::ReadoutsReach(const DialPlace& dial,
                                                      const DialShows& shows) const {
  PartReach reach;
  std::size_t i = 0;
  for (const auto& [readout, text] : {std::pair{DivisionReadout(dial), shows.DivisionText},
                                      std::pair{CivilReadout(dial), shows.CivilText}}) {
    const std::string widest = Widest(metrics_, readout.Font, text);
    const int width = metrics_.Width(readout.Font, widest);
    const int height = metrics_.Height(readout.Font, widest);
    const double glyph = height * kGlyphReachPerHeight + 1;
    const int x = dial.cx - width / 2;
    reach[i++] = ToDevice(x - glyph, readout.Top - glyph, x + width + glyph,
                          readout.Top + height + glyph, kEdgeReach);
  }
  return reach;
}

// The marks end on the ring; the numbers stand inside it, centred on 0.72 R.
DeviceBox PictureLayers::MarksReach(const DialPlace& dial) const {
  const TFont font = NumberFont();
  const std::string widest = Widest(metrics_, font, std::to_string(dial.Division.DayHours));
  const int number = std::max(metrics_.Width(font, widest), metrics_.Height(font, widest));
  const double r = std::max(std::abs(dial.R) + 1.0,
                            0.72 * std::abs(dial.R) + number * (0.5 + kGlyphReachPerHeight)) +
                   1;
  return ToDevice(dial.cx - r, dial.cy - r, dial.cx + r + 1, dial.cy + r + 1, kEdgeReach);
}

// Every hand lies within the ring, its pen's width around it.
DeviceBox PictureLayers::HandsReach(const DialPlace& dial) const {
  const double r = std::abs(dial.R) + kHandWidths[0] + 1;
  return ToDevice(dial.cx - r, dial.cy - r, dial.cx + r + 1, dial.cy + r + 1,
                  kEdgeReach + reach_.At(ratio_));
}

DeviceBox PictureLayers::HubReach(const DialPlace& dial) const {
  const double r = kHubRadius + 1;
  return ToDevice(dial.cx - r, dial.cy - r, dial.cx + r + 1, dial.cy + r + 1, kEdgeReach);
}

// Whether the parts the layers draw after others that the whole picture
// draws after them stay clear of those: the first dial's texts and marks,
// which the kept layer draws again on the under layer, of the second
// dial's face; the first dial's hands and hub, which the over layer draws
// on the kept one, of the second dial's face, texts and marks.
bool PictureLayers::DialsApart() const {
  if (!plan_.Second) return true;
  const auto meet = [this](DialParts first, DialParts second) {
    for (PictureParts a = PartsOfDial(0, first); a != 0; a &= a - 1) {
      for (PictureParts b = PartsOfDial(1, second); b != 0; b &= b - 1) {
        for (const DeviceBox& one : parts_[static_cast<std::size_t>(std::countr_zero(a))]) {
          for (const DeviceBox& two : parts_[static_cast<std::size_t>(std::countr_zero(b))]) {
            if (one.Meets(two)) return true;
          }
        }
      }
    }
    return false;
  };
  return !meet(kDialReadouts | kDialMarks, kDialFace) &&
         !meet(kDialHands | kDialHub, kDialFace | kDialReadouts | kDialMarks);
}

void PictureLayers::AddHandChanges(const DialPlace& dial, const DialShows& before,
                                   const DialShows& after, std::vector<DeviceBox>& boxes) const {
  const TPoint centre{dial.cx, dial.cy};
  for (std::size_t hand = 0; hand < kHandWidths.size(); ++hand) {
    if (before.HandEnds[hand] == after.HandEnds[hand]) continue;
    const std::vector<DeviceBox> old =
        LineFootprint(centre, before.HandEnds[hand], kHandWidths[hand], ratio_, reach_);
    const std::vector<DeviceBox> now =
        LineFootprint(centre, after.HandEnds[hand], kHandWidths[hand], ratio_, reach_);
    // Side by side along the hand, so that where the two places lie on
    // each other a piece of each joins.
    std::vector<DeviceBox> both;
    for (std::size_t k = 0; k < std::max(old.size(), now.size()); ++k) {
      if (k < old.size()) both.push_back(old[k]);
      if (k < now.size()) both.push_back(now[k]);
    }
    AppendMerged(both, boxes);
  }
}

// The cells of the characters that differ, or that stand elsewhere, in the
// text before and after: each character's cell runs from the width of the
// text before it to the width with it, within a pixel of where it is drawn.
void PictureLayers::AddTextChanges(const TFont& font, int cx, int top, const std::string& before,
                                   const std::string& after, std::vector<DeviceBox>& boxes) const {
  if (before == after) return;
  const int height = metrics_.Height(font, after);
  const double glyph = height * kGlyphReachPerHeight + 1;
  struct Cell {
    char Character;
    int X1;
    int X2;
    bool operator==(const Cell&) const = default;
  };
  const auto cells = [&](const std::string& text) {
    std::vector<Cell> result;
    const int x = cx - metrics_.Width(font, text) / 2;
    int left = x;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const int right = x + metrics_.Width(font, text.substr(0, i + 1));
      result.push_back({text[i], left, right});
      left = right;
    }
    return result;
  };
  const std::vector<Cell> old = cells(before);
  const std::vector<Cell> now = cells(after);
  std::vector<DeviceBox> changed;
  for (std::size_t i = 0; i < std::max(old.size(), now.size()); ++i) {
    const bool same = i < old.size() && i < now.size() && old[i] == now[i];
    if (same) continue;
    for (const std::vector<Cell>* text : {&old, &now}) {
      if (i >= text->size()) continue;
      const Cell& cell = (*text)[i];
      changed.push_back(ToDevice(cell.X1 - glyph, top - glyph, cell.X2 + glyph,
                                 top + height + glyph, kEdgeReach));
    }
  }
  AppendMerged(changed, boxes);
}

ChangedBoxes PictureLayers::Changes(const PictureShows& before, const PictureShows& after) const {
  ChangedBoxes changed;
  const auto dial = [&](const DialPlace& place, const DialShows& old, const DialShows& now) {
    const Readout division = DivisionReadout(place);
    const Readout civil = CivilReadout(place);
    AddTextChanges(division.Font, place.cx, division.Top, old.DivisionText, now.DivisionText,
                   changed.Texts);
    AddTextChanges(civil.Font, place.cx, civil.Top, old.CivilText, now.CivilText, changed.Texts);
    AddHandChanges(place, old, now, changed.All);
  };
  dial(plan_.First, before.Dials[0], after.Dials[0]);
  if (plan_.Second) dial(*plan_.Second, before.Dials[1], after.Dials[1]);
  changed.All.insert(changed.All.end(), changed.Texts.begin(), changed.Texts.end());
  const std::string& oldLabel = before.Report.First.Label;
  const std::string& newLabel = after.Report.First.Label;
  if (plan_.Settings.LabelsShown && oldLabel != newLabel) {
    changed.All.push_back(LabelReach(kLabelMargin, kLabelMargin, oldLabel));
    changed.All.push_back(LabelReach(kLabelMargin, kLabelMargin, newLabel));
  }
  return changed;
}

PictureParts PictureLayers::Meeting(PictureParts parts, const std::vector<DeviceBox>& boxes) const {
  PictureParts meeting = 0;
  for (PictureParts rest = parts; rest != 0; rest &= rest - 1) {
    const auto bit = static_cast<std::size_t>(std::countr_zero(rest));
    const PartReach& reach = parts_[bit];
    if (std::any_of(boxes.begin(), boxes.end(), [&reach](const DeviceBox& box) {
          return box.Meets(reach[0]) || box.Meets(reach[1]);
        })) {
      meeting |= PictureParts{1} << bit;
    }
  }
  return meeting;
}

}  // namespace quivendel
