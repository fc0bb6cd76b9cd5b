#include "readout_hands.h"

#include <QColor>
#include <QPointF>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <sstream>

#include "hand_lines.h"

namespace quivendel {
namespace {

// The design picture's dials: centres and radius (the window's design
// sizes: two dials at x = 235 and 705, y = 247, radius 215; one at x =
// 236, radius 216).
struct DialSpot {
  QPointF Centre;
  double Radius;
};

std::vector<DialSpot> DesignDials(std::size_t count) {
  if (count == 1) return {{{236, 247}, 216}};
  return {{{235, 247}, 215}, {{705, 247}, 215}};
}

struct HandShape {
  const char* Name;
  double Length;  // of the radius
  double Pen;     // logical pixels
};
constexpr HandShape kHands[] = {
    {"hour hand", 0.6, 3}, {"minute hand", 1.0, 3}, {"second hand", 1.0, 1}};

// Read from beyond the hub (radius 7). Within kClear of the centre the
// picture holds nothing but the hands and the hub: the readings stand 76
// pixels above it and 90 below, the numbers at 0.72 of the radius. A hand
// that covers two device pixels across is blue over them too, and is read
// on to short of the marks, which start at 0.95 of the radius.
constexpr double kFrom = 10;
constexpr double kClear = 64;
constexpr double kMirrorFrom = 15;
constexpr double kShortOfMarks = 0.9;
constexpr double kCoveringPen = 2;  // device pixels

std::vector<int> NumbersOf(std::string_view text) {
  std::vector<int> numbers;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t colon = std::min(text.find(':', start), text.size());
    int number = 0;
    std::from_chars(text.data() + start, text.data() + colon, number);
    numbers.push_back(number);
    start = colon + 1;
  }
  return numbers;
}

int Blueness(QRgb c) {
  return qBlue(c) - std::max(qRed(c), qGreen(c));
}

// The bluest of the device pixels within a pixel of the point.
int BluenessNear(const QImage& image, QPointF device) {
  const int x = static_cast<int>(std::floor(device.x()));
  const int y = static_cast<int>(std::floor(device.y()));
  int best = -255;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (image.valid(x + dx, y + dy)) best = std::max(best, Blueness(image.pixel(x + dx, y + dy)));
    }
  }
  return best;
}

// A hand of so many device pixels across shows this much blue at least:
// a solid blue where it covers a pixel, its share of one where it is
// thinner.
int BluenessOf(double devicePen) {
  return static_cast<int>(std::min(1.0, devicePen) * 0.6 * 255);
}

class Reader {
 public:
  Reader(const QImage& image, double ratio, bool counterClockwise)
      : image_(image), ratio_(ratio), up_(counterClockwise ? 1 : -1) {}

  // The point at the distance along the turn from the centre, on the
  // screen (y downward), in logical pixels; a line through logical pixel
  // (x, y) goes through its middle.
  QPointF At(const DialSpot& dial, double turn, double distance) const {
    const double angle = 2 * std::numbers::pi * turn;
    return dial.Centre + QPointF(0.5, 0.5) +
           QPointF(std::cos(angle), -up_ * std::sin(angle)) * distance;
  }

  void Read(const DialSpot& dial, const ReadoutTurns& turns) {
    for (std::size_t i = 0; i < std::size(kHands); ++i) {
      const HandShape& hand = kHands[i];
      const double length = hand.Length * dial.Radius * kShortOfMarks;
      const double to = hand.Pen * ratio_ >= kCoveringPen ? length : std::min(length, kClear);
      const double step = 1 / ratio_;
      const int wanted = BluenessOf(hand.Pen * ratio_);
      for (double s = kFrom; s <= to; s += step) {
        const QPointF p = At(dial, turns.Turns[i], s);
        if (BluenessNear(image_, p * ratio_) < wanted) Fault(dial, hand, "not blue", p);
      }
      ReadMirrors(dial, turns, i);
    }
  }

  std::string Text() const {
    if (count_ == 0) return {};
    return std::to_string(count_) + " faults, the first:\n" + out_.str();
  }

 private:
  // Where no hand comes near, the mirrored hand's points are white.
  void ReadMirrors(const DialSpot& dial, const ReadoutTurns& turns, std::size_t i) {
    const HandShape& hand = kHands[i];
    const double to = std::min(hand.Length * dial.Radius, kClear);
    for (const double mirrored : {-turns.Turns[i], 0.5 - turns.Turns[i]}) {
      for (double s = kMirrorFrom; s <= to; s += 1 / ratio_) {
        const QPointF p = At(dial, mirrored, s);
        if (NearAHand(dial, turns, p)) continue;
        const QPointF device = p * ratio_;
        const int x = static_cast<int>(std::floor(device.x()));
        const int y = static_cast<int>(std::floor(device.y()));
        if (image_.valid(x, y) && Blueness(image_.pixel(x, y)) > 0) {
          Fault(dial, hand, "blue where its mirror image would be", p);
        }
      }
    }
  }

  // Within half a pen and two device pixels of any hand of the dial.
  bool NearAHand(const DialSpot& dial, const ReadoutTurns& turns, QPointF p) const {
    for (std::size_t j = 0; j < std::size(kHands); ++j) {
      const QPointF tip = At(dial, turns.Turns[j], kHands[j].Length * dial.Radius);
      if (DistanceToSegment(p, dial.Centre, tip) * ratio_ < kHands[j].Pen * ratio_ / 2 + 2) {
        return true;
      }
    }
    return false;
  }

  void Fault(const DialSpot& dial, const HandShape& hand, const char* what, QPointF at) {
    if (count_++ >= 3) return;
    out_ << hand.Name << " of the dial at (" << dial.Centre.x() << "," << dial.Centre.y()
         << "): " << what << " at (" << at.x() << "," << at.y() << ") at ratio " << ratio_ << "\n";
  }

  const QImage& image_;
  double ratio_;
  int up_;
  int count_ = 0;
  std::ostringstream out_;
};

}  // namespace

ReadoutTurns TurnsOfReadout(std::string_view division, std::string_view civil, int g, int h) {
  const std::vector<int> reading = NumbersOf(division);
  const std::vector<int> time = NumbersOf(civil);
  ReadoutTurns turns;
  if (reading.size() != 3 || time.size() != 3) return turns;
  const double hour = reading[0];
  const double minute = reading[1];
  const double second = reading[2];
  turns.Turns[0] = (hour + minute / g) / h;
  turns.Turns[1] = (minute + second / g) / g;
  // Division minutes elapsed since midnight; the second hand shows their
  // fraction.
  const double seconds = time[0] * 3600.0 + time[1] * 60.0 + time[2];
  const double minutes = seconds * h * g / 86400.0;
  turns.Turns[2] = minutes - std::floor(minutes);
  return turns;
}

std::vector<ReadoutTurns> TurnsOfReadoutText(std::string_view text, int g, int h) {
  std::vector<ReadoutTurns> dials;
  std::istringstream lines{std::string(text)};
  std::string label;
  std::string division;
  std::string civil;
  while (lines >> label >> division >> civil)
    dials.push_back(TurnsOfReadout(division, civil, g, h));
  return dials;
}

std::string ReadoutHandFaults(const QImage& image, double ratio,
                              const std::vector<ReadoutTurns>& dials, bool counterClockwise) {
  Reader reader(image, ratio, counterClockwise);
  const std::vector<DialSpot> places = DesignDials(dials.size());
  for (std::size_t i = 0; i < dials.size() && i < places.size(); ++i) {
    reader.Read(places[i], dials[i]);
  }
  return reader.Text();
}

}  // namespace quivendel
