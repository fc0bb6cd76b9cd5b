// Where the hands of a picture of the design size must point by what its
// readouts say, and a bitmap of it at any device pixel ratio read back
// along them. The readouts' digits, not the picture's code, give each
// hand's turn: the value v of a ring of N divisions stands at the angle
// 2π·v/N from three o'clock, counter-clockwise with "mathematische
// Richtung" and clockwise without; the hour hand turns once a day, the
// minute hand once a division hour, the second hand once a division
// minute, smoothly, which the civil readout's whole seconds give.
#pragma once

#include <QImage>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quivendel {

// The turns of a dial's three hands from three o'clock, each 0 to 1.
struct ReadoutTurns {
  std::array<double, 3> Turns{};  // hour, minute, second
};

// The turns for a dial whose readouts are the division reading
// ("50:00:00", its parts of any length) and the civil time of a whole
// second ("12:00:00"), with g minutes an hour and h hours a day.
ReadoutTurns TurnsOfReadout(std::string_view division, std::string_view civil, int g, int h);

// The dials' turns from quivendel-render's text readout, a line a dial
// ("MMEZ 50:00:00 12:00:00").
std::vector<ReadoutTurns> TurnsOfReadoutText(std::string_view text, int g, int h);

// Empty when the image of the design picture (both dials, 940 x 495, or
// one, 472 x 495) drawn at the device pixel ratio shows each hand blue
// where its turn puts it and no hand where its mirror images about the
// horizontal and the vertical through the dial's centre would lie;
// otherwise what is wrong, a line each.
std::string ReadoutHandFaults(const QImage& image, double ratio,
                              const std::vector<ReadoutTurns>& dials, bool counterClockwise);

}  // namespace quivendel
