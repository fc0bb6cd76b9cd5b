/*
 * Records a picture by painting it on a recorder; painting may change Settings, so a second
 * recording starts from those.
 */
#include "test_picture.h"

namespace quivendel {

std::vector<PictureOp> TestPicture::Recorded(const TextMetrics& metrics) {
  PictureRecorder recorder(metrics);
  Paint(recorder);
  return recorder.TakeOps();
}

PictureFrame FrameOfSize(int width, int height) {
  PictureFrame frame;
  frame.Width = width;
  frame.Height = height;
  return frame;
}

}  // namespace quivendel
