// Windows' headers for the window's .cpp files: the GDI's (windows.h, with
// the canvas's TextOut kept free of its macro), the common controls' and
// the multimedia timer's.
// Include it after the clock's own headers.
#pragma once

#include "picture/gdi/gdi_api.h"
// After windows.h.
#include <commctrl.h>
#include <timeapi.h>
