// The running picture's layers in QImages: the under layer and the kept
// layer drawn whole once for the layers' plan and ratio, the kept layer
// drawn again in the texts' boxes when they change; shown by copying the
// kept layer's rows into the target and drawing the over layer on it,
// within the region asked for. The hubs, which every second hand crosses,
// are drawn once onto clear images at their place's fraction of a device
// pixel, at the scale the whole picture is drawn at, and put on as Qt puts
// on a premultiplied image (source_over.h): the same arithmetic as its
// antialiased fill, so the same pixels at every ratio. Where the picture is
// not layered, the whole picture is drawn there, clipped.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <optional>
#include <vector>

#include "picture/device_box.h"
#include "picture/picture_layers.h"

namespace quivendel {

// The logical pixels that hold the boxes of device pixels at the device
// pixel ratio, for asking a widget to draw them again.
QRegion LogicalRegion(const std::vector<DeviceBox>& boxes, qreal devicePixelRatio);

// The boxes as one region of device pixels.
QRegion DeviceRegion(const std::vector<DeviceBox>& boxes);

class LayeredPicture final : public KeptLayers {
 public:
  bool Bring(const PictureLayers& layers, const PictureShows& shows,
             const std::vector<DeviceBox>& texts, bool whole) override;

  // The picture the layers were last brought to, in the region of device
  // pixels of the target, whose device pixel (0, 0) is the picture's:
  // nothing else of the target changes. The target is a 32-bit opaque or
  // premultiplied image of its own (not shared), at least as large as the
  // region; its device pixel ratio becomes the picture's.
  void Present(QImage& target, const QRegion& region) const;

  bool Holds() const { return layers_.has_value(); }
  // The kept layer; null while the picture is not layered.
  const QImage& Kept() const { return kept_; }

 private:
  void DrawKept(const QRegion& region);
  void DrawHubs(QImage& target, const std::vector<QRect>& rects) const;

  // A hub drawn alone on a clear image, and where that image stands.
  struct Sprite {
    QImage Pixels;
    QPoint At;
  };

  std::optional<PictureLayers> layers_;
  std::vector<Sprite> hubs_;
  PictureShows shows_;
  QImage under_;
  QImage kept_;
};

}  // namespace quivendel
