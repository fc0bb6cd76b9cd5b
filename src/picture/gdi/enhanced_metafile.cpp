#include "picture/gdi/enhanced_metafile.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numeric>

#include "picture/gdi/gdi_canvas.h"
// Last: the platform's GDI headers define many macros.
#include "picture/gdi/gdi_api.h"

namespace quivendel {
namespace {

constexpr std::int64_t kHundredthsPerMm = 100;
constexpr std::int64_t kLargestExtent = std::numeric_limits<LONG>::max();
// Beyond any screen: keeps the extents' products within 64 bits.
constexpr std::int64_t kLargestReferenceSide = 1'000'000;  // pixels or millimetres

// The metafile's frame, in hundredths of a millimetre.
struct Frame {
  std::int64_t Width;
  std::int64_t Height;
};

// The reference device's resolution: pixels and millimetres of each side.
struct Reference {
  std::int64_t Pixels;
  std::int64_t Millimetres;
};

// A ratio of two extents, reduced to fit GDI's 32-bit extents.
struct Ratio {
  std::int64_t Window;
  std::int64_t Viewport;
};

Ratio FitExtents(std::int64_t window, std::int64_t viewport) {
  const std::int64_t common = std::gcd(window, viewport);
  Ratio ratio{window / common, viewport / common};
  while (ratio.Window > kLargestExtent || ratio.Viewport > kLargestExtent) {
    ratio.Window = std::max<std::int64_t>(1, ratio.Window / 2);
    ratio.Viewport = std::max<std::int64_t>(1, ratio.Viewport / 2);
  }
  return ratio;
}

// `pixels` logical units span the frame's `hundredths` of a millimetre: on
// the reference device that is hundredths × device pixels / (device mm × 100).
Ratio ExtentsOnto(int pixels, std::int64_t hundredths, Reference device) {
  return FitExtents(pixels * device.Millimetres * kHundredthsPerMm, hundredths * device.Pixels);
}

// Maps the picture's pixels onto the frame: the records keep the picture's
// coordinates, and a reader shows them at the frame's size.
bool MapOntoFrame(HDC dc, int width, int height, Frame frame) {
  const Reference horizontal{GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, HORZSIZE)};
  const Reference vertical{GetDeviceCaps(dc, VERTRES), GetDeviceCaps(dc, VERTSIZE)};
  const auto usable = [](std::int64_t side) { return side > 0 && side <= kLargestReferenceSide; };
  if (!usable(horizontal.Pixels) || !usable(horizontal.Millimetres) || !usable(vertical.Pixels) ||
      !usable(vertical.Millimetres)) {
    return false;
  }
  const Ratio x = ExtentsOnto(width, frame.Width, horizontal);
  const Ratio y = ExtentsOnto(height, frame.Height, vertical);
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, static_cast<int>(x.Window), static_cast<int>(y.Window), nullptr);
  SetViewportExtEx(dc, static_cast<int>(x.Viewport), static_cast<int>(y.Viewport), nullptr);
  return true;
}

bool Fits(int width, int height, Frame frame) {
  const auto fits = [](std::int64_t side) { return side > 0 && side <= kLargestExtent; };
  return width > 0 && height > 0 && fits(frame.Width) && fits(frame.Height);
}

// "Kopieren"'s background, one pixel larger than the picture on the left
// and top and two on the right and bottom, then the picture.
void Record(HDC dc, int width, int height, const TextMetrics* metrics,
            const std::function<void(TCanvas&)>& paint) {
  GdiCanvas canvas(gdi::FromHdc(dc), metrics);
  canvas.SetBrushColor(clWhite);
  canvas.Rectangle(-1, -1, width + 2, height + 2);
  canvas.SetBrushStyle(TBrushStyle::bsClear);
  paint(canvas);
}

#if defined(_WIN32)

// In memory, with the screen as the reference device.
std::string RecordOnPlatform(int width, int height, const RECT& frame, const TextMetrics* metrics,
                             const std::function<void(TCanvas&)>& paint) {
  const HDC dc = CreateEnhMetaFileW(nullptr, nullptr, &frame, nullptr);
  if (dc == nullptr) return {};
  if (MapOntoFrame(dc, width, height, {frame.right, frame.bottom})) {
    Record(dc, width, height, metrics, paint);
  }
  const HENHMETAFILE metafile = CloseEnhMetaFile(dc);
  if (metafile == nullptr) return {};
  std::string bytes(GetEnhMetaFileBits(metafile, 0, nullptr), '\0');
  const UINT copied = GetEnhMetaFileBits(metafile, static_cast<UINT>(bytes.size()),
                                         reinterpret_cast<BYTE*>(bytes.data()));
  DeleteEnhMetaFile(metafile);
  if (copied != bytes.size()) return {};
  return bytes;
}

#else

// libEMF writes the metafile to a stream, here one in memory; its reference
// device is a screen of its own.
std::string RecordOnPlatform(int width, int height, const RECT& frame, const TextMetrics* metrics,
                             const std::function<void(TCanvas&)>& paint) {
  char* buffer = nullptr;
  std::size_t length = 0;
  std::FILE* stream = open_memstream(&buffer, &length);
  if (stream == nullptr) return {};
  const HDC dc = CreateEnhMetaFileWithFILEW(0, stream, &frame, nullptr);
  bool recorded = false;
  if (dc != 0) {
    recorded = MapOntoFrame(dc, width, height, {frame.right, frame.bottom});
    if (recorded) Record(dc, width, height, metrics, paint);
    const HENHMETAFILE metafile = CloseEnhMetaFileWithFILE(dc);
    recorded = recorded && metafile != 0;
    if (metafile != 0) DeleteEnhMetaFile(metafile);
  }
  const bool closed = std::fclose(stream) == 0;
  std::string bytes;
  if (recorded && closed) bytes.assign(buffer, length);
  std::free(buffer);
  return bytes;
}

#endif

}  // namespace

std::string RecordEnhancedMetafile(int width, int height, PhysicalSize size,
                                   const TextMetrics* metrics,
                                   const std::function<void(TCanvas&)>& paint) {
  const Frame frame{HundredthsOfMm(size.Width), HundredthsOfMm(size.Height)};
  if (!Fits(width, height, frame)) return {};
  const RECT bounds{0, 0, static_cast<LONG>(frame.Width), static_cast<LONG>(frame.Height)};
  return RecordOnPlatform(width, height, bounds, metrics, paint);
}

}  // namespace quivendel
