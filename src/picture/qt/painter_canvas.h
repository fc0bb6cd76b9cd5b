// The clock's canvas over a QPainter: one adapter for the window's bitmap,
// PNG files, the SVG recording and the window itself.
#pragma once

#include <QGlyphRun>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "picture/canvas.h"
#include "picture/qt/pixel_raster.h"
#include "picture/qt/prepared_font.h"

namespace quivendel {

// A finished picture for TCanvas::Draw.
class ImageBitmap final : public TBitmap {
 public:
  explicit ImageBitmap(QImage image);
  // In logical pixels: the image's size over its device pixel ratio.
  int Width() const override;
  int Height() const override;
  const QImage& Image() const;

 private:
  QImage image_;
};

// TCanvas over a QPainter, antialiased. Integer coordinates name pixels:
// pixel (x, y) is the unit square whose top-left corner is (x, y), so lines
// and outlines run through pixel centres and 1-pixel lines stay crisp.
class PainterCanvas final : public TCanvas {
 public:
  explicit PainterCanvas(QPainter& painter);
  // Over a device not cleared yet, which counts as filled with the
  // background colour: the canvas fills it before the first operation,
  // unless that operation covers the whole device anyway.
  PainterCanvas(QPainter& painter, TColor background);
  // Drawing only into the boxes of device pixels given (disjoint): a part
  // of a picture drawn again there gives the pixels the whole picture has.
  PainterCanvas(QPainter& painter, std::vector<QRect> deviceBoxes);
  ~PainterCanvas() override;
  PainterCanvas(const PainterCanvas&) = delete;
  PainterCanvas& operator=(const PainterCanvas&) = delete;

  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;
  int TextHeight(std::string_view text) override;
  // Draws an ImageBitmap; other kinds of bitmap are not this canvas's.
  void Draw(int x, int y, const TBitmap& bitmap) override;

 protected:
  void FontChanged() override;
  void BrushChanged() override;
  void PenChanged() override;
  void DrawLineSegment(TPoint from, TPoint to) override;

 private:
  enum class ActivePen { Line, Shape, Text };

  void UsePen(ActivePen pen);
  const PreparedFont& Prepared();
  const QString& Text(std::string_view text);
  // Before anything but a line is drawn: the lines waiting for the pen,
  // and the background still owed.
  void BeginOperation();
  void ClipOwed();
  void FlushLines();
  bool CoversDevice(int x1, int y1, int x2, int y2) const;
  void FillPixels(const QRect& pixels, TColor color);
  void FillFrame(const QRect& box, TColor color);
  void FillInside(const QRectF& outline, TColor color);
  void DrawGlyphs(QPointF origin, std::string_view text, const PreparedFont& font);
  bool IsDisc(const QRectF& outline) const;
  bool OutsideBoxes(const QRectF& shape, qreal reach) const;
  void FillDisc(const QRectF& outline);
  void RecordPointLine(QPointF point);

  QPainter& painter_;
  // A pixel device leaves out a line's end pixel; a vector recording keeps
  // both end points as they are.
  const bool pixelDevice_;
  QPen linePen_;
  QPen shapePen_;
  bool pensStale_ = false;  // the canvas's pen changed since they were made
  QPen textPen_;
  std::optional<ActivePen> active_;           // the pen the painter holds, if known
  std::shared_ptr<const PreparedFont> font_;  // null until the next text needs it
  QString text_;  // reused for every text, so drawing a text does not allocate
  std::optional<TColor> owedBackground_;
  // On a plain image, lines go straight into its pixels; the device
  // transform takes the canvas's pixel centres there.
  std::optional<PixelRaster> raster_;
  QTransform toDevice_;
  // The boxes of device pixels drawn into, when only some are; a shape or a
  // text that can touch none of them is not drawn.
  std::vector<QRect> boxes_;
  bool clipOwed_ = false;
  // Consecutive lines in the same pen go to the painter in one call.
  std::vector<QLineF> lines_;
  std::vector<quint32> glyphs_;
  std::vector<QPointF> glyphPositions_;
  QGlyphRun glyphRun_;
};

}  // namespace quivendel
