#include "time/read_clamped.h"
