// A form file that would need Qt.
#pragma once

#include <string>

#include "picture/canvas.h"
#include <QString>
