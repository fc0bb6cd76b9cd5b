// The drawing surface the clock is painted on: a bitmap, a vector recording
// or the window itself. It carries font, brush and pen from one operation to
// the next; the setters below keep the surface's rules, the drawing back ends
// only draw.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quivendel {

struct TColor {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  friend bool operator==(TColor, TColor) = default;
};

inline constexpr TColor clBlack{0, 0, 0};
inline constexpr TColor clWhite{255, 255, 255};
inline constexpr TColor clGray{128, 128, 128};
inline constexpr TColor clRed{255, 0, 0};
inline constexpr TColor clMaroon{128, 0, 0};
inline constexpr TColor clBlue{0, 0, 255};

enum class TBrushStyle { bsSolid, bsClear };

// Logical pixels per inch of every picture.
inline constexpr int kPixelsPerInch = 96;

struct TFont {
  std::string Name = "MS Sans Serif";
  int Size = 8;  // points
  bool Bold = false;
  TColor Color = clBlack;
  friend bool operator==(const TFont&, const TFont&) = default;
};

// Pixel height of a font size in points: size * 96 / 72, rounded to nearest
// (18 pt is 24 px, 16 pt is 21 px).
int FontPixelHeight(int points);

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::bsSolid;
  friend bool operator==(const TBrush&, const TBrush&) = default;
};

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  friend bool operator==(const TPen&, const TPen&) = default;
};

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(TPoint, TPoint) = default;
};

// A finished picture that can be drawn onto a canvas.
class TBitmap {
 public:
  virtual ~TBitmap() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

// Coordinates are integer pixels, origin top left, y growing downward.
class TCanvas {
 public:
  virtual ~TCanvas() = default;

  const TFont& Font() const { return font_; }
  const TBrush& Brush() const { return brush_; }
  const TPen& Pen() const { return pen_; }
  TPoint PenPos() const { return penPos_; }

  void SetFontName(std::string_view name);
  void SetFontSize(int points);
  void SetFontBold(bool bold);
  void SetFontColor(TColor color);
  // Setting a colour makes a clear brush solid again.
  void SetBrushColor(TColor color);
  void SetBrushStyle(TBrushStyle style);
  void SetPenColor(TColor color);
  void SetPenWidth(int width);

  // Outline with the pen; interior with the brush when solid. Covers
  // x1..x2-1 and y1..y2-1.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  // The ellipse inscribed in the same box, same pen and brush rules.
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  void MoveTo(int x, int y);
  // A line from the pen position to (x, y), the end point itself not drawn;
  // the pen position moves to (x, y).
  void LineTo(int x, int y);
  // The text's cell has its top-left corner at (x, y); a solid brush fills
  // the cell, a clear one leaves it.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  virtual int TextWidth(std::string_view text) = 0;
  virtual int TextHeight(std::string_view text) = 0;
  // Copies the bitmap with its top-left corner at (x, y).
  virtual void Draw(int x, int y, const TBitmap& bitmap) = 0;

 protected:
  // The back end's hooks for state changes and for a line; the state is
  // already updated when they run.
  virtual void FontChanged() {}
  virtual void BrushChanged() {}
  virtual void PenChanged() {}
  virtual void PenMoved() {}
  virtual void DrawLineSegment(TPoint from, TPoint to) = 0;

 private:
  TFont font_;
  TBrush brush_;
  TPen pen_;
  TPoint penPos_;
};

// The canvas's font, brush or pen made these, each part set only where it
// differs, so that a canvas that prepares its tools on every change does so
// only when it must. A colour makes the brush solid; its style follows.
void TakeFont(TCanvas& canvas, const TFont& font);
void TakeBrush(TCanvas& canvas, const TBrush& brush);
void TakePen(TCanvas& canvas, const TPen& pen);

}  // namespace quivendel
