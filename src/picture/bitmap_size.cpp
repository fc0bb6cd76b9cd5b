/*
 * Clamps the rounded product while still a double, because casting one beyond int's range is
 * undefined.
 */
#include "picture/bitmap_size.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace quivendel {

int DevicePixels(int logical, double ratio) {
  const double pixels = std::round(logical * ratio);
  return static_cast<int>(std::clamp(pixels, double{INT_MIN}, double{INT_MAX}));
}

}  // namespace quivendel
