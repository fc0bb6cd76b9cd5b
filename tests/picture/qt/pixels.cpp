/*
 * Reads a rendered image back in square blocks of device pixels, whose side is the device pixel
 * ratio rounded to a whole number. Colours are compared without alpha. The comparison walks
 * logical pixels and wants one uniform colour in each, while the bounds search walks device pixels
 * and scales its hits down.
 */
#include "pixels.h"

#include <QColor>
#include <cmath>
#include <sstream>

namespace quivendel {
namespace {

constexpr int kDifferencesShown = 5;

TColor ColorOf(QRgb rgb) {
  return {static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
          static_cast<std::uint8_t>(qBlue(rgb))};
}

int DeviceScale(const QImage& image) {
  return static_cast<int>(std::lround(image.devicePixelRatio()));
}

QSize LogicalSize(const QImage& image) {
  return image.size() / DeviceScale(image);
}

}  // namespace

std::optional<TColor> PixelAt(const QImage& image, int x, int y) {
  const int scale = DeviceScale(image);
  const TColor first = ColorOf(image.pixel(x * scale, y * scale));
  for (int dy = 0; dy < scale; ++dy) {
    for (int dx = 0; dx < scale; ++dx) {
      if (ColorOf(image.pixel(x * scale + dx, y * scale + dy)) != first) return std::nullopt;
    }
  }
  return first;
}

TColor MeanAt(const QImage& image, int x, int y) {
  const int scale = DeviceScale(image);
  int r = 0, g = 0, b = 0;
  for (int dy = 0; dy < scale; ++dy) {
    for (int dx = 0; dx < scale; ++dx) {
      const QRgb p = image.pixel(x * scale + dx, y * scale + dy);
      r += qRed(p);
      g += qGreen(p);
      b += qBlue(p);
    }
  }
  // Integer division drops the fraction: 255, 255, 255 and 0 give 765 / 4 = 191.
  const int n = scale * scale;
  return {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
          static_cast<std::uint8_t>(b / n)};
}

std::string PictureDifferences(const QImage& image, const ExpectedColor& expected) {
  std::ostringstream out;
  int count = 0;
  const QSize size = LogicalSize(image);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      const std::optional<TColor> actual = PixelAt(image, x, y);
      const TColor want = expected(x, y);
      // An empty optional equals no colour, so a mixed pixel always counts as a difference.
      if (actual == want) continue;
      // Counting goes on after the printed ones, so the message gives the full total.
      if (count++ < kDifferencesShown) {
        out << " (" << x << "," << y << "): want ";
        PrintTo(want, &out);
        out << " got ";
        if (actual) {
          PrintTo(*actual, &out);
        } else {
          out << "mixed";
        }
      }
    }
  }
  if (count == 0) return {};
  return std::to_string(count) + " pixels differ:" + out.str();
}

QRect BoundsOf(const QImage& image, const std::function<bool(TColor)>& is) {
  QRect bounds;
  const int scale = DeviceScale(image);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // One matching device pixel is enough: at scale 2, device x 5 marks logical x 2. Without a
      // match the rectangle stays null.
      if (is(ColorOf(image.pixel(x, y)))) bounds |= QRect(x / scale, y / scale, 1, 1);
    }
  }
  return bounds;
}

}  // namespace quivendel
