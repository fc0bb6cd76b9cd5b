/*
 * Records canvas calls as operations and replays them on another canvas. The drawing overrides all
 * end in Record, which stores the current font, brush and pen with the shape. An operation
 * therefore needs no earlier one to be replayed, and a caller may leave some out as long as it
 * keeps the order of the rest.
 */
#include "picture/picture_ops.h"

#include <utility>

namespace quivendel {

void PictureRecorder::Rectangle(int x1, int y1, int x2, int y2) {
  Record(PictureOp::Kind::Rectangle, {x1, y1}, {x2, y2});
}

void PictureRecorder::Ellipse(int x1, int y1, int x2, int y2) {
  Record(PictureOp::Kind::Ellipse, {x1, y1}, {x2, y2});
}

void PictureRecorder::TextOut(int x, int y, std::string_view text) {
  // The far corner comes from the recorder's metrics and gives the text's extent; Replay passes on
  // only the first corner.
  Record(PictureOp::Kind::Text, {x, y}, {x + TextWidth(text), y + TextHeight(text)}, text);
}

int PictureRecorder::TextWidth(std::string_view text) {
  return metrics_.Width(Font(), text);
}

int PictureRecorder::TextHeight(std::string_view text) {
  return metrics_.Height(Font(), text);
}

void PictureRecorder::DrawLineSegment(TPoint from, TPoint to) {
  Record(PictureOp::Kind::Line, from, to);
}

std::vector<PictureOp> PictureRecorder::TakeOps() {
  return std::exchange(ops_, {});
}

void PictureRecorder::Record(PictureOp::Kind what, TPoint p1, TPoint p2, std::string_view text) {
  // The text is copied because the view may not outlive the call.
  ops_.push_back({what, p1, p2, std::string(text), Font(), Brush(), Pen()});
}

namespace {

// Only what differs from the canvas's state is set, so that a canvas that
// prepares its tools on every change does so only when it must.
void TakeFont(const TFont& font, TCanvas& canvas) {
  if (canvas.Font().Name != font.Name) canvas.SetFontName(font.Name);
  if (canvas.Font().Size != font.Size) canvas.SetFontSize(font.Size);
  if (canvas.Font().Bold != font.Bold) canvas.SetFontBold(font.Bold);
  if (canvas.Font().Color != font.Color) canvas.SetFontColor(font.Color);
}

// A colour makes the brush solid; the style follows it.
void TakeBrush(const TBrush& brush, TCanvas& canvas) {
  if (canvas.Brush().Color != brush.Color) canvas.SetBrushColor(brush.Color);
  // Compared after the colour is set, since that call may just have changed the style: a canvas
  // with the right non-solid style but another colour turns solid above and gets its style back
  // here.
  if (canvas.Brush().Style != brush.Style) canvas.SetBrushStyle(brush.Style);
}

void TakePen(const TPen& pen, TCanvas& canvas) {
  if (canvas.Pen().Color != pen.Color) canvas.SetPenColor(pen.Color);
  if (canvas.Pen().Width != pen.Width) canvas.SetPenWidth(pen.Width);
}

}  // namespace

void Replay(const PictureOp& op, TCanvas& canvas) {
  TakeFont(op.Font, canvas);
  TakeBrush(op.Brush, canvas);
  TakePen(op.Pen, canvas);
  switch (op.What) {
    case PictureOp::Kind::Rectangle:
      canvas.Rectangle(op.P1.X, op.P1.Y, op.P2.X, op.P2.Y);
      break;
    case PictureOp::Kind::Ellipse:
      canvas.Ellipse(op.P1.X, op.P1.Y, op.P2.X, op.P2.Y);
      break;
    case PictureOp::Kind::Line:
      // The start is set each time, so a line does not depend on the operation replayed before it.
      canvas.MoveTo(op.P1.X, op.P1.Y);
      canvas.LineTo(op.P2.X, op.P2.Y);
      break;
    case PictureOp::Kind::Text:
      canvas.TextOut(op.P1.X, op.P1.Y, op.Text);
      break;
  }
}

}  // namespace quivendel
