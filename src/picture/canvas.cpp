/*
 * Each setter stores its value and then calls the matching hook, even when the value is unchanged,
 * so a back end's override already reads the new state.
 */
#include "picture/canvas.h"

#include <cmath>

namespace quivendel {

int FontPixelHeight(int points) {
  // Dividing by 72.0 keeps the fraction for rounding: 8 pt gives 10.67, hence 11 px.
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
  // Saved before penPos_ is overwritten. PenMoved is not called here, so DrawLineSegment alone
  // tells the back end of the move.
  const TPoint from = penPos_;
  penPos_ = {x, y};
  DrawLineSegment(from, penPos_);
}

}  // namespace quivendel
