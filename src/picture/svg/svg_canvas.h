// The clock's canvas as SVG elements, without Qt: one element per shape,
// line and text, in groups that carry the pen, brush and font in force, so
// that the same picture is the same document on every system. Text widths
// come from a TextMetrics, since a document has no fonts of its own.
#pragma once

#include <string>
#include <string_view>

#include "picture/canvas.h"
#include "picture/text_metrics.h"

namespace quivendel {

// Integer points are pixel centres: the elements go inside a group that
// shifts them by half a pixel (see svg_document.h), so that pixel (x, y) is
// the unit square from (x, y) to (x + 1, y + 1) of the view box, as on the
// bitmap.
class SvgCanvas final : public TCanvas {
 public:
  // Appends the elements to `body`, which stays the caller's.
  SvgCanvas(std::string& body, const TextMetrics& metrics);
  // Closes the last group.
  ~SvgCanvas() override;
  SvgCanvas(const SvgCanvas&) = delete;
  SvgCanvas& operator=(const SvgCanvas&) = delete;

  // An outline through the centres of the box's outermost pixels, filled
  // up to its middle with a solid brush; nothing for a box without pixels.
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  // The text at its baseline (the cell's top plus the font's ascent); a
  // solid brush first fills the cell.
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;
  int TextHeight(std::string_view text) override;
  // A document holds no bitmaps of the canvas's.
  void Draw(int x, int y, const TBitmap& bitmap) override;

 protected:
  // Every line, also one to its own start, is a polyline of its two end
  // points: a recording keeps both, the reader leaves out nothing.
  void DrawLineSegment(TPoint from, TPoint to) override;

 private:
  // The element inside a group of the style; a new group when the style
  // is not the open one's.
  void Add(const std::string& style, const std::string& element);

  std::string& body_;
  const TextMetrics& metrics_;
  std::string openStyle_;
  bool groupOpen_ = false;
};

}  // namespace quivendel
