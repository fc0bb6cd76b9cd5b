#include "picture/gdi/gdi_text_metrics.h"

#include <optional>

#include "picture/gdi/gdi_canvas.h"
// Last: the platform's GDI headers define many macros.
#include "picture/gdi/gdi_api.h"

namespace quivendel {

// A GDI canvas on the memory device context, whose font is set to the one
// asked about: the canvas measures as it does when it draws.
struct GdiTextMetrics::Measure {
  Measure() : dc(CreateCompatibleDC(nullptr)), canvas(std::in_place, gdi::FromHdc(dc), nullptr) {}
  ~Measure() {
    canvas.reset();
    DeleteDC(dc);
  }
  Measure(const Measure&) = delete;
  Measure& operator=(const Measure&) = delete;

  GdiCanvas& In(const TFont& font) {
    canvas->SetFontName(font.Name);
    canvas->SetFontSize(font.Size);
    canvas->SetFontBold(font.Bold);
    return *canvas;
  }

  HDC dc;
  std::optional<GdiCanvas> canvas;
};

GdiTextMetrics::GdiTextMetrics() : measure_(std::make_unique<Measure>()) {}

GdiTextMetrics::~GdiTextMetrics() = default;

int GdiTextMetrics::Width(const TFont& font, std::string_view text) const {
  return measure_->In(font).TextWidth(text);
}

int GdiTextMetrics::Height(const TFont& font, std::string_view text) const {
  return measure_->In(font).TextHeight(text);
}

int GdiTextMetrics::Ascent(const TFont& font) const {
  return measure_->In(font).TextAscent();
}

}  // namespace quivendel
