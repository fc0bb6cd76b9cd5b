// The clock's canvas over a GDI device context: Windows' bitmaps and
// metafiles, and on other systems libEMF's metafile recording. Pen, brush
// and font become GDI objects only when an operation needs them and they
// have changed since; lines, shapes and texts are GDI's own operations.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "picture/canvas.h"
#include "picture/text_metrics.h"

namespace quivendel {

// A device context by its number, so that this header needs no windows.h.
enum class GdiDc : std::uintptr_t {};

class GdiCanvas final : public TCanvas {
 public:
  // Draws on dc, which stays the caller's. The texts' cells come from
  // metrics, or, without metrics, from GDI's fonts on dc (Windows only: a
  // canvas without metrics elsewhere measures every text as empty).
  GdiCanvas(GdiDc dc, const TextMetrics* metrics);
  // Puts the pen, brush and font that dc had back and deletes the canvas's.
  ~GdiCanvas() override;
  GdiCanvas(const GdiCanvas&) = delete;
  GdiCanvas& operator=(const GdiCanvas&) = delete;

  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;
  int TextHeight(std::string_view text) override;
  // The distance from the top of the font's cells to their baseline.
  int TextAscent();
  // The window copies its own buffer; a GDI canvas draws no bitmaps.
  void Draw(int x, int y, const TBitmap& bitmap) override;

 protected:
  void DrawLineSegment(TPoint from, TPoint to) override;

 private:
  struct Device;
  std::unique_ptr<Device> device_;
  const TextMetrics* metrics_;
};

}  // namespace quivendel
