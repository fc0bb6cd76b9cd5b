#include "time/second_dial.h"
