// Which device pixels of a picture can change from one recording of it to
// the next: boxes around what each changed operation touches, before and
// after. Everything here is in device pixels, since a device pixel ratio
// that is not whole maps logical boxes to fractions of device pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "picture/picture_ops.h"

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
  friend bool operator==(const DeviceBox&, const DeviceBox&) = default;
};

// How a refresh's boxes are gathered before they are drawn again and sent
// to the screen: two are merged where their common box adds no more pixels
// than a box costs by itself, and never more than so many are kept. In the
// running window's measurements a box costs about as much as this many
// pixels; larger pictures keep more boxes along their longer hands.
inline constexpr std::size_t kMostChangedBoxes = 24;
inline constexpr std::int64_t kChangedBoxCost = 1024;  // device pixels

// Boxes that hold every device pixel the operation can touch when drawn
// at the device pixel ratio: one box for a shape or a text, a chain of
// short boxes along a line, so that a long slanted line claims little
// more than its own pixels.
void AppendFootprint(const PictureOp& op, double devicePixelRatio, std::vector<DeviceBox>& boxes);

// The pixels that may differ between two recordings of one layout: the
// footprints of every operation that changed, before and after, in a few
// boxes. Nothing
// when the recordings are the same; no answer when they are not of one
// layout (a different number or kind of operations), which only a whole
// new picture can follow.
std::optional<std::vector<DeviceBox>> ChangedPixels(const std::vector<PictureOp>& before,
                                                    const std::vector<PictureOp>& after,
                                                    double devicePixelRatio);

// Boxes that hold all of the given ones: each time the two merged whose
// common box adds the fewest pixels to what they hold, as long as that is
// no more than `boxCost`, or there are more than `most`.
std::vector<DeviceBox> Coarsened(std::vector<DeviceBox> boxes, std::size_t most,
                                 std::int64_t boxCost);

// Whether the operation can touch any of the boxes.
bool Touches(const PictureOp& op, double devicePixelRatio, const std::vector<DeviceBox>& boxes);

// The one box that holds the operation's whole footprint.
DeviceBox Bounds(const PictureOp& op, double devicePixelRatio);

// The footprints of a recording's operations, for the many questions a
// refresh asks of them: each operation's bounds worked out once, a line's
// pieces only for boxes within its bounds. Holds on to the operations.
class Footprints {
 public:
  Footprints(const std::vector<PictureOp>& ops, double devicePixelRatio);
  // Whether operation `op` can touch the box, or any of the boxes.
  bool Touches(std::size_t op, const DeviceBox& box) const;
  bool Touches(std::size_t op, const std::vector<DeviceBox>& boxes) const;

 private:
  const std::vector<PictureOp>& ops_;
  double ratio_;
  std::vector<DeviceBox> bounds_;  // each operation's whole
};

}  // namespace quivendel
