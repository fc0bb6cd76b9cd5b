#include "picture/clock_picture.h"
