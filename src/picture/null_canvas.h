// A canvas that draws nothing and measures every text as empty: the picture
// runs through all its steps on it, for what its dials would show.
#pragma once

#include <string_view>

#include "picture/canvas.h"

namespace quivendel {

class NullCanvas final : public TCanvas {
 public:
  void Rectangle(int, int, int, int) override {}
  void Ellipse(int, int, int, int) override {}
  void TextOut(int, int, std::string_view) override {}
  int TextWidth(std::string_view) override { return 0; }
  int TextHeight(std::string_view) override { return 0; }
  void Draw(int, int, const TBitmap&) override {}

 protected:
  void DrawLineSegment(TPoint, TPoint) override {}
};

}  // namespace quivendel
