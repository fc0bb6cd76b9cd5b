// Texts measured by GDI's own fonts, as a GDI canvas without metrics
// measures them on a bitmap: for the pictures Windows records where no
// bitmap is at hand, the SVG document and the metafile. Windows only.
#pragma once

#include <memory>
#include <string_view>

#include "picture/text_metrics.h"

namespace quivendel {

class GdiTextMetrics final : public TextMetrics {
 public:
  // On a memory device context of the screen's kind, made for the metrics.
  GdiTextMetrics();
  ~GdiTextMetrics() override;
  GdiTextMetrics(const GdiTextMetrics&) = delete;
  GdiTextMetrics& operator=(const GdiTextMetrics&) = delete;

  int Width(const TFont& font, std::string_view text) const override;
  int Height(const TFont& font, std::string_view text) const override;
  int Ascent(const TFont& font) const override;

 private:
  struct Measure;
  std::unique_ptr<Measure> measure_;
};

}  // namespace quivendel
