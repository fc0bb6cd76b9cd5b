// The hands of a clock picture, taken from a recording of it, and read back
// from a bitmap of the same picture: blue along every hand, and none where a
// hand mirrored about the horizontal or the vertical through its centre
// would lie.
#pragma once

#include <QImage>
#include <QPointF>
#include <string>
#include <vector>

#include "picture/canvas.h"
#include "recording_canvas.h"
#include "test_picture.h"

namespace quivendel {

struct Hand {
  const char* Name;  // "Stundenzeiger", ...
  TPoint Tip;        // the line's end, from the dial's centre
  int Width;         // pen width
};

struct DialHands {
  TPoint Centre;
  std::vector<Hand> Hands;  // hour, minute, second
};

// The hands of every dial a recorded picture draws: its blue lines, three
// per dial, each from the dial's centre.
std::vector<DialHands> HandsFromRecording(const RecordingCanvas& recording);

// The same of the picture, recorded.
std::vector<DialHands> RecordedHands(TestPicture picture);

// Empty when the image (logical size as the settings', any device pixel
// ratio) is blue along every hand and shows no hand where its mirror images
// would lie; otherwise what is wrong, one line each.
std::string HandFaults(const QImage& image, const std::vector<DialHands>& dials);

// Empty when every mirror image of every hand keeps clear of all the dial's
// hands, so that the check above can tell them apart; otherwise which not.
std::string MirrorsTooClose(const std::vector<DialHands>& dials);

// How far the point lies from the segment from a to b.
double DistanceToSegment(QPointF p, QPointF a, QPointF b);

// The octant, 0..7, a hand points into on the screen: 0 from three o'clock
// up to half past one, counting counter-clockwise.
int ScreenOctant(const DialHands& dial, const Hand& hand);

}  // namespace quivendel
