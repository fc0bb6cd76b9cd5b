// How large a bitmap of the picture is. Its device pixels are the logical
// ones times the device pixel ratio, to nearest. A window keeps a bitmap
// of at most 8192 x 8192 device pixels (256 MiB at four bytes a pixel),
// more than any screen shows; a larger one would hold the window up for
// seconds at every picture. A window that would need more draws its
// picture at a lower device pixel ratio and shows it stretched.
#pragma once

#include <cstdint>

namespace quivendel {

inline constexpr std::int64_t kMostWindowBitmapPixels = std::int64_t{8192} * 8192;

// The device pixels of a side of so many logical pixels at the ratio.
int DevicePixels(int logical, double ratio);

}  // namespace quivendel
