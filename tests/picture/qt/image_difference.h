// How far two pictures of the same size lie apart: the largest difference
// of one channel at one pixel, and how much more ink one holds than the other.
#pragma once

#include <QImage>
#include <QPoint>
#include <string>

namespace quivendel {

struct ImageDifference {
  int LargestPixel = 0;      // 0..255, the largest channel difference at any device pixel
  QPoint Where;              // a device pixel where it lies
  double CoverageShare = 0;  // |ink(a) - ink(b)| / the larger ink, 0 when neither has any
  double InkA = 0;           // summed distance from white, in whole pixels of full ink
  double InkB = 0;
};

// Both images in one 32-bit format and of one size.
ImageDifference Compare(const QImage& a, const QImage& b);

std::string Describe(const ImageDifference& d);

// The largest differences met over a run of comparisons.
struct LargestDifference {
  int Pixel = 0;
  double Coverage = 0;
  void Add(const ImageDifference& d);
  std::string Describe() const;
};

}  // namespace quivendel
