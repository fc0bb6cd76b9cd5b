// Drawing on a GDI device context at a device pixel ratio: while it
// stands, GDI's world transform scales every coordinate a canvas gives by
// the ratio, so that a picture of logical pixels covers that many device
// pixels each way. At ratio 1 it changes nothing. Windows only.
#pragma once

#include "picture/gdi/gdi_canvas.h"

namespace quivendel {

class ScaledDrawing {
 public:
  ScaledDrawing(GdiDc dc, double ratio);
  ~ScaledDrawing();
  ScaledDrawing(const ScaledDrawing&) = delete;
  ScaledDrawing& operator=(const ScaledDrawing&) = delete;

 private:
  GdiDc dc_;
  bool scaled_;
};

}  // namespace quivendel
