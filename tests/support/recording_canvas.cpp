/*
 * Turns each drawing call into a CanvasOp and appends it through Record, the one place that writes
 * the list. The queries and the printing read those entries afterwards, so the list's order is the
 * drawing order.
 */
#include "recording_canvas.h"

namespace quivendel {

namespace {

const char* KindName(OpKind kind) {
  switch (kind) {
    case OpKind::Rectangle:
      return "Rectangle";
    case OpKind::Ellipse:
      return "Ellipse";
    case OpKind::Line:
      return "Line";
    case OpKind::Text:
      return "Text";
    case OpKind::Draw:
      return "Draw";
  }
  // Reached just by a value that is none of the enumerators.
  return "?";
}

std::ostream& operator<<(std::ostream& out, TColor c) {
  return out << "rgb(" << int{c.R} << "," << int{c.G} << "," << int{c.B} << ")";
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const CanvasOp& op) {
  out << KindName(op.Kind) << " (" << op.P1.X << ", " << op.P1.Y << ") (" << op.P2.X << ", "
      << op.P2.Y << ")";
  if (op.Kind == OpKind::Text) out << " \"" << op.Text << "\"";
  out << " font " << op.Font.Name << " " << op.Font.Size << (op.Font.Bold ? " bold " : " ")
      << op.Font.Color << " brush " << op.Brush.Color
      << (op.Brush.Style == TBrushStyle::bsSolid ? " solid" : " clear") << " pen " << op.Pen.Color
      << " w" << op.Pen.Width;
  return out;
}

void PrintTo(TPoint p, std::ostream* out) {
  *out << "(" << p.X << ", " << p.Y << ")";
}

// Tries the sizes upwards, so the smallest one wins if several share a pixel height; sizes above
// 1000 points are not found.
int PointsOfPixelHeight(int pixels) {
  for (int points = 1; points <= 1000; ++points) {
    if (FontPixelHeight(points) == pixels) return points;
  }
  return 0;
}

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Record(OpKind::Rectangle, {x1, y1}, {x2, y2});
}

void RecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Record(OpKind::Ellipse, {x1, y1}, {x2, y2});
}

void RecordingCanvas::TextOut(int x, int y, std::string_view text) {
  // The cell is measured with the font in force now, so the font must be set before the text is
  // drawn. With the fixed metrics, five characters at x = 20 end at 20 + 5 * 10 = 70.
  Record(OpKind::Text, {x, y}, {x + TextWidth(text), y + TextHeight(text)}, text);
}

int RecordingCanvas::TextWidth(std::string_view text) {
  return metrics_->Width(Font(), text);
}

int RecordingCanvas::TextHeight(std::string_view text) {
  return metrics_->Height(Font(), text);
}

void RecordingCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  // Keeps the bitmap's size but not its pixels; a reader who wants the far corner adds P1 to P2.
  Record(OpKind::Draw, {x, y}, {bitmap.Width(), bitmap.Height()});
}

void RecordingCanvas::DrawLineSegment(TPoint from, TPoint to) {
  Record(OpKind::Line, from, to);
}

std::vector<CanvasOp> RecordingCanvas::OfKind(OpKind kind) const {
  std::vector<CanvasOp> result;
  for (const CanvasOp& op : ops_) {
    if (op.Kind == kind) result.push_back(op);
  }
  return result;
}

// Matches a whole recorded text, not a part of one.
bool RecordingCanvas::HasText(std::string_view text) const {
  for (const CanvasOp& op : ops_) {
    if (op.Kind == OpKind::Text && op.Text == text) return true;
  }
  return false;
}

void RecordingCanvas::Record(OpKind kind, TPoint p1, TPoint p2, std::string_view text) {
  // The text and the drawing state are stored by value, so later changes to the font, brush or pen
  // leave earlier entries as they were.
  ops_.push_back({kind, p1, p2, std::string(text), Font(), Brush(), Pen()});
}

}  // namespace quivendel
