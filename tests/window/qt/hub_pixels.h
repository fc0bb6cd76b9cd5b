// Finding a dial in a picture by its hub.
#pragma once

#include <QColor>
#include <QImage>

namespace quivendel {

// A hub is a solid blue disc of radius 7: a 9 x 9 square around its centre
// is blue, which no hand 3 pixels wide can be. Antialiasing aside.
inline bool HasHub(const QImage& image, int x, int y) {
  for (int dy = -4; dy <= 4; ++dy) {
    for (int dx = -4; dx <= 4; ++dx) {
      const QColor c = image.pixelColor(x + dx, y + dy);
      if (c.blue() < 200 || c.red() > 60 || c.green() > 60) return false;
    }
  }
  return true;
}

}  // namespace quivendel
