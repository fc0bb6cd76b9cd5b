#include "time/local_clock.h"
