#include "form/copy_frame.h"

#include <cmath>
#include <limits>

namespace quivendel {

static_assert(std::numeric_limits<long double>::digits == 64);

std::optional<std::int64_t> HundredthsOfMm(int pixels, ScreenExtent screen) {
  if (screen.Pixels <= 0 || !(screen.Millimetres > 0) || !std::isfinite(screen.Millimetres)) {
    return std::nullopt;
  }
  const long double hundredths = static_cast<long double>(screen.Millimetres) * 100;
  const long double frame = pixels * hundredths / screen.Pixels;
  return std::llrint(frame);  // the default rounding: to nearest, ties to even
}

std::int64_t HundredthsOfMmAt96PerInch(int pixels) {
  constexpr long double kHundredthsPerInch = 2540;
  constexpr long double kPixelsPerInch = 96;
  return std::llrint(pixels * kHundredthsPerInch / kPixelsPerInch);
}

CopySize CopySizeOf(int width, int height, const ScreenSize& screen) {
  return {HundredthsOfMm(width, screen.Width).value_or(HundredthsOfMmAt96PerInch(width)),
          HundredthsOfMm(height, screen.Height).value_or(HundredthsOfMmAt96PerInch(height))};
}

int DotsPerMetre(int devicePixels, std::int64_t hundredthsOfMm) {
  constexpr double kHundredthsPerMetre = 100'000;
  return static_cast<int>(
      std::lround(devicePixels * kHundredthsPerMetre / static_cast<double>(hundredthsOfMm)));
}

}  // namespace quivendel
