// Screens as platforms tell them, sensible and not, each with the pixels
// an inch its copied pictures are to be stated at: worked out by hand from
// the screen's width (its height where it tells no width), 96 where that
// gives fewer than 50 or more than 600.
#pragma once

#include <array>
#include <limits>

#include "form/copy_frame.h"

namespace quivendel {

struct ScreenCase {
  const char* Name;
  ScreenSize Screen;     // {{width px, mm}, {height px, mm}}
  double PixelsPerInch;  // across and down alike
};

inline const std::array<ScreenCase, 13> kScreenCases{{
    // 1920 px on 508 mm: 96 an inch; the height's whole 286 mm would say 95.92.
    {"WholeMillimetres", {{1920, 508}, {1080, 286}}, 96},
    // 3840 px on 597 mm: 163.377 an inch (its 336 mm high would say 163.29).
    {"FourK", {{3840, 597}, {2160, 336}}, 3840 * 25.4 / 597},
    // A laptop's 2560 px on 302 mm: 215.31 an inch.
    {"Laptop", {{2560, 302}, {1600, 189}}, 2560 * 25.4 / 302},
    // The height alone: 1080 px on 285.75 mm, 96 an inch.
    {"HeightOnly", {{1920, 0}, {1080, 285.75}}, 96},
    {"WidthPixelsUnknown", {{0, 508}, {1200, 254}}, 120},
    {"NoSize", {}, 96},
    // A monitor telling only its aspect ratio, 16 x 9 "millimetres": 3048 an inch.
    {"AspectRatioOnly", {{1920, 16}, {1080, 9}}, 96},
    // A projector's 4 m: 12.2 an inch.
    {"Projector", {{1920, 4000}, {1080, 2250}}, 96},
    // The edges of the believable range are believed, just past them not.
    {"Fifty", {{500, 254}, {400, 0}}, 50},
    {"SixHundred", {{6000, 254}, {4000, 0}}, 600},
    {"JustUnderFifty", {{499, 254}, {400, 203.2}}, 96},
    {"NegativeMillimetres", {{1920, -508}, {1080, -286}}, 96},
    {"InfiniteMillimetres",
     {{1920, std::numeric_limits<double>::infinity()},
      {1080, std::numeric_limits<double>::quiet_NaN()}},
     96},
}};

}  // namespace quivendel
