// The picture files on Windows, drawn with GDI and without Qt: the SVG
// document through the SVG canvas, the metafile through the GDI canvas,
// both with GDI's text widths, and the PNG from a GDI bitmap through WIC.
#include "picture/bitmap_size.h"
#include "picture/gdi/enhanced_metafile.h"
#include "picture/gdi/gdi_canvas.h"
#include "picture/gdi/gdi_text_metrics.h"
#include "picture/gdi/memory_bitmap.h"
#include "picture/gdi/png_encoder.h"
#include "picture/gdi/scaled_drawing.h"
#include "picture/svg/svg_document.h"
#include "render/picture_file.h"

namespace quivendel {
namespace {

using Paint = std::function<void(TCanvas&)>;

PictureFile Made(std::string bytes, OutputFormat format) {
  if (bytes.empty()) return {{}, NoPictureText(format)};
  return {std::move(bytes), {}};
}

PictureFile SvgFile(int width, int height, const Paint& paint) {
  const GdiTextMetrics metrics;
  return Made(RecordSvgDocument(width, height, AtPictureResolution(width, height), metrics, paint),
              OutputFormat::Svg);
}

PictureFile EmfFile(int width, int height, const Paint& paint) {
  const GdiTextMetrics metrics;
  return Made(
      RecordEnhancedMetafile(width, height, AtPictureResolution(width, height), &metrics, paint),
      OutputFormat::Emf);
}

// GDI draws without antialiasing; the bitmap measures its texts itself.
// At a device pixel ratio other than 1 GDI scales what the canvas draws.
PictureFile PngFile(int width, int height, double ratio, const Paint& paint) {
  const MemoryBitmap bitmap(DevicePixels(width, ratio), DevicePixels(height, ratio));
  if (!bitmap.Valid()) return {{}, NoBitmapText(width, height)};
  {
    const ScaledDrawing scaled(bitmap.Dc(), ratio);
    GdiCanvas canvas(bitmap.Dc(), nullptr);
    paint(canvas);
  }
  return Made(EncodePng(bitmap, AtPictureResolution(width, height)), OutputFormat::Png);
}

}  // namespace

PictureFile RenderPictureFile(OutputFormat format, CommandLineWindow& window) {
  const int width = window.Frame().Width;
  const int height = window.Frame().Height;
  const Paint paint = [&window](TCanvas& canvas) { window.Paint(canvas); };
  switch (format) {
    case OutputFormat::Svg:
      return SvgFile(width, height, paint);
    case OutputFormat::Emf:
      return EmfFile(width, height, paint);
    case OutputFormat::Png:
    case OutputFormat::Text:
      break;
  }
  return PngFile(width, height, window.DevicePixelRatio(), paint);
}

}  // namespace quivendel
