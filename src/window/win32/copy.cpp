/*
 * Paints a copy order twice, into an enhanced metafile and into a bitmap, and offers both with its
 * text on the clipboard. RecordCopy only builds byte strings and leaves the clipboard alone;
 * PutPicturesOnClipboard then opens it, empties it, sets each format and closes it. A flavour that
 * fails stays empty, and the Put helpers skip empty input, so one failure does not hold back the
 * others.
 */
#include "window/win32/copy.h"

#include <cstring>
#include <string>

#include "picture/bitmap_size.h"
#include "picture/gdi/enhanced_metafile.h"
#include "picture/gdi/gdi_canvas.h"
#include "picture/gdi/memory_bitmap.h"
#include "picture/gdi/packed_dib.h"
#include "picture/gdi/png_encoder.h"
#include "picture/gdi/scaled_drawing.h"
#include "picture/gdi/wide_text.h"
// Last: windows.h defines many macros.
#include "window/win32/windows_api.h"

namespace quivendel {
namespace {

// The order's bitmap, at its device pixel ratio, as PNG and as a packed
// DIB.
void RecordBitmap(const CopyOrder& order, CopiedFlavours& flavours) {
  const double ratio = order.DevicePixelRatio;
  const MemoryBitmap bitmap(DevicePixels(order.Frame.Width, ratio),
                            DevicePixels(order.Frame.Height, ratio));
  if (!bitmap.Valid()) return;
  {
    // The inner block ends the scaling and the canvas before the bitmap's pixels are encoded
    // below.
    const ScaledDrawing scaled(bitmap.Dc(), ratio);
    GdiCanvas canvas(bitmap.Dc(), nullptr);
    order.Paint(canvas);
  }
  flavours.Png = EncodePng(bitmap, order.Size);
  flavours.Dib = PackedDibV5(bitmap, order.Size);
}

void PutMetafile(const std::string& emf) {
  if (emf.empty()) return;
  HENHMETAFILE metafile =
      SetEnhMetaFileBits(static_cast<UINT>(emf.size()), reinterpret_cast<const BYTE*>(emf.data()));
  if (metafile == nullptr) return;
  // The clipboard owns the data once it took it.
  if (SetClipboardData(CF_ENHMETAFILE, metafile) == nullptr) DeleteEnhMetaFile(metafile);
}

// Bytes in global memory, which the clipboard owns once it took them.
void PutBytes(UINT format, const std::string& bytes) {
  // RegisterClipboardFormatW gives 0 when it fails, so an unregistered PNG format is skipped here.
  if (format == 0 || bytes.empty()) return;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (memory == nullptr) return;
  void* locked = GlobalLock(memory);
  if (locked == nullptr) {
    GlobalFree(memory);
    return;
  }
  std::memcpy(locked, bytes.data(), bytes.size());
  // The memory must be unlocked before the clipboard takes it; after a successful SetClipboardData
  // it is no longer ours to free.
  GlobalUnlock(memory);
  if (SetClipboardData(format, memory) == nullptr) GlobalFree(memory);
}

// Windows' text lines end in CR LF.
std::wstring WindowsLines(const std::string& text) {
  std::wstring lines;
  for (const wchar_t c : ShownWideOf(text)) {
    if (c == L'\n') lines += L'\r';
    lines += c;
  }
  return lines;
}

void PutText(const std::wstring& lines) {
  if (lines.empty()) return;
  // One unit more for the closing zero that CF_UNICODETEXT needs: "ab" takes (2 + 1) * 2 = 6
  // bytes.
  const std::size_t bytes = (lines.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) return;
  void* units = GlobalLock(memory);
  if (units == nullptr) {
    GlobalFree(memory);
    return;
  }
  std::memcpy(units, lines.c_str(), bytes);
  GlobalUnlock(memory);
  if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
}

// Tries again every few milliseconds while another program has it open.
bool OpenBriefly(HWND owner) {
  // The first try comes before any look at the time. With 250 ms of patience and 10 ms pauses,
  // about 25 retries follow at most, and the calling thread is blocked meanwhile.
  constexpr DWORD kRetryMs = 10;
  const ULONGLONG until = GetTickCount64() + kOpenPatienceMs;
  while (!OpenClipboard(owner)) {
    if (GetTickCount64() >= until) return false;
    Sleep(kRetryMs);
  }
  return true;
}

}  // namespace

CopiedFlavours RecordCopy(const CopyOrder& order, const TextMetrics& metrics) {
  CopiedFlavours flavours;
  flavours.Emf = RecordEnhancedMetafile(order.Frame.Width, order.Frame.Height, order.Size, &metrics,
                                        [&order](TCanvas& canvas) { order.Paint(canvas); });
  RecordBitmap(order, flavours);
  flavours.Text = WindowsLines(order.Text);
  return flavours;
}

bool PutPicturesOnClipboard(HWND owner, const std::string& emf, const std::string& png,
                            const std::wstring& text, const std::string& dib) {
  if (!OpenBriefly(owner)) return false;
  // Also makes the owner window the clipboard's owner, which SetClipboardData relies on.
  EmptyClipboard();
  PutMetafile(emf);
  PutBytes(RegisterClipboardFormatW(L"PNG"), png);
  PutBytes(CF_DIBV5, dib);
  PutText(text);
  CloseClipboard();
  return true;
}

bool CopyPictures(HWND owner, const CopyOrder& order, const TextMetrics& metrics) {
  // Recorded before the clipboard is opened, so that other programs are not locked out while the
  // picture is painted and encoded.
  const CopiedFlavours flavours = RecordCopy(order, metrics);
  return PutPicturesOnClipboard(owner, flavours.Emf, flavours.Png, flavours.Text, flavours.Dib);
}

}  // namespace quivendel
