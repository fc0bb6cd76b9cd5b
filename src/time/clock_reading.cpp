#include "time/clock_reading.h"
