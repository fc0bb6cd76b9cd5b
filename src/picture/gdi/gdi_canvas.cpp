#include "picture/gdi/gdi_canvas.h"

#include <optional>
#include <string>
#include <vector>

#include "picture/gdi/wide_text.h"
// Last: the platform's GDI headers define many macros.
#include "picture/gdi/gdi_api.h"

namespace quivendel {
namespace {

COLORREF ColorOf(TColor color) {
  return RGB(color.R, color.G, color.B);
}

// What makes a GDI font; its colour is the text colour's business.
struct FontKey {
  std::string Name;
  int Size = 0;
  bool Bold = false;
  friend bool operator==(const FontKey&, const FontKey&) = default;
};

FontKey KeyOf(const TFont& font) {
  return {font.Name, font.Size, font.Bold};
}

HFONT CreateFontOf(const FontKey& key) {
  // A face name has room for LF_FACESIZE units with the terminating zero.
  const std::u16string face = ToWideText(key.Name).Units.substr(0, LF_FACESIZE - 1);
  // A negative height asks for the character height, the em, in pixels.
  return CreateFontW(-FontPixelHeight(key.Size), 0, 0, 0, key.Bold ? FW_BOLD : FW_NORMAL, FALSE,
                     FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                     reinterpret_cast<const WCHAR*>(face.c_str()));
}

bool SamePen(const TPen& a, const TPen& b) {
  return a.Color == b.Color && a.Width == b.Width;
}

bool SameBrush(const TBrush& a, const TBrush& b) {
  if (a.Style != b.Style) return false;
  return a.Style == TBrushStyle::bsClear || a.Color == b.Color;
}

}  // namespace

// The GDI side of the canvas: the objects it has selected into the device
// context, what they were made from, and the context's current position.
struct GdiCanvas::Device {
  explicit Device(HDC context) : dc(context) {}
  ~Device() {
    if (originalPen) DeleteObject(SelectObject(dc, originalPen));
    if (originalBrush) {
      const HGDIOBJ own = SelectObject(dc, originalBrush);
      if (ownBrush) DeleteObject(own);
    }
    if (originalFont) DeleteObject(SelectObject(dc, originalFont));
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // Selects a new object of the canvas's own in place of the one before;
  // deletes the one before when it was the canvas's too.
  void Replace(HGDIOBJ object, HGDIOBJ& original, bool previousIsOwn) {
    const HGDIOBJ previous = SelectObject(dc, object);
    if (!original) {
      original = previous;
    } else if (previousIsOwn) {
      DeleteObject(previous);
    }
  }

  void UsePen(const TPen& pen) {
    if (pen_ && SamePen(*pen_, pen)) return;
    Replace(CreatePen(PS_SOLID, pen.Width, ColorOf(pen.Color)), originalPen, true);
    pen_ = pen;
  }

  void UseBrush(const TBrush& brush) {
    if (brush_ && SameBrush(*brush_, brush)) return;
    const bool clear = brush.Style == TBrushStyle::bsClear;
    const HGDIOBJ object =
        clear ? GetStockObject(NULL_BRUSH) : CreateSolidBrush(ColorOf(brush.Color));
    Replace(object, originalBrush, ownBrush);
    ownBrush = !clear;
    brush_ = brush;
  }

  // The font, its colour, and the text cell's background: the brush's
  // colour when solid, none when clear.
  void UseTextTools(const TFont& font, const TBrush& brush) {
    const FontKey key = KeyOf(font);
    if (!font_ || !(*font_ == key)) {
      Replace(CreateFontOf(key), originalFont, true);
      font_ = key;
    }
    if (textColor_ != font.Color) {
      SetTextColor(dc, ColorOf(font.Color));
      textColor_ = font.Color;
    }
    const bool clear = brush.Style == TBrushStyle::bsClear;
    if (opaqueText_ != !clear) {
      SetBkMode(dc, clear ? TRANSPARENT : OPAQUE);
      opaqueText_ = !clear;
    }
    if (!clear && textBackground_ != brush.Color) {
      SetBkColor(dc, ColorOf(brush.Color));
      textBackground_ = brush.Color;
    }
  }

  void LineBetween(TPoint from, TPoint to) {
    if (position_ != from) ::MoveToEx(dc, from.X, from.Y, nullptr);
    ::LineTo(dc, to.X, to.Y);
    position_ = to;
  }

  HDC dc;
  HGDIOBJ originalPen{};
  HGDIOBJ originalBrush{};
  HGDIOBJ originalFont{};
  bool ownBrush = false;  // the selected brush is the canvas's, not a stock one

 private:
  std::optional<TPen> pen_;
  std::optional<TBrush> brush_;
  std::optional<FontKey> font_;
  std::optional<TColor> textColor_;
  std::optional<bool> opaqueText_;
  std::optional<TColor> textBackground_;
  std::optional<TPoint> position_;  // unknown until the canvas moves it
};

GdiCanvas::GdiCanvas(GdiDc dc, const TextMetrics* metrics)
    : device_(std::make_unique<Device>(gdi::ToHdc(dc))), metrics_(metrics) {}

GdiCanvas::~GdiCanvas() = default;

void GdiCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  device_->UsePen(Pen());
  device_->UseBrush(Brush());
  gdi::Box box;
  if (gdi::BoxForGdi(x1, y1, x2, y2, &box)) {
    ::Rectangle(device_->dc, box.Left, box.Top, box.Right, box.Bottom);
  }
}

void GdiCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  device_->UsePen(Pen());
  device_->UseBrush(Brush());
  gdi::Box box;
  if (gdi::BoxForGdi(x1, y1, x2, y2, &box)) {
    ::Ellipse(device_->dc, box.Left, box.Top, box.Right, box.Bottom);
  }
}

