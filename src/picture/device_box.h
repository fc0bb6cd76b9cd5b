// A box of device pixels: the pixels a device pixel ratio that is not whole
// maps a logical box to are whole device pixels only in device coordinates.
// Device pixel (x, y) is the unit square from (x, y) to (x + 1, y + 1); logical
// pixel (x, y) at the ratio r the square from (x r, y r) to ((x + 1) r, (y + 1) r).
#pragma once

#include <algorithm>
#include <cstdint>

namespace quivendel {

// Device pixels X1..X2-1 by Y1..Y2-1.
struct DeviceBox {
  int X1 = 0;
  int Y1 = 0;
  int X2 = 0;
  int Y2 = 0;

  bool Empty() const { return X2 <= X1 || Y2 <= Y1; }
  bool Meets(const DeviceBox& other) const {
    return X1 < other.X2 && other.X1 < X2 && Y1 < other.Y2 && other.Y1 < Y2;
  }
  std::int64_t Area() const { return Empty() ? 0 : std::int64_t{X2 - X1} * (Y2 - Y1); }
  friend bool operator==(const DeviceBox&, const DeviceBox&) = default;
};

// The box that holds both.
inline DeviceBox Union(const DeviceBox& a, const DeviceBox& b) {
  return {std::min(a.X1, b.X1), std::min(a.Y1, b.Y1), std::max(a.X2, b.X2), std::max(a.Y2, b.Y2)};
}

// The pixels both hold; an empty box when they share none.
inline DeviceBox Overlap(const DeviceBox& a, const DeviceBox& b) {
  if (!a.Meets(b)) return {};
  return {std::max(a.X1, b.X1), std::max(a.Y1, b.Y1), std::min(a.X2, b.X2), std::min(a.Y2, b.Y2)};
}

}  // namespace quivendel
