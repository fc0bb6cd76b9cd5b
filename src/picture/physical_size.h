// A picture's physical size, the one the vector pictures and the PNG state:
// each side's length in nanometres, fine enough for every length an SVG
// document states (to the millionth of a millimetre) and exact for a
// metafile's frame in hundredths of a millimetre. Without a screen to
// measure, a picture is kPixelsPerInch logical pixels an inch.
#pragma once

#include <cstdint>
#include <string>

namespace quivendel {

struct PhysicalSize {
  std::int64_t Width = 0;  // nanometres
  std::int64_t Height = 0;
  friend bool operator==(PhysicalSize, PhysicalSize) = default;
};

inline constexpr std::int64_t kNanometresPerHundredthOfMm = 10'000;

// A picture of width x height logical pixels at the pictures' resolution,
// each side to the nearest nanometre (none is ever half-way).
PhysicalSize AtPictureResolution(int width, int height);

// Sides measured in whole hundredths of a millimetre.
PhysicalSize OfHundredthsOfMm(std::int64_t width, std::int64_t height);

// A side in whole hundredths of a millimetre, to nearest, ties to even: a
// metafile's frame.
std::int64_t HundredthsOfMm(std::int64_t nanometres);

// A side in millimetres as an SVG document states it: to the nanometre,
// without trailing zeros and never in exponent form ("248.708333").
std::string MillimetresText(std::int64_t nanometres);

// The resolution a bitmap of that many device pixels states for a side of
// that length, in whole dots per metre, to nearest.
int DotsPerMetre(int devicePixels, std::int64_t nanometres);

}  // namespace quivendel
