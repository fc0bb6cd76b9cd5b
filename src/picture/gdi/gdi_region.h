// Boxes of device pixels as one GDI region: for clipping a bitmap's device
// context to them, and for telling the window system of them at once.
// Windows only; for .cpp files, after the clock's own headers.
#pragma once

#include <vector>

#include "picture/device_box.h"
#include "picture/gdi/gdi_api.h"

namespace quivendel::gdi {

// Null when no region can be made; the caller deletes it.
inline HRGN RegionOf(const std::vector<DeviceBox>& boxes) {
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  if (region == nullptr) return nullptr;
  for (const DeviceBox& box : boxes) {
    HRGN part = CreateRectRgn(box.X1, box.Y1, box.X2, box.Y2);
    if (part == nullptr) continue;
    CombineRgn(region, region, part, RGN_OR);
    DeleteObject(part);
  }
  return region;
}

}  // namespace quivendel::gdi
