#include "picture/gdi/scaled_drawing.h"

// Last: the platform's GDI headers define many macros.
#include "picture/gdi/gdi_api.h"

namespace quivendel {

// The world transform needs the advanced graphics mode, which is left
// again afterwards.
ScaledDrawing::ScaledDrawing(GdiDc dc, double ratio) : dc_(dc), scaled_(ratio != 1) {
  if (!scaled_) return;
  const HDC hdc = gdi::ToHdc(dc_);
  SetGraphicsMode(hdc, GM_ADVANCED);
  const auto scale = static_cast<FLOAT>(ratio);
  const XFORM transform{scale, 0, 0, scale, 0, 0};
  SetWorldTransform(hdc, &transform);
}

ScaledDrawing::~ScaledDrawing() {
  if (!scaled_) return;
  const HDC hdc = gdi::ToHdc(dc_);
  ModifyWorldTransform(hdc, nullptr, MWT_IDENTITY);
  SetGraphicsMode(hdc, GM_COMPATIBLE);
}

}  // namespace quivendel
