/*
 * Keeps two images, the whole picture and its large shapes alone, and updates the first by
 * redrawing changed boxes. Show chooses between DrawWhole, which renders both, and ShowChanges,
 * which hands the boxes on the image to DrawChanged. ops_ is the recording that image_ shows and
 * the base of the next comparison, so the two change together. Only DrawWhole renders the
 * underlay, so ShowChanges relies on the large shapes being the same as they were then.
 */
#include "picture/qt/kept_picture.h"

#include <QPainter>
#include <QRegion>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "picture/damage.h"
#include "picture/qt/painter_canvas.h"
#include "picture/qt/render_picture.h"

namespace quivendel {
namespace {

QRect ToQRect(const DeviceBox& box) {
  // QRect's corners are inclusive while a box's end is exclusive: X1 = 3 and X2 = 7 become left 3
  // and right 6, four pixels wide.
  return QRect(QPoint(box.X1, box.Y1), QPoint(box.X2 - 1, box.Y2 - 1));
}

DeviceBox ToDeviceBox(const QRect& rect) {
  return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

// The boxes on the image, merged into disjoint ones.
std::vector<QRect> OnImage(const std::vector<DeviceBox>& boxes, const QRect& image) {
  QRegion region;
  // Cutting each box to the image matters beyond saving work, as CopyPixels does no bounds check
  // of its own.
  for (const DeviceBox& box : boxes) region += ToQRect(box).intersected(image);
  return {region.begin(), region.end()};
}

// Shapes this large in both directions, in logical pixels, go into the
// underlay: the background and the faces, not the hubs.
constexpr int kUnderlaySide = 48;

bool IsUnderlay(const PictureOp& op) {
  if (op.What != PictureOp::Kind::Rectangle && op.What != PictureOp::Kind::Ellipse) return false;
  // The corners may come in either order, hence the absolute values. Both sides must reach the
  // limit: 48 by 48 counts, 200 by 47 does not.
  return std::abs(op.P2.X - op.P1.X) >= kUnderlaySide &&
         std::abs(op.P2.Y - op.P1.Y) >= kUnderlaySide;
}

// The device pixels of the box, copied from one image to another of the
// same size and format.
void CopyPixels(const QImage& from, QImage& to, const QRect& box) {
  // Four bytes a pixel, so both images must have a 32-bit format.
  const qsizetype bytes = qsizetype{box.width()} * 4;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    std::memcpy(to.scanLine(y) + qsizetype{box.left()} * 4,
                from.constScanLine(y) + qsizetype{box.left()} * 4, static_cast<size_t>(bytes));
  }
}

// Replays, in their order, the operations that pick accepts and that touch at least one box. An
// operation that touches several boxes is replayed once.
template <typename Pick>
void ReplayInto(QImage& image, const std::vector<QRect>& boxes, const std::vector<PictureOp>& ops,
                const Footprints& footprints, Pick pick) {
  if (boxes.empty()) return;
  std::vector<DeviceBox> region;
  region.reserve(boxes.size());
  for (const QRect& box : boxes) region.push_back(ToDeviceBox(box));
  QPainter painter(&image);
  PainterCanvas canvas(painter, boxes);
  for (std::size_t i = 0; i < ops.size(); ++i) {
    if (pick(ops[i]) && footprints.Touches(i, region)) Replay(ops[i], canvas);
  }
}

}  // namespace

QRegion LogicalRegion(const std::vector<DeviceBox>& boxes, qreal devicePixelRatio) {
  QRegion region;
  for (const DeviceBox& box : boxes) {
    // Rounds outwards so that no device pixel is lost: at a ratio of 1.5, device pixels 4 to 8
    // become logical pixels 2 to 6.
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
  // The image's size is in device pixels, so the logical size is scaled and rounded first: 101 at
  // a ratio of 1.5 gives 152.
  const bool sameBitmap = !image_.isNull() && image_.devicePixelRatio() == devicePixelRatio &&
                          image_.size() == (QSizeF(size) * devicePixelRatio).toSize();
  if (whole || !sameBitmap) return DrawWhole(ops, size, devicePixelRatio);
  const std::optional<std::vector<DeviceBox>> changed = ChangedPixels(ops_, ops, devicePixelRatio);
  // No value means that everything is drawn again; an empty list means that no pixel differs.
  if (!changed) return DrawWhole(ops, size, devicePixelRatio);
  ShowChanges(ops, *changed);
  return true;
}

void KeptPicture::ShowChanges(const std::vector<PictureOp>& ops,
                              const std::vector<DeviceBox>& changed) {
  const std::vector<QRect> boxes = OnImage(changed, image_.rect());
  if (!boxes.empty()) DrawChanged(ops, boxes);
  // Stored even when no box lies on the image, so that the next comparison starts from the latest
  // recording.
  ops_ = ops;
}

bool KeptPicture::ShowWhole(const std::vector<PictureOp>& ops, int width, int height,
                            double devicePixelRatio) {
  return Show(ops, QSize(width, height), devicePixelRatio, true);
}

bool KeptPicture::DrawWhole(const std::vector<PictureOp>& ops, QSize size, qreal devicePixelRatio) {
  const auto draw = [&ops](bool underlayOnly) {
    return [&ops, underlayOnly](TCanvas& canvas) {
      for (const PictureOp& op : ops) {
        if (!underlayOnly || IsUnderlay(op)) Replay(op, canvas);
      }
    };
  };
  image_ = RenderImage(size, devicePixelRatio, draw(false));
  underlay_ = image_.isNull() ? QImage() : RenderImage(size, devicePixelRatio, draw(true));
  // Both images or neither: without its underlay the image is dropped too, and the next Show draws
  // whole.
  if (underlay_.isNull()) image_ = QImage();
  ops_ = image_.isNull() ? std::vector<PictureOp>{} : ops;
  return !image_.isNull();
}

// Copying the underlay puts the large shapes beneath everything else, which is right only if no
// other operation touching the box precedes one of them. With large shapes at 0 and 5 touching the
// box, another operation at 3 that touches it makes the answer false; one at 7 does not.
bool KeptPicture::UnderlayServes(const std::vector<PictureOp>& ops, const Footprints& footprints,
                                 const DeviceBox& box) const {
  // The last underlay shape that touches the box, then any other operation
  // before it that does: there are few of the first kind, and the ops after
  // it need no look.
  std::size_t last = 0;
  bool any = false;
  for (const std::size_t i : underlayOps_) {
    if (footprints.Touches(i, box)) {
      last = i;
      any = true;
    }
  }
  if (!any) return true;
  for (std::size_t i = 0; i < last; ++i) {
    if (!IsUnderlay(ops[i]) && footprints.Touches(i, box)) return false;
  }
  return true;
}

void KeptPicture::DrawChanged(const std::vector<PictureOp>& ops, const std::vector<QRect>& boxes) {
  const Footprints footprints(ops, image_.devicePixelRatio());
  // Positions belong to one recording, so they are gathered anew before UnderlayServes reads them.
  underlayOps_.clear();
  for (std::size_t i = 0; i < ops.size(); ++i) {
    if (IsUnderlay(ops[i])) underlayOps_.push_back(i);
  }
  std::vector<QRect> served;
  std::vector<QRect> drawn;
  for (const QRect& box : boxes) {
    (UnderlayServes(ops, footprints, ToDeviceBox(box)) ? served : drawn).push_back(box);
  }
  // The copy has to come first: it wipes the old pixels, and the remaining operations are then
  // drawn over it.
  for (const QRect& box : served) CopyPixels(underlay_, image_, box);
  ReplayInto(image_, served, ops, footprints, [](const PictureOp& op) { return !IsUnderlay(op); });
  ReplayInto(image_, drawn, ops, footprints, [](const PictureOp&) { return true; });
}

}  // namespace quivendel
