#include "picture/qt/source_over.h"

#include <QRgb>

namespace quivendel {
namespace {

// x's four channels times a / 255, rounded: Qt's own multiplication of a
// pixel by an alpha, two channels at a time.
inline quint32 ByteMul(quint32 x, quint32 a) {
  quint32 t = (x & 0xff00ff) * a;
  t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
  t &= 0xff00ff;
  x = ((x >> 8) & 0xff00ff) * a;
  x = x + ((x >> 8) & 0xff00ff) + 0x800080;
  x &= 0xff00ff00;
  return x | t;
}

}  // namespace

void SourceOver(QImage& target, const QImage& source, QPoint at, const QRect& part) {
  const QRect within = part & target.rect() & source.rect().translated(at);
  if (within.isEmpty()) return;
  uchar* targetBits = target.bits();
  const uchar* sourceBits = source.constBits();
  for (int y = within.top(); y <= within.bottom(); ++y) {
    auto* d = reinterpret_cast<quint32*>(targetBits + y * target.bytesPerLine()) + within.left();
    const auto* s =
        reinterpret_cast<const quint32*>(sourceBits + (y - at.y()) * source.bytesPerLine()) +
        (within.left() - at.x());
    for (int x = 0; x < within.width(); ++x) {
      const quint32 pixel = s[x];
      if (pixel == 0) continue;
      d[x] = pixel + ByteMul(d[x], 255 - qAlpha(pixel));
    }
  }
}

}  // namespace quivendel
