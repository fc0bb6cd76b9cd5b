// Where the recording canvas puts a picture's hubs and hands, and whether a
// bitmap drawn without antialiasing (GDI's) has them there: each hub's
// centre blue, and blue at the last pixel of every hand, or beside it for a
// hand three pixels wide. Hand ends say which way a hand points, so a
// mirrored hand fails here.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "recording_canvas.h"

namespace quivendel {

// The three blue lines drawn before each blue hub.
struct DialGeometry {
  TPoint Hub;
  std::vector<CanvasOp> Hands;
};

std::vector<DialGeometry> Dials(const std::vector<CanvasOp>& ops);

// The last pixel a line draws: one step back from its end along its longer
// axis (the end point is left out).
TPoint LastPixel(const CanvasOp& line);

// A bitmap's pixel; nothing outside the bitmap.
using PixelAt = std::function<std::optional<TColor>(int x, int y)>;

// One line for every hub or hand end of the recorded picture that the
// bitmap does not show in blue; none when all are there. Hubs and ends
// outside the bitmap (a tiny picture) are not looked at.
std::vector<std::string> MissingHubsAndHandEnds(const std::vector<CanvasOp>& ops,
                                                const PixelAt& pixel);

}  // namespace quivendel
