#include "form/copy_frame.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "picture/canvas.h"

namespace quivendel {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64);

constexpr long double kMillimetresPerInch = 25.4L;

// The side's millimetres per pixel; none when the platform does not know it.
std::optional<long double> MillimetresPerPixelOf(ScreenExtent side) {
  if (side.Pixels <= 0 || !(side.Millimetres > 0) || !std::isfinite(side.Millimetres)) {
    return std::nullopt;
  }
  return static_cast<long double>(side.Millimetres) / side.Pixels;
}

// The range's ends are in it, also where the millimetres, a double, put a
// screen of exactly 50 or 600 an inch a rounding error beyond.
bool Believable(long double millimetresPerPixel) {
  constexpr long double kRounding = 1e-12L;
  const long double pixelsPerInch = kMillimetresPerInch / millimetresPerPixel;
  return pixelsPerInch >= kFewestScreenPixelsPerInch * (1 - kRounding) &&
         pixelsPerInch <= kMostScreenPixelsPerInch * (1 + kRounding);
}

std::int64_t Hundredths(int pixels, long double millimetresPerPixel) {
  return std::llrint(pixels * millimetresPerPixel * 100);  // to nearest, ties to even
}

}  // namespace

long double MillimetresPerPixel(const ScreenSize& screen) {
  std::optional<long double> told = MillimetresPerPixelOf(screen.Width);
  if (!told) told = MillimetresPerPixelOf(screen.Height);
  if (told && Believable(*told)) return *told;
  return kMillimetresPerInch / kPixelsPerInch;
}

PhysicalSize CopySizeOf(int width, int height, const ScreenSize& screen) {
  const long double scale = MillimetresPerPixel(screen);
  return OfHundredthsOfMm(Hundredths(width, scale), Hundredths(height, scale));
}

}  // namespace quivendel
