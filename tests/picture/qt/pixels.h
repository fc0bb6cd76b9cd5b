// Reading a rendered picture back, one logical pixel at a time.
#pragma once

#include <QImage>
#include <QRect>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "picture/canvas.h"

namespace quivendel {

inline void PrintTo(TColor c, std::ostream* os) {
  *os << "rgb(" << int{c.R} << "," << int{c.G} << "," << int{c.B} << ")";
}

// Every device pixel of logical pixel (x, y), or nothing when they differ.
std::optional<TColor> PixelAt(const QImage& image, int x, int y);

// The mean colour of the device pixels of logical pixel (x, y).
TColor MeanAt(const QImage& image, int x, int y);

// The colour a picture should have at a logical pixel.
using ExpectedColor = std::function<TColor(int x, int y)>;

// Compares every logical pixel with the expectation; empty when they all
// agree, otherwise the count of differences and the first few of them.
std::string PictureDifferences(const QImage& image, const ExpectedColor& expected);

// The bounding box, in logical pixels, of the pixels for which is(c) holds.
QRect BoundsOf(const QImage& image, const std::function<bool(TColor)>& is);

}  // namespace quivendel
