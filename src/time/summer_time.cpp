#include "time/summer_time.h"
