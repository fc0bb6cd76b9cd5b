// The operations of one picture as its canvas receives them, each with the
// font, brush and pen it is drawn in. Two recordings of the picture at two
// moments tell which pixels change between them; replaying the operations
// that touch those pixels, in their order, draws them again exactly.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "picture/canvas.h"
#include "picture/text_metrics.h"

namespace quivendel {

struct PictureOp {
  enum class Kind { Rectangle, Ellipse, Line, Text };

  Kind What = Kind::Rectangle;
  TPoint P1;  // Rectangle, Ellipse: (x1, y1); Line: from; Text: the cell's top left
  TPoint P2;  // Rectangle, Ellipse: (x2, y2); Line: to; Text: the cell's bottom right,
              // exclusive
  std::string Text;
  TFont Font;
  TBrush Brush;
  TPen Pen;

  friend bool operator==(const PictureOp&, const PictureOp&) = default;
};

// A canvas that draws nothing and writes down every operation. The picture
// never draws a bitmap; Draw is not recorded.
class PictureRecorder final : public TCanvas {
 public:
  explicit PictureRecorder(const TextMetrics& metrics) : metrics_(metrics) {}

  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;
  int TextHeight(std::string_view text) override;
  void Draw(int, int, const TBitmap&) override {}

  const std::vector<PictureOp>& Ops() const { return ops_; }
  // The operations so far, leaving the recorder empty.
  std::vector<PictureOp> TakeOps();

 protected:
  void DrawLineSegment(TPoint from, TPoint to) override;

 private:
  void Record(PictureOp::Kind what, TPoint p1, TPoint p2, std::string_view text = {});

  const TextMetrics& metrics_;
  std::vector<PictureOp> ops_;
};

// Draws the operation on the canvas in the state it was recorded in.
void Replay(const PictureOp& op, TCanvas& canvas);

}  // namespace quivendel
