/*
 * Measures how far two bitmaps differ in two ways, by the worst single channel and by the total
 * ink. Compare fills an ImageDifference in one pass over the pixels, and LargestDifference gathers
 * such results over many comparisons.
 */
#include "image_difference.h"

#include <QColor>
#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace quivendel {
namespace {

// A pixel's distance from white, 0 (white) to 3 * 255 (black).
int Ink(QRgb p) {
  return 3 * 255 - qRed(p) - qGreen(p) - qBlue(p);
}

int ChannelDifference(QRgb a, QRgb b) {
  // Takes the largest channel gap, not the sum: (10, 20, 30) against (13, 18, 30) gives 3.
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

}  // namespace

ImageDifference Compare(const QImage& a, const QImage& b) {
  ImageDifference d;
  if (a.size() != b.size() || a.format() != b.format() || a.depth() != 32) {
    // 256 exceeds every real channel difference, so a mismatch cannot pass for a close match.
    d.LargestPixel = 256;
    return d;
  }
  // An int would overflow after about 2.8 million black pixels at 765 each.
  long long inkA = 0;
  long long inkB = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      inkA += Ink(rowA[x]);
      inkB += Ink(rowB[x]);
      // Ink is summed before this shortcut, since equal pixels count towards the totals too.
      if (rowA[x] == rowB[x]) continue;
      const int difference = ChannelDifference(rowA[x], rowB[x]);
      // The strict comparison keeps the first of equally large differences in row order.
      if (difference > d.LargestPixel) {
        d.LargestPixel = difference;
        d.Where = QPoint(x, y);
      }
    }
  }
  constexpr double kFullInk = 3 * 255;
  d.InkA = inkA / kFullInk;
  d.InkB = inkB / kFullInk;
  const long long larger = std::max(inkA, inkB);
  // Ink of 1530 against 765 gives 0.5. Ink that merely moved gives 0, so only LargestPixel shows
  // it.
  d.CoverageShare = larger == 0 ? 0 : static_cast<double>(std::llabs(inkA - inkB)) / larger;
  return d;
}

std::string Describe(const ImageDifference& d) {
  std::ostringstream out;
  out << "largest pixel difference " << d.LargestPixel << "/255 at device pixel (" << d.Where.x()
      << "," << d.Where.y() << "); ink " << d.InkA << " against " << d.InkB << " pixels ("
      << 100 * d.CoverageShare << " %)";
  return out.str();
}

void LargestDifference::Add(const ImageDifference& d) {
  // Both maxima are kept separately and may come from different comparisons.
  Pixel = std::max(Pixel, d.LargestPixel);
  Coverage = std::max(Coverage, d.CoverageShare);
}

std::string LargestDifference::Describe() const {
  std::ostringstream out;
  out << "largest pixel difference " << Pixel << "/255, largest ink difference " << 100 * Coverage
      << " %";
  return out.str();
}

}  // namespace quivendel
