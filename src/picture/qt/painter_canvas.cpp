#include "picture/qt/painter_canvas.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QRegion>
#include <QtMath>
#include <algorithm>
#include <utility>

#include "picture/qt/pixel_geometry.h"

namespace quivendel {
namespace {

// The smallest outline, in logical pixels, that a one-colour ellipse may be
// filled for instead of outlined and filled.
constexpr qreal kSmallestDisc = 2;

// Room for the lines of one dial's marks before the first flush.
constexpr std::size_t kLinesReserved = 256;

QColor ToQColor(TColor color) {
  return QColor(color.R, color.G, color.B);
}

QRgb ToRgb(TColor color) {
  return qRgb(color.R, color.G, color.B);
}

// How much the painter scales for its device by itself: the device's pixel
// ratio, but never less than 1.
qreal DeviceScale(QPainter& painter) {
  const QTransform world = painter.worldTransform();
  painter.resetTransform();
  const qreal scale = painter.deviceTransform().m11();
  painter.setWorldTransform(world);
  return scale;
}

// Clips the painter to boxes of device pixels: set while the painter's
// transform takes them there unchanged, since a logical box at a ratio that
// is not whole would round to other device pixels.
void ClipToDevicePixels(QPainter& painter, const std::vector<QRect>& boxes) {
  QRegion region;
  for (const QRect& box : boxes) region += box;
  const QTransform world = painter.worldTransform();
  const qreal scale = DeviceScale(painter);
  painter.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale));
  painter.setClipRegion(region);
  painter.setWorldTransform(world);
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

// Box corners this far off any picture are as good as infinitely far, and
// keep the box's width and height inside the int range.
constexpr int kFarAway = 1 << 24;

// The pixels a box covers, x1..x2-1 and y1..y2-1, whichever corner comes first.
QRect PixelBox(int x1, int y1, int x2, int y2) {
  const auto near = [](int v) { return std::clamp(v, -kFarAway, kFarAway); };
  return QRect(QPoint(near(std::min(x1, x2)), near(std::min(y1, y2))),
               QPoint(near(std::max(x1, x2)) - 1, near(std::max(y1, y2)) - 1));
}

// The device's pixels, in logical pixels.
QRect DeviceBox(const QPainter& painter) {
  const QPaintDevice& device = *painter.device();
  const qreal ratio = device.devicePixelRatioF();
  return QRect(0, 0, qCeil(device.width() / ratio), qCeil(device.height() / ratio));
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
  // A device of fewer device pixels than logical ones is not scaled by the
  // painter itself: the canvas scales to its ratio.
  const qreal ratio = painter_.device()->devicePixelRatioF();
  const qreal scale = DeviceScale(painter_);
  if (ratio != scale) painter_.scale(ratio / scale, ratio / scale);
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setRenderHint(QPainter::TextAntialiasing);
  painter_.translate(kPixelCentre, kPixelCentre);
  linePen_ = LinePen(Pen());
  shapePen_ = ShapePen(Pen(), pixelDevice_);
  textPen_ = QPen(ToQColor(Font().Color));
  painter_.setBrush(ShapeBrush(Brush()));
  lines_.reserve(kLinesReserved);
  if (pixelDevice_) raster_ = PixelRaster::Of(painter_);
  toDevice_ = painter_.deviceTransform();
}

PainterCanvas::PainterCanvas(QPainter& painter, TColor background) : PainterCanvas(painter) {
  owedBackground_ = background;
}

PainterCanvas::PainterCanvas(QPainter& painter, std::vector<QRect> deviceBoxes)
    : PainterCanvas(painter) {
  if (pixelDevice_) raster_ = PixelRaster::Of(painter_, deviceBoxes);
  boxes_ = std::move(deviceBoxes);
  // Lines on the raster keep to the boxes themselves; the painter is
  // clipped to them once it draws anything else.
  clipOwed_ = true;
  if (!raster_) ClipOwed();
}

void PainterCanvas::ClipOwed() {
  if (!clipOwed_) return;
  clipOwed_ = false;
  ClipToDevicePixels(painter_, boxes_);
}

PainterCanvas::~PainterCanvas() {
  if (owedBackground_) BeginOperation();
  FlushLines();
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

// The painter's pens are made from the canvas's when the painter next
// needs one: lines on the raster need none.
void PainterCanvas::PenChanged() {
  FlushLines();
  pensStale_ = true;
  if (active_ != ActivePen::Text) active_.reset();
}

void PainterCanvas::UsePen(ActivePen pen) {
  if (active_ == pen) return;
  switch (pen) {
    case ActivePen::Line:
    case ActivePen::Shape:
      if (pensStale_) {
        linePen_ = LinePen(Pen());
        shapePen_ = ShapePen(Pen(), pixelDevice_);
        pensStale_ = false;
      }
      painter_.setPen(pen == ActivePen::Line ? linePen_ : shapePen_);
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

void PainterCanvas::FlushLines() {
  if (lines_.empty()) return;
  UsePen(ActivePen::Line);
  painter_.drawLines(lines_.data(), static_cast<int>(lines_.size()));
  lines_.clear();
}

void PainterCanvas::BeginOperation() {
  ClipOwed();
  FlushLines();
  if (!owedBackground_) return;
  const TColor background = *owedBackground_;
  owedBackground_.reset();
  FillPixels(DeviceBox(painter_), background);
}

// Whether the brush of a box covers every device pixel whole, up to the
// outline's middle: a device of a ratio below 1 can have a last row that
// the picture covers only partly.
bool PainterCanvas::CoversDevice(int x1, int y1, int x2, int y2) const {
  const std::optional<QRectF> fill = OutlineBox(x1, y1, x2, y2);
  if (!fill) return false;
  const QPaintDevice& device = *painter_.device();
  return painter_.deviceTransform().mapRect(*fill).contains(
      QRectF(0, 0, device.width(), device.height()));
}

void PainterCanvas::FillPixels(const QRect& pixels, TColor color) {
  painter_.fillRect(CellBox(pixels.x(), pixels.y(), pixels.width(), pixels.height()),
                    ToQColor(color));
}

// The frame of a box's outermost pixels, as one shape, so that at a
// fractional device pixel ratio its sides do not blend twice where they meet;
// nothing when it lies wholly beyond the device.
void PainterCanvas::FillFrame(const QRect& box, TColor color) {
  const QRect inside = box.adjusted(1, 1, -1, -1);
  if (inside.contains(DeviceBox(painter_))) return;
  QPainterPath frame;
  frame.setFillRule(Qt::OddEvenFill);
  frame.addRect(CellBox(box.x(), box.y(), box.width(), box.height()));
  if (!inside.isEmpty()) {
    frame.addRect(CellBox(inside.x(), inside.y(), inside.width(), inside.height()));
  }
  painter_.fillPath(frame, ToQColor(color));
}

// The brush inside an outline, up to the outline's middle; the part on the
// device only, so that a box over the whole device is one aligned fill.
void PainterCanvas::FillInside(const QRectF& outline, TColor color) {
  const QRect device = DeviceBox(painter_);
  const QRectF cells = CellBox(device.x(), device.y(), device.width(), device.height());
  painter_.fillRect(outline.intersected(cells), ToQColor(color));
}

void PainterCanvas::DrawLineSegment(TPoint from, TPoint to) {
  if (owedBackground_) BeginOperation();
  const QLineF line = PixelLine(from, to, pixelDevice_);
  if (from == to) {
    // The end pixel left out, a line to its own start has none; Qt's
    // one-pixel pen would still draw a dot.
    if (!pixelDevice_) RecordPointLine(line.p1());
    return;
  }
  if (!raster_) {
    lines_.push_back(line);
    return;
  }
  raster_->Line(toDevice_.map(line.p1()), toDevice_.map(line.p2()), Pen().Width * toDevice_.m11(),
                ToRgb(Pen().Color));
}

// Painters drop lines without length; a recording keeps the LineTo as a
// polyline from the point to itself.
void PainterCanvas::RecordPointLine(QPointF point) {
  FlushLines();
  UsePen(ActivePen::Line);
  const QPointF ends[] = {point, point};
  painter_.drawPolyline(ends, 2);
}

// Whether a shape (in the canvas's coordinates), grown by `reach` logical
// pixels and an edge's device pixel, lies beyond every box drawn into.
bool PainterCanvas::OutsideBoxes(const QRectF& shape, qreal reach) const {
  if (boxes_.empty()) return false;
  const QRectF device =
      toDevice_.mapRect(shape.adjusted(-reach, -reach, reach, reach)).adjusted(-1, -1, 1, 1);
  return std::none_of(boxes_.begin(), boxes_.end(),
                      [&device](const QRect& box) { return device.intersects(QRectF(box)); });
}

void PainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const auto box = OutlineBox(x1, y1, x2, y2);
  if (!box || OutsideBoxes(*box, Pen().Width)) return;
  const bool solid = Brush().Style == TBrushStyle::bsSolid;
  if (solid && owedBackground_ && CoversDevice(x1, y1, x2, y2)) owedBackground_.reset();
  BeginOperation();
  // A pixel outline of one pixel is the frame of the box's pixels, even
  // for a box of one pixel, which Qt's outline would leave out; the brush
  // fills up to the outline's middle, as under any outline.
  if (pixelDevice_ && Pen().Width == 1) {
    if (solid) FillInside(*box, Brush().Color);
    FillFrame(PixelBox(x1, y1, x2, y2), Pen().Color);
    return;
  }
  UsePen(ActivePen::Shape);
  painter_.drawRect(*box);
}

void PainterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const auto box = OutlineBox(x1, y1, x2, y2);
  if (!box || OutsideBoxes(*box, Pen().Width)) return;
  BeginOperation();
  if (IsDisc(*box)) {
    FillDisc(*box);
    return;
  }
  UsePen(ActivePen::Shape);
  painter_.drawEllipse(*box);
}

// A circle on a bitmap whose one-pixel outline and inside have one colour,
// as the hubs do, and not too small for its outline: where Qt's outline
// and fill together come out as one filled shape within an antialiasing
// step.
bool PainterCanvas::IsDisc(const QRectF& outline) const {
  return pixelDevice_ && Brush().Style == TBrushStyle::bsSolid && Brush().Color == Pen().Color &&
         Pen().Width == 1 && outline.width() == outline.height() &&
         outline.width() >= kSmallestDisc;
}

// Such an ellipse filled in one go out to the outline's outer edge: Qt's
// stroke of the outline alone costs twice the fill.
void PainterCanvas::FillDisc(const QRectF& outline) {
  const qreal half = Pen().Width / 2.0;
  painter_.setPen(Qt::NoPen);
  active_.reset();
  painter_.drawEllipse(outline.adjusted(-half, -half, half, half));
}

void PainterCanvas::DrawGlyphs(QPointF origin, std::string_view text, const PreparedFont& font) {
  font.LayOut(text, glyphs_, glyphPositions_);
  glyphRun_.setRawFont(font.Raw());
  glyphRun_.setRawData(glyphs_.data(), glyphPositions_.data(), static_cast<int>(glyphs_.size()));
  painter_.drawGlyphRun(origin, glyphRun_);
}

void PainterCanvas::TextOut(int x, int y, std::string_view text) {
  const PreparedFont& font = Prepared();
  const QRectF cell = CellBox(x, y, font.Width(text), font.Height());
  // Glyphs stand out of their cell by less than half its height.
  if (OutsideBoxes(cell, font.Height() / 2.0)) return;
  BeginOperation();
  if (Brush().Style == TBrushStyle::bsSolid) painter_.fillRect(cell, ToQColor(Brush().Color));
  UsePen(ActivePen::Text);
  const QPointF origin(cell.left(), cell.top() + font.Ascent());
  if (pixelDevice_ && font.HasGlyphs(text)) {
    DrawGlyphs(origin, text, font);
    return;
  }
  painter_.setFont(font.Font());
  painter_.drawText(origin, Text(text));
}

int PainterCanvas::TextWidth(std::string_view text) {
  return Prepared().Width(text);
}

int PainterCanvas::TextHeight(std::string_view /*text*/) {
  return Prepared().Height();
}

void PainterCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  const auto* image = dynamic_cast<const ImageBitmap*>(&bitmap);
  if (image == nullptr) return;
  BeginOperation();
  painter_.drawImage(CellBox(x, y, 0, 0).topLeft(), image->Image());
}

}  // namespace quivendel
