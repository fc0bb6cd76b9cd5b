// "Kopieren"'s pictures on the Windows clipboard, in one opening: the
// enhanced metafile as CF_ENHMETAFILE and the bitmap as PNG, the format
// name other programs paste PNG pictures from. Windows only.
#pragma once

#include <string>

// Last: windows.h defines many macros.
#include "window/win32/windows_api.h"

namespace quivendel {

// Replaces the clipboard's content with the pictures given (an empty one is
// left out); false when the clipboard cannot be opened, which leaves its
// content as it was.
bool PutPicturesOnClipboard(HWND owner, const std::string& emf, const std::string& png);

}  // namespace quivendel
