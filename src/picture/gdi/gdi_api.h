// The platform's GDI for the .cpp files of the GDI canvas and their tests:
// Windows' own, or libEMF's, which records the same calls as an enhanced
// metafile on other systems. Never include it from a shared header.
#pragma once

#include <cstdint>
#include <utility>

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <libEMF/emf.h>
// libEMF's copy of Wine's headers defines these as macros.
#undef min
#undef max
#endif

// windows.h names TextOutW as TextOut, which would rename the canvas's own
// TextOut wherever this header is seen.
#undef TextOut

#include "picture/gdi/gdi_canvas.h"

namespace quivendel::gdi {

// A device context and its number in the canvas's header (a pointer on
// Windows, an integer in libEMF).
inline HDC ToHdc(GdiDc dc) {
#if defined(_WIN32)
  return reinterpret_cast<HDC>(static_cast<std::uintptr_t>(dc));
#else
  return static_cast<HDC>(dc);
#endif
}

inline GdiDc FromHdc(HDC dc) {
#if defined(_WIN32)
  return static_cast<GdiDc>(reinterpret_cast<std::uintptr_t>(dc));
#else
  return static_cast<GdiDc>(dc);
#endif
}

// A box for Rectangle and Ellipse as Windows' own metafiles record it:
// corners ordered, right and bottom inclusive (GDI's compatible graphics
// mode), and an empty box not at all. libEMF records the box as given, so
// on other systems the canvas hands it the box Windows would record.
struct Box {
  int Left;
  int Top;
  int Right;
  int Bottom;
};

inline bool BoxForGdi(int x1, int y1, int x2, int y2, Box* box) {
#if defined(_WIN32)
  *box = {x1, y1, x2, y2};
  return true;
#else
  if (x1 == x2 || y1 == y2) return false;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  *box = {x1, y1, x2 - 1, y2 - 1};
  return true;
#endif
}

// The extent of a text in the font selected into dc; false where the GDI
// cannot measure (libEMF has no fonts of its own).
inline bool MeasureText(HDC dc, const WCHAR* text, int length, SIZE* size) {
#if defined(_WIN32)
  return GetTextExtentPoint32W(dc, text, length, size) != 0;
#else
  (void)dc, (void)text, (void)length, (void)size;
  return false;
#endif
}

// The height of the cell of the font selected into dc and the distance from
// its top to the baseline; 0 where the GDI cannot measure.
struct FontCell {
  int Height = 0;
  int Ascent = 0;
};

inline FontCell FontCellOf(HDC dc) {
#if defined(_WIN32)
  TEXTMETRICW metrics{};
  if (!GetTextMetricsW(dc, &metrics)) return {};
  return {static_cast<int>(metrics.tmHeight), static_cast<int>(metrics.tmAscent)};
#else
  (void)dc;
  return {};
#endif
}

}  // namespace quivendel::gdi
