// A canvas that draws nothing but writes down every operation with its
// coordinates and the font, brush and pen in force, so that tests can check
// what a picture draws, in which order and where. Text metrics are fixed
// unless given: every character is kCharWidth pixels wide, a text is as high
// as the font's pixel height.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "picture/canvas.h"
#include "picture/text_metrics.h"

namespace quivendel {

// The recording canvas's text metrics, for the product's recorder and for
// canvases that cannot measure (a metafile, an SVG document), so that every
// canvas of a test lays the picture out alike.
class FixedTextMetrics final : public TextMetrics {
 public:
  static constexpr int kCharWidth = 10;

  int Width(const TFont&, std::string_view text) const override {
    return kCharWidth * static_cast<int>(text.size());
  }
  int Height(const TFont& font, std::string_view) const override {
    return FontPixelHeight(font.Size);
  }
  // A baseline four fifths down the cell.
  int Ascent(const TFont& font) const override { return FontPixelHeight(font.Size) * 4 / 5; }
};

inline const FixedTextMetrics kFixedTextMetrics;

enum class OpKind { Rectangle, Ellipse, Line, Text, Draw };

struct CanvasOp {
  OpKind Kind = OpKind::Rectangle;
  TPoint P1;  // Rectangle, Ellipse: (x1, y1); Line: from; Text, Draw: the top left
  TPoint P2;  // Rectangle, Ellipse: (x2, y2); Line: to; Text: the cell's bottom right
              // (exclusive); Draw: the bitmap's width and height
  std::string Text;
  TFont Font;
  TBrush Brush;
  TPen Pen;
};

std::ostream& operator<<(std::ostream& out, const CanvasOp& op);

// Readable points in test failures.
void PrintTo(TPoint p, std::ostream* out);

// The point size whose pixel height at 96 pixels an inch is `pixels`, for
// readers of recorded fonts; 0 when there is none.
int PointsOfPixelHeight(int pixels);

class RecordingCanvas final : public TCanvas {
 public:
  static constexpr int kCharWidth = FixedTextMetrics::kCharWidth;

  RecordingCanvas() = default;
  // Texts measured as another canvas measures them, so that its picture
  // and the recording put every text at the same place.
  explicit RecordingCanvas(const TextMetrics* metrics)
      : metrics_(metrics != nullptr ? metrics : &kFixedTextMetrics) {}

  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;
  int TextHeight(std::string_view text) override;
  void Draw(int x, int y, const TBitmap& bitmap) override;

  const std::vector<CanvasOp>& Ops() const { return ops_; }
  // The operations of one kind, in drawing order.
  std::vector<CanvasOp> OfKind(OpKind kind) const;
  bool HasText(std::string_view text) const;
  // How often the state hooks ran.
  int FontChanges() const { return fontChanges_; }
  int BrushChanges() const { return brushChanges_; }
  int PenChanges() const { return penChanges_; }

 protected:
  void FontChanged() override { ++fontChanges_; }
  void BrushChanged() override { ++brushChanges_; }
  void PenChanged() override { ++penChanges_; }
  void DrawLineSegment(TPoint from, TPoint to) override;

 private:
  void Record(OpKind kind, TPoint p1, TPoint p2, std::string_view text = {});

  const TextMetrics* metrics_ = &kFixedTextMetrics;
  std::vector<CanvasOp> ops_;
  int fontChanges_ = 0;
  int brushChanges_ = 0;
  int penChanges_ = 0;
};

}  // namespace quivendel
