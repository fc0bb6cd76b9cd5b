#include "time/day_division.h"
