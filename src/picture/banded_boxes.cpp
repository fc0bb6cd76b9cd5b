#include "picture/banded_boxes.h"

#include <algorithm>
#include <utility>

namespace quivendel {
namespace {

// Two runs of a band become one where the pixels between them are no more
// than this many.
constexpr std::int64_t kJoinedGap = 16;

// Whether the runs placed at `from` have the columns of those at `above`,
// and as many.
bool SameColumns(const std::vector<DeviceBox>& boxes, std::size_t above, std::size_t from) {
  if (from - above != boxes.size() - from) return false;
  for (std::size_t i = 0; above + i < from; ++i) {
    if (boxes[above + i].X1 != boxes[from + i].X1 || boxes[above + i].X2 != boxes[from + i].X2) {
      return false;
    }
  }
  return true;
}

// The runs of two bands' runs, each band's from the left (`first` and
// `second`, then `end`), over both bands' rows, `height` of them: those that
// meet, or stand less than a few pixels apart, one. Each is given to `take`.
template <typename Take>
void MergeRuns(const DeviceBox* first, const DeviceBox* second, const DeviceBox* end, int height,
               Take take) {
  const DeviceBox* a = first;
  const DeviceBox* b = second;
  bool open = false;
  int x1 = 0;
  int x2 = 0;
  while (a != second || b != end) {
    const DeviceBox& run = (b == end || (a != second && a->X1 <= b->X1)) ? *a++ : *b++;
    if (open && std::int64_t{run.X1 - x2} * height <= kJoinedGap) {
      x2 = std::max(x2, run.X2);
      continue;
    }
    if (open) take(x1, x2);
    open = true;
    x1 = run.X1;
    x2 = run.X2;
  }
  if (open) take(x1, x2);
}

}  // namespace

BandedBoxes::BandedBoxes(double boxCost) : boxCost_(boxCost) {}

void BandedBoxes::Add(const DeviceBox& box) {
  if (!box.Empty()) pieces_.push_back(box);
}

// Whether the band placed at `from` and the band above at `above`, as one
// band over the rows of both, cost less in pixels and boxes; if so, they
// are made one.
bool BandedBoxes::JoinsAbove(std::vector<DeviceBox>& boxes, std::size_t above,
                             std::size_t from) const {
  const int y1 = boxes[above].Y1;
  const int y2 = boxes.back().Y2;
  double apart = 0;
  for (std::size_t i = above; i < boxes.size(); ++i) {
    apart += static_cast<double>(boxes[i].Area()) + boxCost_;
  }
  double joined = 0;
  const DeviceBox* runs = boxes.data();
  MergeRuns(runs + above, runs + from, runs + boxes.size(), y2 - y1,
            [&](int x1, int x2) { joined += static_cast<double>(x2 - x1) * (y2 - y1) + boxCost_; });
  if (joined > apart) return false;
  std::vector<DeviceBox> merged;
  merged.reserve(boxes.size() - above);
  MergeRuns(runs + above, runs + from, runs + boxes.size(), y2 - y1, [&](int x1, int x2) {
    merged.push_back({x1, y1, x2, y2});
  });
  boxes.resize(above);
  boxes.insert(boxes.end(), merged.begin(), merged.end());
  return true;
}

std::vector<DeviceBox> BandedBoxes::Boxes() const {
  std::vector<DeviceBox> byTop = pieces_;
  std::sort(byTop.begin(), byTop.end(),
            [](const DeviceBox& a, const DeviceBox& b) { return a.Y1 < b.Y1; });
  std::vector<DeviceBox> boxes;
  boxes.reserve(pieces_.size());
  std::vector<DeviceBox> active;  // the pieces over the band, from the left
  std::size_t next = 0;           // the first piece not yet met
  std::size_t above = 0;          // where the band above begins in boxes
  // The rows where any piece begins or ends cut the pieces into bands.
  int y1 = byTop.empty() ? 0 : byTop.front().Y1;
  while (next < byTop.size() || !active.empty()) {
    std::erase_if(active, [y1](const DeviceBox& piece) { return piece.Y2 <= y1; });
    if (active.empty() && next < byTop.size() && byTop[next].Y1 > y1) {
      above = boxes.size();
      y1 = byTop[next].Y1;
    }
    for (; next < byTop.size() && byTop[next].Y1 == y1; ++next) {
      active.insert(
          std::upper_bound(active.begin(), active.end(), byTop[next],
                           [](const DeviceBox& a, const DeviceBox& b) { return a.X1 < b.X1; }),
          byTop[next]);
    }
    if (active.empty()) break;
    int y2 = next < byTop.size() ? byTop[next].Y1 : active.front().Y2;
    for (const DeviceBox& piece : active) y2 = std::min(y2, piece.Y2);
    // The band's pieces joined into runs.
    const std::size_t placed = boxes.size();
    for (const DeviceBox& piece : active) {
      if (boxes.size() > placed &&
          std::int64_t{piece.X1 - boxes.back().X2} * (y2 - y1) <= kJoinedGap) {
        boxes.back().X2 = std::max(boxes.back().X2, piece.X2);
      } else {
        boxes.push_back({piece.X1, y1, piece.X2, y2});
      }
    }
    // Runs that continue those of the band above, row on row, join them;
    // so do others where that costs no more.
    if (placed > above && boxes[above].Y2 == y1 && SameColumns(boxes, above, placed)) {
      for (std::size_t i = above; i < placed; ++i) boxes[i].Y2 = y2;
      boxes.resize(placed);
    } else if (!(placed > above && boxes[above].Y2 == y1 && JoinsAbove(boxes, above, placed))) {
      above = placed;
    }
    y1 = y2;
  }
  return boxes;
}

}  // namespace quivendel
