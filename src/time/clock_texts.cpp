#include "time/clock_texts.h"
