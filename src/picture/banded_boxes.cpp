#include "picture/banded_boxes.h"

#include <algorithm>
#include <utility>

namespace quivendel {
namespace {

// Two runs of a band become one where the pixels between them are no more
// than this many.
constexpr std::int64_t kJoinedGap = 16;

struct Band {
  int Y1;
  int Y2;
  std::vector<DeviceBox> Runs;  // columns; rows Y1..Y2-1
};

// The band's pieces, sorted by their left edges, joined into runs.
Band Joined(std::vector<DeviceBox>::const_iterator from,
            std::vector<DeviceBox>::const_iterator to) {
  Band band{from->Y1, from->Y2, {}};
  for (auto it = from; it != to; ++it) {
    band.Y1 = std::min(band.Y1, it->Y1);
    band.Y2 = std::max(band.Y2, it->Y2);
  }
  const std::int64_t height = band.Y2 - band.Y1;
  for (auto it = from; it != to; ++it) {
    if (!band.Runs.empty() && std::int64_t{it->X1 - band.Runs.back().X2} * height <= kJoinedGap) {
      band.Runs.back().X2 = std::max(band.Runs.back().X2, it->X2);
    } else {
      band.Runs.push_back({it->X1, band.Y1, it->X2, band.Y2});
    }
  }
  return band;
}

bool SameColumns(const std::vector<DeviceBox>& a, const std::vector<DeviceBox>& b) {
  return std::equal(
      a.begin(), a.end(), b.begin(), b.end(),
      [](const DeviceBox& x, const DeviceBox& y) { return x.X1 == y.X1 && x.X2 == y.X2; });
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
  std::vector<std::pair<std::int64_t, DeviceBox>> keyed;
  keyed.reserve(pieces_.size());
  for (const DeviceBox& piece : pieces_) {
    keyed.emplace_back(std::int64_t{BandOf(piece.Y1)} * (std::int64_t{1} << 32) + piece.X1, piece);
  }
  std::sort(keyed.begin(), keyed.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<DeviceBox> pieces;
  pieces.reserve(keyed.size());
  for (const auto& [key, piece] : keyed) pieces.push_back(piece);
  std::vector<DeviceBox> boxes;
  std::vector<DeviceBox> above;  // the last band's runs, as placed in boxes
  std::size_t aboveAt = 0;       // where they begin there
  for (auto from = pieces.begin(); from != pieces.end();) {
    const int band = BandOf(from->Y1);
    const auto to = std::find_if(from, pieces.end(),
                                 [&](const DeviceBox& piece) { return BandOf(piece.Y1) != band; });
    const Band joined = Joined(from, to);
    if (!above.empty() && above.front().Y2 == joined.Y1 && SameColumns(above, joined.Runs)) {
      for (std::size_t i = 0; i < above.size(); ++i) boxes[aboveAt + i].Y2 = joined.Y2;
      for (DeviceBox& run : above) run.Y2 = joined.Y2;
    } else {
      aboveAt = boxes.size();
      above = joined.Runs;
      boxes.insert(boxes.end(), joined.Runs.begin(), joined.Runs.end());
    }
    from = to;
  }
  return boxes;
}

}  // namespace quivendel
