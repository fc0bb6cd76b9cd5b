// Boxes of device pixels gathered in bands of rows, as a region keeps its
// rectangles: top to bottom, left to right within a band, no two sharing a
// pixel. A slanted line's pixels fall into a box for each band it crosses,
// few pixels more than its own; the boxes of many lines and texts merge
// where they meet, and a screen's region takes them one after another.
#pragma once

#include <cstdint>
#include <vector>

#include "picture/device_box.h"

namespace quivendel {

class BandedBoxes {
 public:
  // Bands of `rows` device rows from row 0 on, up and down.
  explicit BandedBoxes(int rows);

  int Rows() const { return rows_; }
  // The band a device row lies in, and the band's first row.
  int BandOf(int y) const;
  int TopOf(int band) const { return band * rows_; }

  // The box's pixels, a box for each band it reaches into.
  void Add(const DeviceBox& box);

  // Boxes that hold every pixel added: in each band one for each run of
  // the added boxes' columns, runs less than a few pixels apart joined, over
  // the rows any of them takes in the band; a band whose runs are those of
  // the band above, row on row, joined to it.
  std::vector<DeviceBox> Boxes() const;

 private:
  int rows_;
  std::vector<DeviceBox> pieces_;  // each within one band
};

}  // namespace quivendel
