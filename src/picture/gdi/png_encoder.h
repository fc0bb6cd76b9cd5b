// A bitmap's pixels as a PNG file, through Windows Imaging Component: 8 bits
// of red, green and blue, stating the resolution the clock's PNG files
// state (see kPngDotsPerMetre). Windows only.
#pragma once

#include <string>

#include "picture/gdi/memory_bitmap.h"

namespace quivendel {

// 96 pixels an inch, the pictures' logical resolution, in the PNG's unit of
// pixels a metre (rounded, as Qt writes it in the PNG files on Linux).
inline constexpr int kPngDotsPerMetre = 3780;

// The PNG file's bytes; empty when WIC cannot encode (or the bitmap is not
// valid). Brings up COM for the call where the thread has not.
std::string EncodePng(const MemoryBitmap& bitmap);

}  // namespace quivendel
