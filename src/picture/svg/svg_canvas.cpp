#include "picture/svg/svg_canvas.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "picture/svg/svg_number.h"
#include "picture/svg/xml_text.h"

namespace quivendel {
namespace {

// Every font named is followed by fonts that every desktop has, for
// programs that do not find it (Verdana is rare outside Windows).
constexpr std::string_view kFontFallbacks = R"(, "DejaVu Sans", sans-serif)";

// A cell's top-left corner lies half a pixel before its first pixel's centre.
constexpr double kPixelCorner = -0.5;

// CSS weights of the canvas's two.
constexpr int kBoldWeight = 700;
constexpr int kNormalWeight = 400;

std::string Colour(TColor color) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text = "#";
  for (const std::uint8_t part : {color.R, color.G, color.B}) {
    text += kDigits[part >> 4];
    text += kDigits[part & 0xF];
  }
  return text;
}

// Appended piece by piece: GCC 12 warns wrongly of overlapping copies in a
// chain of string additions that starts with a literal.
std::string Attribute(std::string_view name, std::string_view value) {
  std::string attribute(" ");
  attribute.append(name).append("=\"").append(value).append("\"");
  return attribute;
}

std::string Number(double value) {
  return SvgNumber(value);
}

// A line's pen: flat ends, so that a line ends where it ends.
std::string LineStyle(const TPen& pen) {
  return Attribute("fill", "none") + Attribute("stroke", Colour(pen.Color)) +
         Attribute("stroke-width", Number(pen.Width)) + Attribute("stroke-linecap", "butt");
}

std::string ShapeStyle(const TPen& pen, const TBrush& brush) {
  const bool solid = brush.Style == TBrushStyle::bsSolid;
  return Attribute("fill", solid ? Colour(brush.Color) : "none") +
         Attribute("stroke", Colour(pen.Color)) + Attribute("stroke-width", Number(pen.Width));
}

std::string CellStyle(const TBrush& brush) {
  return Attribute("fill", Colour(brush.Color)) + Attribute("stroke", "none");
}

// The font at its pixel height, at least one pixel, as the bitmap draws it.
std::string TextStyle(const TFont& font) {
  const int pixels = std::max(1, FontPixelHeight(font.Size));
  return Attribute("fill", Colour(font.Color)) + Attribute("stroke", "none") +
         Attribute("font-family", XmlEscaped(font.Name + std::string(kFontFallbacks))) +
         Attribute("font-size", Number(pixels)) +
         Attribute("font-weight", Number(font.Bold ? kBoldWeight : kNormalWeight));
}

// The outline of a box (x1, y1, x2, y2) that covers x1..x2-1 and y1..y2-1:
// through the centres of its outermost pixels, corners in either order.
struct Outline {
  double Left;
  double Top;
  double Width;
  double Height;
};

std::optional<Outline> OutlineOf(int x1, int y1, int x2, int y2) {
  const std::int64_t left = std::min(x1, x2);
  const std::int64_t top = std::min(y1, y2);
  const std::int64_t right = std::max(x1, x2);
  const std::int64_t bottom = std::max(y1, y2);
  if (right == left || bottom == top) return std::nullopt;
  return Outline{static_cast<double>(left), static_cast<double>(top),
                 static_cast<double>(right - left - 1), static_cast<double>(bottom - top - 1)};
}

std::string RectElement(double x, double y, double width, double height) {
  return "<rect" + Attribute("x", Number(x)) + Attribute("y", Number(y)) +
         Attribute("width", Number(width)) + Attribute("height", Number(height)) + "/>";
}

std::string EllipseElement(const Outline& box) {
  const double rx = box.Width / 2;
  const double ry = box.Height / 2;
  const std::string centre =
      Attribute("cx", Number(box.Left + rx)) + Attribute("cy", Number(box.Top + ry));
  if (rx == ry) return "<circle" + centre + Attribute("r", Number(rx)) + "/>";
  return "<ellipse" + centre + Attribute("rx", Number(rx)) + Attribute("ry", Number(ry)) + "/>";
}

}  // namespace

SvgCanvas::SvgCanvas(std::string& body, const TextMetrics& metrics)
    : body_(body), metrics_(metrics) {}

SvgCanvas::~SvgCanvas() {
  if (groupOpen_) body_ += "</g>\n";
}

void SvgCanvas::Add(const std::string& style, const std::string& element) {
  if (!groupOpen_ || style != openStyle_) {
    if (groupOpen_) body_ += "</g>\n";
    body_ += "<g" + style + ">\n";
    openStyle_ = style;
    groupOpen_ = true;
  }
  body_ += element;
  body_ += '\n';
}

void SvgCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const std::optional<Outline> box = OutlineOf(x1, y1, x2, y2);
  if (!box) return;
  Add(ShapeStyle(Pen(), Brush()), RectElement(box->Left, box->Top, box->Width, box->Height));
}

void SvgCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const std::optional<Outline> box = OutlineOf(x1, y1, x2, y2);
  if (!box) return;
  Add(ShapeStyle(Pen(), Brush()), EllipseElement(*box));
}

void SvgCanvas::TextOut(int x, int y, std::string_view text) {
  const double left = x + kPixelCorner;
  const double top = y + kPixelCorner;
  if (Brush().Style == TBrushStyle::bsSolid) {
    Add(CellStyle(Brush()), RectElement(left, top, TextWidth(text), TextHeight(text)));
  }
  const double baseline = top + metrics_.Ascent(Font());
  Add(TextStyle(Font()), "<text" + Attribute("x", Number(left)) + Attribute("y", Number(baseline)) +
                             Attribute("xml:space", "preserve") + ">" + XmlEscaped(text) +
                             "</text>");
}

int SvgCanvas::TextWidth(std::string_view text) {
  return metrics_.Width(Font(), text);
}

int SvgCanvas::TextHeight(std::string_view text) {
  return metrics_.Height(Font(), text);
}

void SvgCanvas::Draw(int, int, const TBitmap&) {}

void SvgCanvas::DrawLineSegment(TPoint from, TPoint to) {
  Add(LineStyle(Pen()), "<polyline" +
                            Attribute("points", Number(from.X) + "," + Number(from.Y) + " " +
                                                    Number(to.X) + "," + Number(to.Y)) +
                            "/>");
}

}  // namespace quivendel
