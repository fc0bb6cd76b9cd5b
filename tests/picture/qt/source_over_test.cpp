// Putting a premultiplied image on another without a painter gives Qt's
// painter's pixels: every alpha over every value of every channel, on
// opaque and premultiplied targets, in strips long enough for Qt's wide
// blending code.
#include "picture/qt/source_over.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace quivendel {
namespace {

// Column a of the source: a colour of alpha a, premultiplied; row v of the
// target: v in one channel, its complement in another.
QImage Source(QRgb colour) {
  QImage source(256, 256, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < 256; ++y) {
    for (int a = 0; a < 256; ++a) {
      source.setPixel(a, y, qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour), a)));
    }
  }
  return source;
}

QImage Target(QImage::Format format) {
  QImage target(256, 256, format);
  for (int v = 0; v < 256; ++v) {
    for (int x = 0; x < 256; ++x) target.setPixel(x, v, qRgb(v, 255 - v, (v * 7 + x) & 0xff));
  }
  return target;
}

TEST(SourceOver, IsThePaintersDrawImage) {
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    for (const QRgb colour : {qRgb(0, 0, 255), qRgb(255, 255, 255), qRgb(13, 200, 97)}) {
      const QImage source = Source(colour);
      QImage painted = Target(format);
      {
        QPainter painter(&painted);
        painter.drawImage(QPoint(0, 0), source);
      }
      QImage own = Target(format);
      SourceOver(own, source, QPoint(0, 0), own.rect());
      for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
          ASSERT_EQ(own.pixel(x, y), painted.pixel(x, y))
              << "alpha " << x << ", target row " << y << ", format " << format;
        }
      }
    }
  }
}

// Only the part asked for, of the source where it is placed.
TEST(SourceOver, PutsOnOnlyThePartWithinTheSource) {
  QImage target(40, 30, QImage::Format_ARGB32_Premultiplied);
  target.fill(Qt::white);
  QImage source(10, 10, QImage::Format_ARGB32_Premultiplied);
  source.fill(qRgba(0, 0, 255, 255));
  SourceOver(target, source, QPoint(25, 15), QRect(0, 0, 30, 40));
  for (int y = 0; y < target.height(); ++y) {
    for (int x = 0; x < target.width(); ++x) {
      const bool on = x >= 25 && x < 30 && y >= 15 && y < 25;
      ASSERT_EQ(target.pixel(x, y), on ? qRgb(0, 0, 255) : qRgb(255, 255, 255)) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace quivendel
