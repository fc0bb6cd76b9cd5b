// How the picture stands in the paint box. The normal view draws the
// picture of the paint box's own size at the screen's device pixel ratio,
// filling it. The compact view draws the whole picture of the design size
// (both dials, or one) scaled to fit the paint box, keeping its
// proportions: the design picture at the screen's ratio times the scale,
// in the middle of the paint box, with white on either side. Either view
// draws its picture at a lower ratio where its bitmap would hold more
// device pixels than a window's may (bitmap_size.h), and then shows it
// stretched over the device pixels it would have had.
#pragma once

#include <cstdint>

#include "picture/bitmap_size.h"
#include "picture/clock_picture.h"
#include "picture/device_box.h"

namespace quivendel {

// The paint box's size and ratio, as the platform tells them.
struct PaintBoxView {
  int Width = 0;  // logical pixels
  int Height = 0;
  double DevicePixelRatio = 1;  // device pixels per logical pixel
  friend bool operator==(const PaintBoxView&, const PaintBoxView&) = default;
};

struct PictureFit {
  PictureFrame Frame;  // the picture's logical size and its angle offset
  double Scale = 1;    // logical pixels of the paint box per logical pixel of the picture
  double Ratio = 1;    // device pixels per logical pixel of the picture's bitmap
  // The paint box's device pixels the picture covers: as many as the
  // bitmap has, unless the bitmap is drawn at a lower ratio and stretched.
  DeviceBox Shown;

  // The bitmap's device pixels.
  int BitmapWidth() const;
  int BitmapHeight() const;
  // The bitmap is shown larger than it is.
  bool Stretched() const;
  // The paint box's device pixels that show the bitmap's pixels in the
  // box: moved to where the picture stands, and grown outwards to whole
  // pixels where it is stretched.
  DeviceBox ToPaintBox(const DeviceBox& bitmapBox) const;
  // The bitmap's pixels that the paint box's device pixels in the box show:
  // those under it, moved from where the picture stands, and grown
  // outwards by one where it is stretched. Empty where the box misses the
  // picture.
  DeviceBox ToBitmap(const DeviceBox& paintBoxBox) const;
  friend bool operator==(const PictureFit&, const PictureFit&) = default;
};

// The design picture, of both dials or of one.
PictureFrame DesignFrame(bool secondDialShown, double angleOffset);

// The scale at which a picture of the design size fits a box whole,
// keeping its proportions; 0 for an empty box.
double FitScale(int width, int height, const PictureFrame& design);

// The ratio, at most `ratio`, at which the frame's bitmap holds no more
// than `most` device pixels: `ratio` itself where it fits, else the
// largest that does.
double RatioWithin(const PictureFrame& frame, double ratio, std::int64_t most);

// How the picture of the view stands in the paint box.
PictureFit FitPicture(const PaintBoxView& view, bool compact, bool secondDialShown,
                      double angleOffset, std::int64_t most = kMostWindowBitmapPixels);

}  // namespace quivendel
