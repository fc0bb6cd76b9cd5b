#include "hand_lines.h"

#include <QLineF>
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <sstream>

#include "pixels.h"

namespace quivendel {
namespace {

// Within this distance of a dial's centre the picture holds nothing but the
// hands and the hub: the readings stand 76 pixels above it and 90 below,
// the numbers at 0.72 R (R is over 200 in the pictures read here).
constexpr double kClearReach = 64;
// The hub's radius is 7: the hands are read from just beyond it, their
// mirror images from where the hands have drawn apart.
constexpr double kHandFrom = 10;
constexpr double kMirrorFrom = 15;
// The last pixel read along a hand lies this far before its tip: the end
// pixel is not drawn and the flat end cuts the pixels before it slantwise.
constexpr double kTipMargin = 2.5;
// A pixel within this distance of a hand's centre line may carry its
// antialiased edge: half the widest pen, a pixel's diagonal and a margin.
constexpr double kClearance = 4;
// Pens this wide cover the pixel nearest their centre line wholly.
constexpr int kWideHand = 3;
// A one-pixel hand covers at least half of the nearest pixel: its blue
// stands this far above its red and green.
constexpr int kThinBlueness = 96;
constexpr int kFaultsShown = 3;

const char* const kHandNames[] = {"hour hand", "minute hand", "second hand"};

QPointF PointOf(TPoint p) {
  return QPointF(p.X, p.Y);
}

QPoint Nearest(QPointF p) {
  return QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}

double Length(QPointF d) {
  return std::hypot(d.x(), d.y());
}

// Points on the ray from the centre towards the tip, one a pixel, at the
// distances from..to.
std::vector<QPointF> Along(QPointF centre, QPointF tip, double from, double to) {
  std::vector<QPointF> points;
  const QPointF d = tip - centre;
  const double length = Length(d);
  if (length == 0) return points;
  for (double s = from; s <= to; s += 1) points.push_back(centre + d * (s / length));
  return points;
}

int Blueness(TColor c) {
  return int{c.B} - std::max(int{c.R}, int{c.G});
}

struct Mirror {
  const char* Name;
  QPointF (*Of)(QPointF point, QPointF centre);
};

const Mirror kMirrors[] = {
    {"mirrored about the horizontal",
     [](QPointF p, QPointF c) { return QPointF(p.x(), 2 * c.y() - p.y()); }},
    {"mirrored about the vertical",
     [](QPointF p, QPointF c) { return QPointF(2 * c.x() - p.x(), p.y()); }},
};

// The points where a mirror image of the hand is read.
std::vector<QPointF> MirrorPoints(const DialHands& dial, const Hand& hand, const Mirror& mirror) {
  const QPointF centre = PointOf(dial.Centre);
  const QPointF tip = PointOf(hand.Tip);
  const double to = std::min(Length(tip - centre), kClearReach);
  std::vector<QPointF> points = Along(centre, tip, kMirrorFrom, to);
  for (QPointF& p : points) p = mirror.Of(p, centre);
  return points;
}

class Faults {
 public:
  void Add(const DialHands& dial, const Hand& hand, const std::string& what, QPoint at) {
    if (count_++ >= kFaultsShown) return;
    out_ << hand.Name << " from (" << dial.Centre.X << "," << dial.Centre.Y << ") to ("
         << hand.Tip.X << "," << hand.Tip.Y << "): " << what << " at (" << at.x() << "," << at.y()
         << ")\n";
  }
  std::string Text() const {
    if (count_ == 0) return {};
    return std::to_string(count_) + " faults, the first:\n" + out_.str();
  }

