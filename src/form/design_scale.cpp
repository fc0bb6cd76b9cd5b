#include "form/design_scale.h"

#include <algorithm>
#include <cmath>

namespace quivendel {

double RatioOfDotsPerInch(int dotsPerInch) {
  return static_cast<double>(dotsPerInch) / kDesignDotsPerInch;
}

// A ratio of dots per inch over 96 is seldom exact in binary, and a
// product that is a half device pixel exactly may come out a hair below
// it: the hair is allowed for, so that the halves go as MulDiv's do.
int ToDevicePixels(int logical, double ratio) {
  constexpr double kHair = 1e-9;
  const double device = std::floor(std::abs(logical * ratio) + 0.5 + kHair);
  return static_cast<int>(logical < 0 ? -device : device);
}

Box ToDevicePixels(const Box& logical, double ratio) {
  const int left = ToDevicePixels(logical.X, ratio);
  const int top = ToDevicePixels(logical.Y, ratio);
  const int right = ToDevicePixels(logical.X + logical.Width, ratio);
  const int bottom = ToDevicePixels(logical.Y + logical.Height, ratio);
  return {left, top, right - left, bottom - top};
}

// Both start from the quotient and step to the answer, which rounding the
// quotient alone would miss by one where a half device pixel decides.
int WholeLogicalPixels(int device, double ratio) {
  if (device <= 0 || !(ratio > 0)) return 0;
  int logical = static_cast<int>(std::floor(device / ratio)) + 1;
  while (logical > 0 && ToDevicePixels(logical, ratio) > device) --logical;
  return logical;
}

int CoveringLogicalPixels(int device, double ratio) {
  if (device <= 0 || !(ratio > 0)) return 0;
  int logical = std::max(0, static_cast<int>(std::floor(device / ratio)) - 1);
  while (ToDevicePixels(logical, ratio) < device) ++logical;
  return logical;
}

}  // namespace quivendel
