// A premultiplied image put on a 32-bit one as Qt's painter puts it
// (source over), pixel for pixel and without a painter: for the small
// images a running picture puts on many times a second, where setting up a
// painter costs more than the blending.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace quivendel {

// The source's pixels of `part` (in the target's pixels, within the
// source placed with its pixel (0, 0) at `at`) put on the target: each
// target pixel d becomes s + d (255 - alpha of s) / 255, rounded as Qt
// rounds. The source is premultiplied; the target opaque or premultiplied.
void SourceOver(QImage& target, const QImage& source, QPoint at, const QRect& part);

}  // namespace quivendel
