// The running picture shown where the form fits it in the paint box
// (picture_fit.h): white around it; its layers presented straight into the
// paint's pixels where it is shown at its own size, else into a bitmap of
// its own, stretched smoothly over the pixels it is shown on. The normal
// view, which fills the paint box at its ratio, is presented as it is.
#pragma once

#include <QImage>

#include "form/picture_fit.h"
#include "picture/qt/layered_picture.h"
#include "window/qt/paint_box.h"

namespace quivendel {

class FittedPicture {
 public:
  void Show(const LayeredPicture& layers, const PictureFit& fit, PaintTarget& target);

 private:
  QImage stretched_;  // the bitmap of a picture shown larger than it is
};

}  // namespace quivendel
