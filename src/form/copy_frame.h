// The physical size of the copied picture: the paint box's pixels at the
// screen's millimetres per pixel, in whole hundredths of a millimetre.
#pragma once

#include <cstdint>
#include <optional>

namespace quivendel {

struct ScreenExtent {
  int Pixels = 0;          // the screen's width or height in pixels
  double Millimetres = 0;  // the same side's physical length
};

// A screen's two sides as the platform tells them; a side it does not know
// is zero.
struct ScreenSize {
  ScreenExtent Width;
  ScreenExtent Height;
};

// A picture's physical size, in hundredths of a millimetre: the frame of
// the copied metafile, the size the SVG states, the PNG's resolution.
struct CopySize {
  std::int64_t Width = 0;
  std::int64_t Height = 0;
  friend bool operator==(CopySize, CopySize) = default;
};

// round(pixels × (millimetres × 100) / screen pixels), ties to even; none
// when the screen does not tell its size.
std::optional<std::int64_t> HundredthsOfMm(int pixels, ScreenExtent screen);

// The frame of a screen that does not tell its size: 96 pixels an inch.
std::int64_t HundredthsOfMmAt96PerInch(int pixels);

// A box of width x height logical pixels on the screen, each side at the
// screen's millimetres per pixel, or at 96 pixels an inch where the screen
// does not tell that side's size.
CopySize CopySizeOf(int width, int height, const ScreenSize& screen);

// The resolution a bitmap of that many device pixels states for a side of
// that physical length, in whole dots per metre.
int DotsPerMetre(int devicePixels, std::int64_t hundredthsOfMm);

}  // namespace quivendel
