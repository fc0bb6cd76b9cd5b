/*
 * Assembles the SVG text in one string: head, white background, the caller's picture, tail. The
 * head leaves the svg element and two groups open for the tail to close, so the two must change
 * together.
 */
#include "picture/svg/svg_document.h"

#include "picture/svg/svg_canvas.h"
#include "picture/svg/svg_number.h"

namespace quivendel {
namespace {

// The clip that keeps the picture inside its view box.
constexpr std::string_view kClipId = "picture";

std::string Head(int width, int height, PhysicalSize size) {
  const std::string w = std::to_string(width);
  const std::string h = std::to_string(height);
  const std::string clip(kClipId);
  std::string head = R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>)"
                     "\n";
  head += R"(<svg width=")" + MillimetresText(size.Width) + R"(mm" height=")" +
          MillimetresText(size.Height) + R"(mm" viewBox="0 0 )" + w + " " + h +
          R"(" xmlns="http://www.w3.org/2000/svg" version="1.1">)"
          "\n";
  head += "<title>Quivendel</title>\n<defs>\n";
  head += R"(<clipPath id=")" + clip + R"("><rect x="0" y="0" width=")" + w + R"(" height=")" + h +
          R"("/></clipPath>)"
          "\n";
  head += "</defs>\n";
  // The svg delimiter is needed because the text after the id contains a parenthesis followed by a
  // quote, which would end a plain raw string.
  head += R"svg(<g clip-path="url(#)svg" + clip +
          R"svg()">)svg"
          "\n";
  // Integer points at pixel centres, as on the bitmap.
  head += R"svg(<g transform="matrix(1,0,0,1,0.5,0.5)">)svg"
          "\n";
  return head;
}

constexpr std::string_view kTail = "</g>\n</g>\n</svg>\n";

}  // namespace

std::string RecordSvgDocument(int width, int height, PhysicalSize size, const TextMetrics& metrics,
                              const std::function<void(TCanvas&)>& paint) {
  if (width <= 0 || height <= 0) return {};
  std::string document = Head(width, height, size);
  {
    SvgCanvas canvas(document, metrics);
    canvas.SetBrushColor(clWhite);
    // For width 300 the outline runs from -1 to 301, shifted to -0.5 and 301.5, so a one-pixel
    // stroke stays outside 0 to 300.
    canvas.Rectangle(-1, -1, width + 2, height + 2);
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    paint(canvas);
  }
  // The canvas's destructor has closed its last style group by now; appended earlier, the tail
  // would precede that closing tag.
  document += kTail;
  return document;
}

}  // namespace quivendel
