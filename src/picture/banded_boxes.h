// Boxes of device pixels gathered in bands of rows, as a region keeps its
// rectangles: top to bottom, left to right within a band, no two sharing a
// pixel. The boxes of many lines and texts merge where they meet, and a
// screen's region takes them one after another.
#pragma once

#include <cstdint>
#include <vector>

#include "picture/device_box.h"

namespace quivendel {

class BandedBoxes {
 public:
  // Two bands one on the other become one where that costs no more, with
  // `boxCost` pixels counted for each box.
  explicit BandedBoxes(double boxCost = 0);

  void Add(const DeviceBox& box);

  // Boxes that hold every pixel added: the rows where an added box begins
  // or ends cut them into bands; in each band one box for each run of the
  // added boxes' columns there, runs less than a few pixels apart joined; a
  // band whose runs are those of the band above, row on row, joined to it.
  std::vector<DeviceBox> Boxes() const;

 private:
  bool JoinsAbove(std::vector<DeviceBox>& boxes, std::size_t above, std::size_t from) const;

  double boxCost_;
  std::vector<DeviceBox> pieces_;
};

}  // namespace quivendel
