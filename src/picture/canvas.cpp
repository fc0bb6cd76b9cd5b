/*
 * Keeps the drawing state and tells the back end of its changes through hooks. The setters store
 * first and then call the hook, even for an unchanged value; the Take functions compare first and
 * so spare needless calls.
 */
#include "picture/canvas.h"

#include <cmath>

namespace quivendel {

int FontPixelHeight(int points) {
  // 72.0 keeps the fraction for the rounding: 8 points are 10.67, so 11 pixels, where integer
  // division would give 10.
  return static_cast<int>(std::lround(points * kPixelsPerInch / 72.0));
}

void TCanvas::SetFontName(std::string_view name) {
  font_.Name = name;
  FontChanged();
}

void TCanvas::SetFontSize(int points) {
  font_.Size = points;
  FontChanged();
}

void TCanvas::SetFontBold(bool bold) {
  font_.Bold = bold;
  FontChanged();
}

void TCanvas::SetFontColor(TColor color) {
  font_.Color = color;
  FontChanged();
}

void TCanvas::SetBrushColor(TColor color) {
  brush_ = {color, TBrushStyle::bsSolid};
  BrushChanged();
}

void TCanvas::SetBrushStyle(TBrushStyle style) {
  brush_.Style = style;
  BrushChanged();
}

void TCanvas::SetPenColor(TColor color) {
  pen_.Color = color;
  PenChanged();
}

void TCanvas::SetPenWidth(int width) {
  pen_.Width = width;
  PenChanged();
}

void TCanvas::MoveTo(int x, int y) {
  penPos_ = {x, y};
  PenMoved();
}

void TCanvas::LineTo(int x, int y) {
  // The old position is saved before it is overwritten; the back end gets both ends and no
  // PenMoved call.
  const TPoint from = penPos_;
  penPos_ = {x, y};
  DrawLineSegment(from, penPos_);
}

void TakeFont(TCanvas& canvas, const TFont& font) {
  if (canvas.Font().Name != font.Name) canvas.SetFontName(font.Name);
  if (canvas.Font().Size != font.Size) canvas.SetFontSize(font.Size);
  if (canvas.Font().Bold != font.Bold) canvas.SetFontBold(font.Bold);
  if (canvas.Font().Color != font.Color) canvas.SetFontColor(font.Color);
}

void TakeBrush(TCanvas& canvas, const TBrush& brush) {
  // Colour must come before style: setting it turns a clear brush solid, which the next line then
  // sees and undoes.
  if (canvas.Brush().Color != brush.Color) canvas.SetBrushColor(brush.Color);
  if (canvas.Brush().Style != brush.Style) canvas.SetBrushStyle(brush.Style);
}

void TakePen(TCanvas& canvas, const TPen& pen) {
  if (canvas.Pen().Color != pen.Color) canvas.SetPenColor(pen.Color);
  if (canvas.Pen().Width != pen.Width) canvas.SetPenWidth(pen.Width);
}

}  // namespace quivendel
