#include "picture/qt/kept_picture.h"

#include <QPainter>
#include <QRegion>
#include <cmath>
#include <optional>

#include "picture/damage.h"
#include "picture/qt/painter_canvas.h"
#include "picture/qt/render_picture.h"

namespace quivendel {
namespace {

QRect ToQRect(const DeviceBox& box) {
  return QRect(QPoint(box.X1, box.Y1), QPoint(box.X2 - 1, box.Y2 - 1));
}

DeviceBox ToDeviceBox(const QRect& rect) {
  return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

// The boxes on the image, merged into disjoint ones.
std::vector<QRect> OnImage(const std::vector<DeviceBox>& boxes, const QRect& image) {
  QRegion region;
  for (const DeviceBox& box : boxes) region += ToQRect(box).intersected(image);
  return {region.begin(), region.end()};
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

bool KeptPicture::Show(const std::vector<PictureOp>& ops, QSize size, qreal devicePixelRatio,
                       bool whole) {
  const bool sameBitmap = !image_.isNull() && image_.devicePixelRatio() == devicePixelRatio &&
                          image_.size() == (QSizeF(size) * devicePixelRatio).toSize();
  if (whole || !sameBitmap) return DrawWhole(ops, size, devicePixelRatio);
  const std::optional<std::vector<DeviceBox>> changed = ChangedPixels(ops_, ops, devicePixelRatio);
  if (!changed) return DrawWhole(ops, size, devicePixelRatio);
  const std::vector<QRect> boxes = OnImage(*changed, image_.rect());
  if (!boxes.empty()) DrawChanged(ops, boxes);
  ops_ = ops;
  return true;
}

bool KeptPicture::DrawWhole(const std::vector<PictureOp>& ops, QSize size, qreal devicePixelRatio) {
  image_ = RenderImage(size, devicePixelRatio, [&ops](TCanvas& canvas) {
    for (const PictureOp& op : ops) Replay(op, canvas);
  });
  ops_ = image_.isNull() ? std::vector<PictureOp>{} : ops;
  return !image_.isNull();
}

void KeptPicture::DrawChanged(const std::vector<PictureOp>& ops, const std::vector<QRect>& boxes) {
  std::vector<DeviceBox> region;
  region.reserve(boxes.size());
  for (const QRect& box : boxes) region.push_back(ToDeviceBox(box));
  const qreal ratio = image_.devicePixelRatio();
  QPainter painter(&image_);
  PainterCanvas canvas(painter, boxes);
  for (const PictureOp& op : ops) {
    if (Touches(op, ratio, region)) Replay(op, canvas);
  }
}

}  // namespace quivendel
