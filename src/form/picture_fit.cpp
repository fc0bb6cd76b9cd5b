/*
 * Works out how large a bitmap to draw the clock in, where it appears in the paint box, and how
 * areas of one map to the other. FitPicture picks the frame and the ratio the screen asks for,
 * lets RatioWithin lower that ratio to keep the bitmap within `most` pixels, and centres the shown
 * box. Where bitmap and shown box differ in size the picture is stretched, and ToPaintBox and
 * ToBitmap then round outwards to cover partly touched pixels.
 */
#include "form/picture_fit.h"

#include <algorithm>
#include <cmath>

#include "form/form_layout.h"

namespace quivendel {
namespace {

// Multiplied in 64 bits: 50000 by 50000 pixels is 2,500,000,000, beyond a 32-bit int.
std::int64_t BitmapPixels(const PictureFrame& frame, double ratio) {
  return std::int64_t{DevicePixels(frame.Width, ratio)} * DevicePixels(frame.Height, ratio);
}

// The start of the stretched pixels that show bitmap pixel `at`, and the
// end of those that show the pixels before `at`.
int StretchedDown(int at, int shown, int bitmap) {
  // Rounds down where StretchedUp rounds up: with 200 bitmap pixels shown as 300, pixel 5 maps to
  // 7.5, so 7 here and 8 there.
  return static_cast<int>(std::int64_t{at} * shown / bitmap);
}
int StretchedUp(int at, int shown, int bitmap) {
  return static_cast<int>((std::int64_t{at} * shown + bitmap - 1) / bitmap);
}

// The first bitmap pixel under shown pixel `at`, and the end of the bitmap
// pixels under the shown pixels before `at`.
int UnstretchedDown(int at, int shown, int bitmap) {
  return static_cast<int>(std::int64_t{at} * bitmap / shown);
}
int UnstretchedUp(int at, int shown, int bitmap) {
  return static_cast<int>((std::int64_t{at} * bitmap + shown - 1) / shown);
}

}  // namespace

PictureFrame DesignFrame(bool secondDialShown, double angleOffset) {
  return {secondDialShown ? kTwoDialsWidth : kOneDialWidth, kDesignHeight, angleOffset};
}

double FitScale(int width, int height, const PictureFrame& design) {
  if (width <= 0 || height <= 0 || design.Width <= 0 || design.Height <= 0) return 0;
  return std::min(static_cast<double>(width) / design.Width,
                  static_cast<double>(height) / design.Height);
}

// A bitmap's pixels grow with its ratio, so the largest ratio that fits is
// found by halving the range that holds it.
double RatioWithin(const PictureFrame& frame, double ratio, std::int64_t most) {
  if (frame.Width <= 0 || frame.Height <= 0 || BitmapPixels(frame, ratio) <= most) return ratio;
  // `fits` takes only ratios within the limit and `beyond` only ratios over it. For 1000 by 1000,
  // ratio 2 and a limit of 1,000,000, the first middle, 1, becomes `fits` and the next, 1.5,
  // becomes `beyond`.
  double fits = 0;
  double beyond = ratio;
  for (int step = 0; step < 64 && fits < beyond; ++step) {
    const double middle = fits + (beyond - fits) / 2;
    // Two neighbouring doubles have no value between them, so halving further would change
    // nothing.
    if (middle <= fits || middle >= beyond) break;
    (BitmapPixels(frame, middle) <= most ? fits : beyond) = middle;
  }
  return fits;
}

PictureFit FitPicture(const PaintBoxView& view, bool compact, bool secondDialShown,
                      double angleOffset, std::int64_t most) {
  const double screen = view.DevicePixelRatio > 0 ? view.DevicePixelRatio : 1;
  PictureFit fit;
  double natural = screen;
  if (compact) {
    fit.Frame = DesignFrame(secondDialShown, angleOffset);
    const double scale = FitScale(view.Width, view.Height, fit.Frame);
    if (scale > 0) fit.Scale = scale;
    natural = screen * fit.Scale;
  } else {
    fit.Frame = {view.Width, view.Height, angleOffset};
  }
  fit.Ratio = RatioWithin(fit.Frame, natural, most);
  // std::clamp below needs an upper bound not under its lower one, so a negative box counts as 0.
  const int boxWidth = std::max(DevicePixels(view.Width, screen), 0);
  const int boxHeight = std::max(DevicePixels(view.Height, screen), 0);
  // Sized by `natural`, not by fit.Ratio, so a bitmap made smaller by the limit still fills the
  // same place.
  const int width = std::clamp(DevicePixels(fit.Frame.Width, natural), 0, boxWidth);
  const int height = std::clamp(DevicePixels(fit.Frame.Height, natural), 0, boxHeight);
  const int x = (boxWidth - width) / 2;
  const int y = (boxHeight - height) / 2;
  fit.Shown = {x, y, x + width, y + height};
  return fit;
}

int PictureFit::BitmapWidth() const {
  return DevicePixels(Frame.Width, Ratio);
}

int PictureFit::BitmapHeight() const {
  return DevicePixels(Frame.Height, Ratio);
}

bool PictureFit::Stretched() const {
  return BitmapWidth() != Shown.X2 - Shown.X1 || BitmapHeight() != Shown.Y2 - Shown.Y1;
}

// With 200 bitmap pixels shown as 300 from 0, columns 10 to 20 widen by one to 9 and 21, and so
// become 13 to 32.
DeviceBox PictureFit::ToPaintBox(const DeviceBox& bitmapBox) const {
  const int bitmapWidth = BitmapWidth();
  const int bitmapHeight = BitmapHeight();
  if (bitmapWidth <= 0 || bitmapHeight <= 0) return {};
  const int shownWidth = Shown.X2 - Shown.X1;
  const int shownHeight = Shown.Y2 - Shown.Y1;
  const int x1 = std::clamp(bitmapBox.X1, 0, bitmapWidth);
  const int y1 = std::clamp(bitmapBox.Y1, 0, bitmapHeight);
  const int x2 = std::clamp(bitmapBox.X2, 0, bitmapWidth);
  const int y2 = std::clamp(bitmapBox.Y2, 0, bitmapHeight);
  if (!Stretched()) return {Shown.X1 + x1, Shown.Y1 + y1, Shown.X1 + x2, Shown.Y1 + y2};
  // A smooth stretch mixes each shown pixel from the bitmap's pixels on
  // either side of it too.
  return {Shown.X1 + StretchedDown(std::max(x1 - 1, 0), shownWidth, bitmapWidth),
          Shown.Y1 + StretchedDown(std::max(y1 - 1, 0), shownHeight, bitmapHeight),
          Shown.X1 + StretchedUp(std::min(x2 + 1, bitmapWidth), shownWidth, bitmapWidth),
          Shown.Y1 + StretchedUp(std::min(y2 + 1, bitmapHeight), shownHeight, bitmapHeight)};
}

DeviceBox PictureFit::ToBitmap(const DeviceBox& paintBoxBox) const {
  const DeviceBox shown = Overlap(paintBoxBox, Shown);
  const int bitmapWidth = BitmapWidth();
  const int bitmapHeight = BitmapHeight();
  // Past this check Shown has a width and a height, which the divisions by them need.
  if (shown.Empty() || bitmapWidth <= 0 || bitmapHeight <= 0) return {};
  const int x1 = shown.X1 - Shown.X1;
  const int y1 = shown.Y1 - Shown.Y1;
  const int x2 = shown.X2 - Shown.X1;
  const int y2 = shown.Y2 - Shown.Y1;
  if (!Stretched()) return {x1, y1, x2, y2};
  const int shownWidth = Shown.X2 - Shown.X1;
  const int shownHeight = Shown.Y2 - Shown.Y1;
  // The extra pixel on each side is one the smooth stretch mixes in: shown columns 30 to 60 of 300
  // need 19 to 41 of 200.
  return {std::max(UnstretchedDown(x1, shownWidth, bitmapWidth) - 1, 0),
          std::max(UnstretchedDown(y1, shownHeight, bitmapHeight) - 1, 0),
          std::min(UnstretchedUp(x2, shownWidth, bitmapWidth) + 1, bitmapWidth),
          std::min(UnstretchedUp(y2, shownHeight, bitmapHeight) + 1, bitmapHeight)};
}

}  // namespace quivendel
