#include "picture/banded_boxes.h"

#include <algorithm>
#include <utility>

namespace quivendel {
namespace {

// Two runs of a band become one where the pixels between them are no more
// than this many.
constexpr std::int64_t kJoinedGap = 16;

// Whether the runs of the band placed at `from` have the columns of those
// at `above`, and as many.
bool SameColumns(const std::vector<DeviceBox>& boxes, std::size_t above, std::size_t from) {
  if (from - above != boxes.size() - from) return false;
  for (std::size_t i = 0; above + i < from; ++i) {
    if (boxes[above + i].X1 != boxes[from + i].X1 || boxes[above + i].X2 != boxes[from + i].X2) {
      return false;
    }
  }
  return true;
}

}  // namespace

BandedBoxes::BandedBoxes(int rows) : rows_(std::max(rows, 1)) {}

int BandedBoxes::BandOf(int y) const {
  return y >= 0 ? y / rows_ : -((-y - 1) / rows_) - 1;
}

void BandedBoxes::Add(const DeviceBox& box) {
  if (box.Empty()) return;
  for (int band = BandOf(box.Y1); band <= BandOf(box.Y2 - 1); ++band) {
    pieces_.push_back(
        {box.X1, std::max(box.Y1, TopOf(band)), box.X2, std::min(box.Y2, TopOf(band + 1))});
  }
}

std::vector<DeviceBox> BandedBoxes::Boxes() const {
  // By band, then from the left: one key of both.
  std::vector<std::pair<std::int64_t, DeviceBox>> pieces;
  pieces.reserve(pieces_.size());
  for (const DeviceBox& piece : pieces_) {
    pieces.emplace_back(std::int64_t{BandOf(piece.Y1)} * (std::int64_t{1} << 32) + piece.X1, piece);
  }
  std::sort(pieces.begin(), pieces.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<DeviceBox> boxes;
  boxes.reserve(pieces.size());
  std::size_t above = 0;  // where the runs of the band before begin in boxes
  for (std::size_t from = 0; from < pieces.size();) {
    const int band = BandOf(pieces[from].second.Y1);
    std::size_t to = from;
    int y1 = pieces[from].second.Y1;
    int y2 = pieces[from].second.Y2;
    for (; to < pieces.size() && BandOf(pieces[to].second.Y1) == band; ++to) {
      y1 = std::min(y1, pieces[to].second.Y1);
      y2 = std::max(y2, pieces[to].second.Y2);
    }
    // The band's pieces joined into runs over the rows any of them takes.
    const std::size_t placed = boxes.size();
    for (std::size_t i = from; i < to; ++i) {
      const DeviceBox& piece = pieces[i].second;
      if (boxes.size() > placed &&
          std::int64_t{piece.X1 - boxes.back().X2} * (y2 - y1) <= kJoinedGap) {
        boxes.back().X2 = std::max(boxes.back().X2, piece.X2);
      } else {
        boxes.push_back({piece.X1, y1, piece.X2, y2});
      }
    }
    // Runs that continue those of the band above, row on row, join them.
    if (placed > 0 && boxes[above].Y2 == y1 && SameColumns(boxes, above, placed)) {
      for (std::size_t i = above; i < placed; ++i) boxes[i].Y2 = y2;
      boxes.resize(placed);
    } else {
      above = placed;
    }
    from = to;
  }
  return boxes;
}

}  // namespace quivendel
