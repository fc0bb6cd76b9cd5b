#include "picture/qt/layered_picture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "picture/qt/painter_canvas.h"
#include "picture/qt/render_picture.h"
#include "picture/qt/source_over.h"

namespace quivendel {
namespace {

QRect ToQRect(const DeviceBox& box) {
  return QRect(QPoint(box.X1, box.Y1), QPoint(box.X2 - 1, box.Y2 - 1));
}

std::vector<DeviceBox> BoxesOf(const std::vector<QRect>& rects) {
  std::vector<DeviceBox> boxes;
  boxes.reserve(rects.size());
  for (const QRect& rect : rects) {
    boxes.push_back({rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1});
  }
  return boxes;
}

// The device pixels of the box, copied from one image to another of 32
// bits a pixel.
void CopyPixels(const QImage& from, QImage& to, const QRect& box) {
  const auto bytes = static_cast<std::size_t>(box.width()) * 4;
  const qsizetype left = qsizetype{box.left()} * 4;
  const uchar* source = from.constBits() + box.top() * from.bytesPerLine() + left;
  uchar* target = to.bits() + box.top() * to.bytesPerLine() + left;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    std::memcpy(target, source, bytes);
    source += from.bytesPerLine();
    target += to.bytesPerLine();
  }
}

// The parts of the picture drawn into the rectangles of the image only.
void DrawParts(QImage& image, const std::vector<QRect>& rects, const PictureLayers& layers,
               const PictureShows& shows, PictureParts parts) {
  const PictureParts meeting = layers.Meeting(parts, BoxesOf(rects));
  if (meeting == 0) return;
  QPainter painter(&image);
  PainterCanvas canvas(painter, rects);
  PaintPictureParts(canvas, layers.Plan(), shows, meeting);
}

// The pixels of the box white, as a new picture's bitmap starts.
void FillWhite(QImage& image, const QRect& box) {
  uchar* bits = image.bits();
  for (int y = box.top(); y <= box.bottom(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(bits + y * image.bytesPerLine());
    std::fill(row + box.left(), row + box.right() + 1, qRgb(255, 255, 255));
  }
}

// The scale a picture is drawn at on an image of the device pixel ratio:
// a paint device gives the painter its ratio in steps of 1/65536, so at a
// ratio such as 0.2553 or 4/3 the whole picture is drawn a little smaller
// than the ratio says.
qreal DrawnScale(qreal ratio) {
  QImage device(1, 1, kWindowImageFormat);
  device.setDevicePixelRatio(ratio);
  return device.devicePixelRatioF();
}

// The part drawn alone on a clear premultiplied image of the device pixels
// the part can touch, as it stands in the whole picture, at the scale the
// whole picture is drawn at: the image's pixel (0, 0) is the picture's
// device pixel `at`.
QImage DrawnAlone(const PictureLayers& layers, const PictureShows& shows, PictureParts part,
                  QPoint at, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  const qreal scale = DrawnScale(layers.Ratio());
  painter.setWorldTransform(QTransform(scale, 0, 0, scale, -at.x(), -at.y()));
  {
    PainterCanvas canvas(painter);
    PaintPictureParts(canvas, layers.Plan(), shows, part);
  }
  return image;
}

bool FitsInWindowBitmap(const PictureLayers& layers) {
  const qint64 pixels = qint64{layers.DeviceWidth()} * layers.DeviceHeight();
  return layers.DeviceWidth() > 0 && layers.DeviceHeight() > 0 &&
         pixels <= kMaxWindowBitmapBytes / 4;
}

}  // namespace

QRegion LogicalRegion(const std::vector<DeviceBox>& boxes, qreal devicePixelRatio) {
  QRegion region;
  for (const DeviceBox& box : boxes) {
    const int x1 = static_cast<int>(std::floor(box.X1 / devicePixelRatio));
    const int y1 = static_cast<int>(std::floor(box.Y1 / devicePixelRatio));
    const int x2 = static_cast<int>(std::ceil(box.X2 / devicePixelRatio));
    const int y2 = static_cast<int>(std::ceil(box.Y2 / devicePixelRatio));
    region += QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
  }
  return region;
}

QRegion DeviceRegion(const std::vector<DeviceBox>& boxes) {
  QRegion region;
  for (const DeviceBox& box : boxes) {
    if (!box.Empty()) region += ToQRect(box);
  }
  return region;
}

bool LayeredPicture::Bring(const PictureLayers& layers, const PictureShows& shows,
                           const std::vector<DeviceBox>& texts, bool whole) {
  if (whole || !layers_) {
    layers_.reset();
    under_ = QImage();
    kept_ = QImage();
    if (!FitsInWindowBitmap(layers)) return false;
    if (layers.Layered()) {
      const QSize size(layers.Plan().Frame.Width, layers.Plan().Frame.Height);
      const auto draw = [&](PictureParts parts) {
        return RenderImage(
            size, layers.Ratio(),
            [&](TCanvas& canvas) { PaintPictureParts(canvas, layers.Plan(), shows, parts); },
            kMaxWindowBitmapBytes, kWindowImageFormat);
      };
      under_ = draw(kUnderLayer);
      kept_ = draw(kKeptLayer);
      if (under_.isNull() || kept_.isNull()) return false;
      hubs_.clear();
      for (const PictureParts hub : {PartsOfDial(0, kDialHub), PartsOfDial(1, kDialHub)}) {
        const QRect box = ToQRect(layers.ReachOf(hub));
        if (box.isEmpty()) continue;
        hubs_.push_back({DrawnAlone(layers, shows, hub, box.topLeft(), box.size()), box.topLeft()});
      }
    }
    layers_.emplace(layers);
    shows_ = shows;
    return true;
  }
  shows_ = shows;
  if (layers_->Layered() && !texts.empty()) DrawKept(DeviceRegion(texts) & kept_.rect());
  return true;
}

// The kept layer within the region: the under layer's pixels, and the
// texts, marks and numbers that meet it drawn on them.
void LayeredPicture::DrawKept(const QRegion& region) {
  const std::vector<QRect> rects(region.begin(), region.end());
  if (rects.empty()) return;
  for (const QRect& rect : rects) CopyPixels(under_, kept_, rect);
  DrawParts(kept_, rects, *layers_, shows_, kTextsLayer);
}

void LayeredPicture::Present(QImage& target, const QRegion& region) const {
  if (!layers_) return;
  if (target.devicePixelRatio() != layers_->Ratio()) target.setDevicePixelRatio(layers_->Ratio());
  const QRect picture(0, 0, layers_->DeviceWidth(), layers_->DeviceHeight());
  const QRegion within = region & picture & target.rect();
  const std::vector<QRect> rects(within.begin(), within.end());
  if (rects.empty()) return;
  if (!layers_->Layered()) {
    for (const QRect& rect : rects) FillWhite(target, rect);
    DrawParts(target, rects, *layers_, shows_, kWholePicture);
    return;
  }
  for (const QRect& rect : rects) CopyPixels(kept_, target, rect);
  DrawParts(target, rects, *layers_, shows_, kOverLayer & ~PartsOfBothDials(kDialHub));
  DrawHubs(target, rects);
}

// Each hub's image put on in the rectangles that meet it.
void LayeredPicture::DrawHubs(QImage& target, const std::vector<QRect>& rects) const {
  for (const Sprite& hub : hubs_) {
    const QRect box(hub.At, hub.Pixels.size());
    for (const QRect& rect : rects) {
      if (rect.intersects(box)) SourceOver(target, hub.Pixels, hub.At, rect);
    }
  }
}

}  // namespace quivendel
