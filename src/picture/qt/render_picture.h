// The two finished forms of a picture: a bitmap and an SVG recording.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <functional>

#include "picture/bitmap_size.h"
#include "picture/canvas.h"
#include "picture/physical_size.h"

namespace quivendel {

using PaintFunction = std::function<void(TCanvas&)>;

// The pixels of every bitmap RenderImage makes: opaque, 32 bits, since a
// picture covers its whole bitmap.
inline constexpr QImage::Format kPictureImageFormat = QImage::Format_RGB32;

// The largest bitmap a file gets, in bytes: 16384 x 16384 pixels, the
// largest picture quivendel-render offers, at 4 bytes a pixel (1 GiB).
inline constexpr qint64 kMaxFileBitmapBytes = qint64{1024} << 20;
// The largest bitmap a window draws (bitmap_size.h).
inline constexpr qint64 kMaxWindowBitmapBytes = kMostWindowBitmapPixels * 4;

// The pixels of a window's bitmaps: the backing store's, into which they
// are copied. The picture's pixels are opaque and the same bytes in either.
inline constexpr QImage::Format kWindowImageFormat = QImage::Format_ARGB32_Premultiplied;

// A new white bitmap of size (logical pixels) at the device pixel ratio,
// with paint(canvas) drawn on it. Returns a null QImage when the bitmap
// cannot be made (empty, or larger than maxBytes).
QImage RenderImage(QSize size, qreal devicePixelRatio, const PaintFunction& paint,
                   qint64 maxBytes = kMaxWindowBitmapBytes,
                   QImage::Format format = kPictureImageFormat);

// The vector picture: the SVG document of svg/svg_document.h stating the
// physical size, its texts measured as the bitmap draws them.
QByteArray RecordSvg(QSize size, PhysicalSize physical, const PaintFunction& paint);

// The bitmap as a PNG file stating the physical size (DotsPerMetre of its
// device pixels, whatever its device pixel ratio); empty when it cannot be
// encoded.
QByteArray EncodePng(QImage image, PhysicalSize physical);

}  // namespace quivendel
