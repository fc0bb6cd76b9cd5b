/*
 * Opens the clipboard once, empties it and offers up to two formats. Each helper gives up quietly
 * on failure, so one picture can arrive without the other, and true says only that the clipboard
 * was opened.
 */
#include "window/win32/clipboard.h"

#include <cstring>

// Last: windows.h defines many macros.
#include "window/win32/windows_api.h"

namespace quivendel {
namespace {

void PutMetafile(const std::string& emf) {
  if (emf.empty()) return;
  HENHMETAFILE metafile =
      SetEnhMetaFileBits(static_cast<UINT>(emf.size()), reinterpret_cast<const BYTE*>(emf.data()));
  if (metafile == nullptr) return;
  // The clipboard owns the data once it took it.
  if (SetClipboardData(CF_ENHMETAFILE, metafile) == nullptr) DeleteEnhMetaFile(metafile);
}

void PutPng(const std::string& png) {
  if (png.empty()) return;
  const UINT format = RegisterClipboardFormatW(L"PNG");
  if (format == 0) return;
  // Clipboard memory has to be movable, and unlocked again before it is handed over.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, png.size());
  if (memory == nullptr) return;
  void* bytes = GlobalLock(memory);
  if (bytes == nullptr) {
    GlobalFree(memory);
    return;
  }
  std::memcpy(bytes, png.data(), png.size());
  GlobalUnlock(memory);
  if (SetClipboardData(format, memory) == nullptr) GlobalFree(memory);
}

}  // namespace

bool PutPicturesOnClipboard(HWND owner, const std::string& emf, const std::string& png) {
  if (!OpenClipboard(owner)) return false;
  // This also makes the owner window the clipboard's owner, and it comes first because it would
  // drop pictures already set.
  EmptyClipboard();
  PutMetafile(emf);
  PutPng(png);
  CloseClipboard();
  return true;
}

}  // namespace quivendel
