#include "picture/picture_layers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "picture/banded_boxes.h"
#include "picture/dial.h"
#include "picture/line_footprint.h"
#include "picture/picture_settings.h"

namespace quivendel {
namespace {

// Device pixels an antialiased edge reaches beyond its shape: it spreads
// over the pixel it crosses.
constexpr double kEdgeReach = 1;
// Glyphs stand out of their characters' cells by at most this part of the
// cell's height, in logical pixels: a tenth, where the faces that stand for
// Verdana here keep every digit, colon and label letter within a third of a
// pixel of its cell (the changed-boxes test measures them).
constexpr double kGlyphReachPerHeight = 0.1;
// What a box of the changed region costs beside its pixels, in pixels (at
// ratio 1; in device pixels the square of the ratio times as many): a hand's
// footprint is cut in bands of rows that make its pixels plus this for each
// box fewest, and bands one on the other are joined where that costs no
// more. Measured (bench/README.md): with 48 the region holds 3.0 times the
// changed pixels in 36 boxes at the defaults and 3.3 times in 180 at
// 3840 x 2100, where bands of a fixed 8 rows held 3.3 times in 38 and 3.5
// times in 199; 36 holds 2.7 and 2.9 times, but in 43 and 225 boxes, which
// cost the X server more than the pixels saved.
constexpr double kBoxCost = 48;
// Coordinates this far out are as good as infinitely far, and their boxes
// still convert to int.
constexpr double kFarAway = 1 << 28;

int Down(double v) {
  return static_cast<int>(std::floor(std::clamp(v, -kFarAway, kFarAway)));
}

int Up(double v) {
  return static_cast<int>(std::ceil(std::clamp(v, -kFarAway, kFarAway)));
}

}  // namespace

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
    holes_[static_cast<std::size_t>(i)] = MarksHole(place);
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
  layered_ = KeepsTheOrder();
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
// The number's cell, the widest a dial can have, grown by the glyphs' reach:
// as far as a number's pixels stand from its centre in each direction.
double PictureLayers::NumberReach(const DialPlace& dial) const {
  const TFont font = NumberFont();
  const std::string widest = Widest(metrics_, font, std::to_string(dial.Division.DayHours));
  const int width = metrics_.Width(font, widest);
  const int height = metrics_.Height(font, widest);
  return std::hypot(width / 2.0, height / 2.0) + height * kGlyphReachPerHeight + 1;
}

// Inside the marks and numbers there is room that none of them touches:
// the long marks begin at 0.8 R, the numbers stand around 0.72 R, within
// half a pixel either way, as their centres are whole pixels.
PictureLayers::Hole PictureLayers::MarksHole(const DialPlace& dial) const {
  const double inner =
      std::min(0.8 * std::abs(dial.R), 0.72 * std::abs(dial.R) - NumberReach(dial));
  return {(dial.cx + 0.5) * ratio_, (dial.cy + 0.5) * ratio_,
          std::max(0.0, (inner - 1) * ratio_ - kEdgeReach)};
}

bool PictureLayers::Hole::Holds(const DeviceBox& box) const {
  const double dx = std::max(std::abs(box.X1 - X), std::abs(box.X2 - X));
  const double dy = std::max(std::abs(box.Y1 - Y), std::abs(box.Y2 - Y));
  return std::hypot(dx, dy) < Radius;
}

DeviceBox PictureLayers::MarksReach(const DialPlace& dial) const {
  const double r =
      std::max(std::abs(dial.R) + 1.0, 0.72 * std::abs(dial.R) + NumberReach(dial)) + 1;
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

// Whether any of the first parts can touch a pixel that any of the second
// can.
bool PictureLayers::Meet(PictureParts first, PictureParts second) const {
  for (PictureParts a = first; a != 0; a &= a - 1) {
    for (PictureParts b = second; b != 0; b &= b - 1) {
      for (const DeviceBox& one : parts_[static_cast<std::size_t>(std::countr_zero(a))]) {
        for (const DeviceBox& two : parts_[static_cast<std::size_t>(std::countr_zero(b))]) {
          if (one.Meets(two)) return true;
        }
      }
    }
  }
  return false;
}

// Whether the parts that the layers draw in another order than the whole
// picture stay clear of those they pass: the first dial's texts and marks,
// which the kept layer draws again on the under layer, of the second dial's
// face; the first dial's hands and hub, which the over layer draws on the
// kept one, of the second dial's face, texts and marks; and the hubs, which
// a window may put on last, of the hands and labels drawn after them.
bool PictureLayers::KeepsTheOrder() const {
  return !Meet(PartsOfDial(0, kDialReadouts | kDialMarks), PartsOfDial(1, kDialFace)) &&
         !Meet(PartsOfDial(0, kDialHands | kDialHub),
               PartsOfDial(1, kDialFace | kDialReadouts | kDialMarks)) &&
         !Meet(PartsOfDial(0, kDialHub), PartsOfDial(1, kDialHands | kDialHub)) &&
         !Meet(PartsOfBothDials(kDialHub), kSecondLabel | kFirstLabel);
}

double PictureLayers::BoxCost() const {
  const double scale = std::max(ratio_, 1.0);
  return kBoxCost * scale * scale;
}

void PictureLayers::AddHandChanges(const DialPlace& dial, const DialShows& before,
                                   const DialShows& after, BandedBoxes& boxes) const {
  const TPoint centre{dial.cx, dial.cy};
  for (std::size_t hand = 0; hand < kHandWidths.size(); ++hand) {
    if (before.HandEnds[hand] == after.HandEnds[hand]) continue;
    AddHandFootprint(centre, before.HandEnds[hand], after.HandEnds[hand], kHandWidths[hand], ratio_,
                     reach_.At(ratio_), BoxCost(), boxes);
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
  for (std::size_t i = 0; i < std::max(old.size(), now.size()); ++i) {
    const bool same = i < old.size() && i < now.size() && old[i] == now[i];
    if (same) continue;
    for (const std::vector<Cell>* text : {&old, &now}) {
      if (i >= text->size()) continue;
      const Cell& cell = (*text)[i];
      boxes.push_back(ToDevice(cell.X1 - glyph, top - glyph, cell.X2 + glyph, top + height + glyph,
                               kEdgeReach));
    }
  }
}

ChangedBoxes PictureLayers::Changes(const PictureShows& before, const PictureShows& after) const {
  ChangedBoxes changed;
  BandedBoxes all(BoxCost());
  const auto dial = [&](const DialPlace& place, const DialShows& old, const DialShows& now) {
    const Readout division = DivisionReadout(place);
    const Readout civil = CivilReadout(place);
    AddTextChanges(division.Font, place.cx, division.Top, old.DivisionText, now.DivisionText,
                   changed.Texts);
    AddTextChanges(civil.Font, place.cx, civil.Top, old.CivilText, now.CivilText, changed.Texts);
    AddHandChanges(place, old, now, all);
  };
  dial(plan_.First, before.Dials[0], after.Dials[0]);
  if (plan_.Second) dial(*plan_.Second, before.Dials[1], after.Dials[1]);
  for (const DeviceBox& box : changed.Texts) all.Add(box);
  const std::string& oldLabel = before.Report.First.Label;
  const std::string& newLabel = after.Report.First.Label;
  if (plan_.Settings.LabelsShown && oldLabel != newLabel) {
    all.Add(LabelReach(kLabelMargin, kLabelMargin, oldLabel));
    all.Add(LabelReach(kLabelMargin, kLabelMargin, newLabel));
  }
  changed.All = all.Boxes();
  return changed;
}

DeviceBox PictureLayers::ReachOf(PictureParts part) const {
  const PartReach& reach = parts_[static_cast<std::size_t>(std::countr_zero(part))];
  if (reach[1].Empty()) return reach[0];
  return reach[0].Empty() ? reach[1] : Union(reach[0], reach[1]);
}

PictureParts PictureLayers::Meeting(PictureParts parts, const std::vector<DeviceBox>& boxes) const {
  PictureParts meeting = 0;
  for (PictureParts rest = parts; rest != 0; rest &= rest - 1) {
    const auto bit = static_cast<std::size_t>(std::countr_zero(rest));
    const PictureParts part = PictureParts{1} << bit;
    const PartReach& reach = parts_[bit];
    const Hole* hole = nullptr;
    for (std::size_t dial = 0; dial < holes_.size(); ++dial) {
      if (part == PartsOfDial(static_cast<int>(dial), kDialMarks)) hole = &holes_[dial];
    }
    if (std::any_of(boxes.begin(), boxes.end(), [&](const DeviceBox& box) {
          return (box.Meets(reach[0]) || box.Meets(reach[1])) && !(hole && hole->Holds(box));
        })) {
      meeting |= part;
    }
  }
  return meeting;
}

}  // namespace quivendel