void GdiCanvas::TextOut(int x, int y, std::string_view text) {
  device_->UseTextTools(Font(), Brush());
  const WideText wide = ToWideText(text);
  const auto* units = reinterpret_cast<const WCHAR*>(wide.Units.data());
  const int count = static_cast<int>(wide.Units.size());
  if (metrics_ == nullptr) {
    TextOutW(device_->dc, x, y, units, count);
    return;
  }
  // The characters at the widths the picture measured them with.
  std::vector<INT> advances;
  for (const int advance : UnitAdvances(
           text, wide, [this](std::string_view part) { return metrics_->Width(Font(), part); })) {
    advances.push_back(advance);
  }
  ExtTextOutW(device_->dc, x, y, 0, nullptr, units, static_cast<UINT>(count), advances.data());
}

int GdiCanvas::TextWidth(std::string_view text) {
  if (metrics_ != nullptr) return metrics_->Width(Font(), text);
  device_->UseTextTools(Font(), Brush());
  const std::u16string units = ToWideText(text).Units;
  SIZE size{};
  if (!gdi::MeasureText(device_->dc, reinterpret_cast<const WCHAR*>(units.data()),
                        static_cast<int>(units.size()), &size)) {
    return 0;
  }
  return static_cast<int>(size.cx);
}

int GdiCanvas::TextHeight(std::string_view text) {
  if (metrics_ != nullptr) return metrics_->Height(Font(), text);
  device_->UseTextTools(Font(), Brush());
  return gdi::FontCellOf(device_->dc).Height;
}

int GdiCanvas::TextAscent() {
  if (metrics_ != nullptr) return metrics_->Ascent(Font());
  device_->UseTextTools(Font(), Brush());
  return gdi::FontCellOf(device_->dc).Ascent;
}

void GdiCanvas::Draw(int, int, const TBitmap&) {}

void GdiCanvas::DrawLineSegment(TPoint from, TPoint to) {
  device_->UsePen(Pen());
  device_->LineBetween(from, to);
}

}  // namespace quivendel
