// A form file that would need Windows.
#include "form/clock_form.h"

#include <windows.h>
