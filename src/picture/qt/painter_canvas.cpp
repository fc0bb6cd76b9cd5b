#include "picture/qt/painter_canvas.h"

#include <QPaintEngine>
#include <utility>

#include "picture/qt/pixel_geometry.h"

namespace quivendel {
namespace {

QColor ToQColor(TColor color) {
  return QColor(color.R, color.G, color.B);
}

// Pixel devices draw pixels; recordings keep the drawing's geometry.
bool IsPixelDevice(const QPainter& painter) {
  switch (painter.paintEngine()->type()) {
    case QPaintEngine::SVG:
    case QPaintEngine::Picture:
    case QPaintEngine::Pdf:
      return false;
    default:
      return true;
  }
}

// Solid lines that end where they end: flat caps leave out the end pixel,
// and the lines of the clock never meet in a join.
QPen LinePen(const TPen& pen) {
  return QPen(QBrush(ToQColor(pen.Color)), pen.Width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// Qt strokes outlines of one device pixel with its cosmetic stroker, which
// leaves the corners of a rectangle and the extremes of an ellipse partly
// uncovered; an outline a hair wider goes through the exact stroker.
constexpr qreal kExactStrokeWidening = 1.0 / 1024;

QPen ShapePen(const TPen& pen, bool pixelDevice) {
  QPen shape = LinePen(pen);
  if (pixelDevice) shape.setWidthF(pen.Width + kExactStrokeWidening);
  return shape;
}

QBrush ShapeBrush(const TBrush& brush) {
  if (brush.Style == TBrushStyle::bsClear) return Qt::NoBrush;
  return ToQColor(brush.Color);
}

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

ImageBitmap::ImageBitmap(QImage image) : image_(std::move(image)) {}

int ImageBitmap::Width() const {
  return qRound(image_.deviceIndependentSize().width());
}

int ImageBitmap::Height() const {
  return qRound(image_.deviceIndependentSize().height());
}

const QImage& ImageBitmap::Image() const {
  return image_;
}

PainterCanvas::PainterCanvas(QPainter& painter)
    : painter_(painter), pixelDevice_(IsPixelDevice(painter)) {
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setRenderHint(QPainter::TextAntialiasing);
  painter_.translate(kPixelCentre, kPixelCentre);
  linePen_ = LinePen(Pen());
  shapePen_ = ShapePen(Pen(), pixelDevice_);
  textPen_ = QPen(ToQColor(Font().Color));
  painter_.setBrush(ShapeBrush(Brush()));
}

PainterCanvas::~PainterCanvas() {
  painter_.restore();
}

void PainterCanvas::FontChanged() {
  font_.reset();
  textPen_.setColor(ToQColor(Font().Color));
  if (active_ == ActivePen::Text) active_.reset();
}

void PainterCanvas::BrushChanged() {
  painter_.setBrush(ShapeBrush(Brush()));
}

void PainterCanvas::PenChanged() {
  linePen_ = LinePen(Pen());
  shapePen_ = ShapePen(Pen(), pixelDevice_);
  if (active_ != ActivePen::Text) active_.reset();
}

void PainterCanvas::UsePen(ActivePen pen) {
  if (active_ == pen) return;
  switch (pen) {
    case ActivePen::Line:
      painter_.setPen(linePen_);
      break;
    case ActivePen::Shape:
      painter_.setPen(shapePen_);
      break;
    case ActivePen::Text:
      painter_.setPen(textPen_);
      break;
  }
  active_ = pen;
}

const PreparedFont& PainterCanvas::Prepared() {
  if (!font_) font_ = PrepareFont(Font());
  return *font_;
}

const QString& PainterCanvas::Text(std::string_view text) {
  if (!IsAscii(text)) {
    text_ = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return text_;
  }
  text_.resize(static_cast<qsizetype>(text.size()));
  QChar* out = text_.data();
  for (const char c : text) *out++ = QLatin1Char(c);
  return text_;
}

void PainterCanvas::DrawLineSegment(TPoint from, TPoint to) {
  UsePen(ActivePen::Line);
  painter_.drawLine(PixelLine(from, to, pixelDevice_));
}

void PainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const auto box = OutlineBox(x1, y1, x2, y2);
  if (!box) return;
  UsePen(ActivePen::Shape);
  painter_.drawRect(*box);
}

void PainterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const auto box = OutlineBox(x1, y1, x2, y2);
  if (!box) return;
  UsePen(ActivePen::Shape);
  painter_.drawEllipse(*box);
}

void PainterCanvas::TextOut(int x, int y, std::string_view text) {
  const PreparedFont& font = Prepared();
  const QString& qtext = Text(text);
  const QRectF cell = CellBox(x, y, font.Metrics.horizontalAdvance(qtext), font.Metrics.height());
  if (Brush().Style == TBrushStyle::bsSolid) painter_.fillRect(cell, ToQColor(Brush().Color));
  UsePen(ActivePen::Text);
  painter_.setFont(font.Font);
  painter_.drawText(QPointF(cell.left(), cell.top() + font.Metrics.ascent()), qtext);
}

int PainterCanvas::TextWidth(std::string_view text) {
  return Prepared().Metrics.horizontalAdvance(Text(text));
}

int PainterCanvas::TextHeight(std::string_view /*text*/) {
  return Prepared().Metrics.height();
}

void PainterCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  const auto* image = dynamic_cast<const ImageBitmap*>(&bitmap);
  if (image == nullptr) return;
  painter_.drawImage(CellBox(x, y, 0, 0).topLeft(), image->Image());
}

}  // namespace quivendel
