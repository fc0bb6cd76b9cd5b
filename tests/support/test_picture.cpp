/*
 * Sizes a picture's box, leaving PictureFrame's other fields at their defaults.
 */
#include "test_picture.h"

namespace quivendel {

PictureFrame FrameOfSize(int width, int height) {
  PictureFrame frame;
  frame.Width = width;
  frame.Height = height;
  return frame;
}

}  // namespace quivendel
