// A canvas that draws nothing and checks everything it is asked to draw:
// every point of every shape, line and text must lie within a sane distance
// of the picture, |x|, |y| <= max(width, height) + kMargin. Texts measure
// kGlyphWidth pixels per character and the font's pixel height.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "picture/canvas.h"

namespace quivendel::fuzz {

class BoundedCanvas final : public TCanvas {
 public:
  static constexpr int kMargin = 1024;
  static constexpr int kGlyphWidth = 12;

  BoundedCanvas(int width, int height) : bound_(std::int64_t{std::max(width, height)} + kMargin) {}

  void Rectangle(int x1, int y1, int x2, int y2) override { Shape(x1, y1, x2, y2); }
  void Ellipse(int x1, int y1, int x2, int y2) override { Shape(x1, y1, x2, y2); }
  void TextOut(int x, int y, std::string_view text) override {
    Check(x, y);
    Check(std::int64_t{x} + TextWidth(text), std::int64_t{y} + TextHeight(text));
    ++operations_;
  }
  int TextWidth(std::string_view text) override { return kGlyphWidth * int(text.size()); }
  int TextHeight(std::string_view) override { return FontPixelHeight(Font().Size); }
  void Draw(int x, int y, const TBitmap& bitmap) override {
    Check(x, y);
    Check(std::int64_t{x} + bitmap.Width(), std::int64_t{y} + bitmap.Height());
    ++operations_;
    ++draws_;
  }

  int Operations() const { return operations_; }
  // How many bitmaps were drawn.
  int Draws() const { return draws_; }
  bool AllInBounds() const { return outside_ == 0; }
  // The first point found out of bounds, when there is one.
  struct Point {
    std::int64_t X = 0;
    std::int64_t Y = 0;
  };
  Point FirstOutside() const { return firstOutside_; }

 protected:
  void DrawLineSegment(TPoint from, TPoint to) override {
    Check(from.X, from.Y);
    Check(to.X, to.Y);
    ++operations_;
  }

 private:
  void Shape(int x1, int y1, int x2, int y2) {
    Check(x1, y1);
    Check(x2, y2);
    ++operations_;
  }

  void Check(std::int64_t x, std::int64_t y) {
    if (std::abs(x) <= bound_ && std::abs(y) <= bound_) return;
    if (outside_++ == 0) firstOutside_ = {x, y};
  }

  std::int64_t bound_;
  int operations_ = 0;
  int draws_ = 0;
  int outside_ = 0;
  Point firstOutside_;
};

}  // namespace quivendel::fuzz