 private:
  int count_ = 0;
  std::ostringstream out_;
};

void ReadWideHand(const QImage& image, const DialHands& dial, const Hand& hand, Faults& faults) {
  const QPointF centre = PointOf(dial.Centre);
  const QPointF tip = PointOf(hand.Tip);
  for (const QPointF p : Along(centre, tip, kHandFrom, Length(tip - centre) - kTipMargin)) {
    const QPoint q = Nearest(p);
    if (PixelAt(image, q.x(), q.y()) != clBlue) faults.Add(dial, hand, "not blue", q);
  }
}

// The best of the nearest pixel and its neighbours across the hand.
int ThinBluenessNear(const QImage& image, QPointF p, QPointF d) {
  const QPoint q = Nearest(p);
  const QPoint across = std::abs(d.x()) >= std::abs(d.y()) ? QPoint(0, 1) : QPoint(1, 0);
  int best = Blueness(MeanAt(image, q.x(), q.y()));
  for (const QPoint n : {q - across, q + across}) {
    best = std::max(best, Blueness(MeanAt(image, n.x(), n.y())));
  }
  return best;
}

void ReadThinHand(const QImage& image, const DialHands& dial, const Hand& hand, Faults& faults) {
  const QPointF centre = PointOf(dial.Centre);
  const QPointF tip = PointOf(hand.Tip);
  const double to = std::min(Length(tip - centre) - kTipMargin, kClearReach);
  for (const QPointF p : Along(centre, tip, kHandFrom, to)) {
    if (ThinBluenessNear(image, p, tip - centre) < kThinBlueness) {
      faults.Add(dial, hand, "not blue", Nearest(p));
    }
  }
}

void ReadMirrors(const QImage& image, const DialHands& dial, const Hand& hand, Faults& faults) {
  for (const Mirror& mirror : kMirrors) {
    for (const QPointF p : MirrorPoints(dial, hand, mirror)) {
      const QPoint q = Nearest(p);
      if (PixelAt(image, q.x(), q.y()) != clWhite) {
        faults.Add(dial, hand, std::string("not white where ") + mirror.Name + " it would be", q);
      }
    }
  }
}

}  // namespace

double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a;
  const double squared = QPointF::dotProduct(ab, ab);
  const double t =
      squared == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / squared, 0.0, 1.0);
  return Length(p - (a + ab * t));
}

std::vector<DialHands> RecordedHands(TestPicture picture) {
  RecordingCanvas recording;
  picture.Paint(recording);
  return HandsFromRecording(recording);
}

std::vector<DialHands> HandsFromRecording(const RecordingCanvas& recording) {
  std::vector<DialHands> dials;
  for (const CanvasOp& op : recording.OfKind(OpKind::Line)) {
    if (op.Pen.Color != clBlue) continue;
    if (dials.empty() || dials.back().Hands.size() == std::size(kHandNames)) {
      dials.push_back({op.P1, {}});
    }
    DialHands& dial = dials.back();
    dial.Hands.push_back({kHandNames[dial.Hands.size()], op.P2, op.Pen.Width});
  }
  return dials;
}

std::string HandFaults(const QImage& image, const std::vector<DialHands>& dials) {
  Faults faults;
  for (const DialHands& dial : dials) {
    for (const Hand& hand : dial.Hands) {
      if (hand.Width >= kWideHand) {
        ReadWideHand(image, dial, hand, faults);
      } else {
        ReadThinHand(image, dial, hand, faults);
      }
      ReadMirrors(image, dial, hand, faults);
    }
  }
  return faults.Text();
}

std::string MirrorsTooClose(const std::vector<DialHands>& dials) {
  std::ostringstream out;
  for (const DialHands& dial : dials) {
    const QPointF centre = PointOf(dial.Centre);
    for (const Hand& mirrored : dial.Hands) {
      for (const Mirror& mirror : kMirrors) {
        for (const Hand& hand : dial.Hands) {
          const QPointF tip = PointOf(hand.Tip);
          const auto points = MirrorPoints(dial, mirrored, mirror);
          const bool close = std::any_of(points.begin(), points.end(), [&](QPointF p) {
            return DistanceToSegment(p, centre, tip) < kClearance;
          });
          if (close) {
            out << mirrored.Name << " " << mirror.Name << " comes within " << kClearance
                << " pixels of the " << hand.Name << " of the dial at (" << dial.Centre.X << ","
                << dial.Centre.Y << ")\n";
          }
        }
      }
    }
  }
  return out.str();
}

int ScreenOctant(const DialHands& dial, const Hand& hand) {
  const double up = dial.Centre.Y - hand.Tip.Y;
  const double right = hand.Tip.X - dial.Centre.X;
  double angle = std::atan2(up, right);
  if (angle < 0) angle += 2 * std::numbers::pi;
  return static_cast<int>(angle / (std::numbers::pi / 4)) % 8;
}

}  // namespace quivendel
