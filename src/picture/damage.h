// Which device pixels of a picture can change from one recording of it to
// the next: boxes around what each changed operation touches, before and
// after. Everything here is in device pixels, since a device pixel ratio
// that is not whole maps logical boxes to fractions of device pixels.
#pragma once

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

// Boxes that hold every device pixel the operation can touch when drawn
// at the device pixel ratio: one box for a shape or a text, a chain of
// short boxes along a line, so that a long slanted line claims little
// more than its own pixels.
void AppendFootprint(const PictureOp& op, double devicePixelRatio, std::vector<DeviceBox>& boxes);

// The pixels that may differ between two recordings of one layout: the
// footprints of every operation that changed, before and after. Nothing
// when the recordings are the same; no answer when they are not of one
// layout (a different number or kind of operations), which only a whole
// new picture can follow.
std::optional<std::vector<DeviceBox>> ChangedPixels(const std::vector<PictureOp>& before,
                                                    const std::vector<PictureOp>& after,
                                                    double devicePixelRatio);

// Whether the operation can touch any of the boxes.
bool Touches(const PictureOp& op, double devicePixelRatio, const std::vector<DeviceBox>& boxes);

}  // namespace quivendel
