#include "picture/dial.h"
