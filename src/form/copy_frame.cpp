#include "form/copy_frame.h"

#include <cmath>
#include <limits>

namespace quivendel {
namespace {

std::int64_t HundredthsOfSide(int pixels, ScreenExtent screen, std::int64_t unmeasuredNm) {
  return HundredthsOnScreen(pixels, screen).value_or(HundredthsOfMm(unmeasuredNm));
}

}  // namespace

static_assert(std::numeric_limits<long double>::digits == 64);

std::optional<std::int64_t> HundredthsOnScreen(int pixels, ScreenExtent screen) {
  if (screen.Pixels <= 0 || !(screen.Millimetres > 0) || !std::isfinite(screen.Millimetres)) {
    return std::nullopt;
  }
  const long double hundredths = static_cast<long double>(screen.Millimetres) * 100;
  const long double frame = pixels * hundredths / screen.Pixels;
  return std::llrint(frame);  // the default rounding: to nearest, ties to even
}

PhysicalSize CopySizeOf(int width, int height, const ScreenSize& screen) {
  const PhysicalSize unmeasured = AtPictureResolution(width, height);
  return OfHundredthsOfMm(HundredthsOfSide(width, screen.Width, unmeasured.Width),
                          HundredthsOfSide(height, screen.Height, unmeasured.Height));
}

}  // namespace quivendel
