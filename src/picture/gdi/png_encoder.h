// A bitmap's pixels as a PNG file, through Windows Imaging Component: 8 bits
// of red, green and blue, stating the resolution of the picture's physical
// size. Windows only.
#pragma once

#include <string>

#include "picture/gdi/memory_bitmap.h"
#include "picture/physical_size.h"

namespace quivendel {

// The PNG file's bytes, its pixels a metre those of the bitmap over the
// size (DotsPerMetre); empty when WIC cannot encode (or the bitmap is not
// valid). Brings up COM for the call where the thread has not.
std::string EncodePng(const MemoryBitmap& bitmap, PhysicalSize size);

}  // namespace quivendel
