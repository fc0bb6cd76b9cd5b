// A bitmap's pixels as a packed device-independent bitmap with a version 5
// header, as the clipboard's CF_DIBV5 holds them for programs that paste
// bitmaps only: 24 bits a pixel in rows from the bottom, each padded to
// four bytes, in sRGB, stating the resolution of the picture's physical
// size. Windows makes CF_DIB and CF_BITMAP of it for older programs.
// Windows only.
#pragma once

#include <string>

#include "picture/gdi/memory_bitmap.h"
#include "picture/physical_size.h"

namespace quivendel {

// The header's bytes and then the pixels'; empty when the bitmap is not
// valid or the size not positive.
std::string PackedDibV5(const MemoryBitmap& bitmap, PhysicalSize size);

}  // namespace quivendel
