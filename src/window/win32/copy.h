// "Kopieren" on Windows: the picture of the order's instant as an enhanced
// metafile, texts measured as the window's bitmap measures them, and as a
// GDI bitmap, all stating the order's physical size, and its readings as
// text; on the clipboard in one opening, the metafile as CF_ENHMETAFILE,
// the bitmap as PNG, the format name other programs paste PNG pictures
// from, and as CF_DIBV5 for programs that paste bitmaps only (Windows makes
// CF_DIB and CF_BITMAP of it), and the text as CF_UNICODETEXT in lines
// ending in CR LF (Windows makes the 8-bit text formats from it). Windows
// only.
#pragma once

#include <string>

#include "form/clock_form.h"
#include "picture/text_metrics.h"
// Last: windows.h defines many macros.
#include "window/win32/windows_api.h"

namespace quivendel {

// The order in the flavours the clipboard takes; empty where one could not
// be made.
struct CopiedFlavours {
  std::string Emf;  // the metafile's bytes
  std::string Png;
  std::string Dib;    // packed, with a version 5 header
  std::wstring Text;  // lines ending in CR LF
};

CopiedFlavours RecordCopy(const CopyOrder& order, const TextMetrics& metrics);

// Replaces the clipboard's content with the order's flavours (one that
// cannot be made is left out), as PutPicturesOnClipboard does.
bool CopyPictures(HWND owner, const CopyOrder& order, const TextMetrics& metrics);

// Replaces the clipboard's content with the pictures and the text given
// (an empty one is left out); false when the clipboard cannot be opened, which leaves its
// content as it was. Another program that has it open only for a moment,
// as clipboard managers do, is waited for briefly (kOpenPatienceMs), never
// long enough to stop the clock noticeably.
inline constexpr unsigned kOpenPatienceMs = 250;
bool PutPicturesOnClipboard(HWND owner, const std::string& emf, const std::string& png,
                            const std::wstring& text = {}, const std::string& dib = {});

}  // namespace quivendel
