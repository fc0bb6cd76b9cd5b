// The running picture as layers. While the clock runs only its hands, its
// texts and the first label change; what changes between two moments is
// computed from what the two pictures show, not found by comparing them:
//
//   under  the background and the faces                      drawn once
//   kept   under + both dials' texts, marks and numbers       the texts' cells drawn again
//   over   the hands, the hubs and the labels                 drawn where anything changed
//
// A picture drawn as the kept layer and the over layer on top is the whole
// picture wherever the first dial's texts, marks, hands and hub stay clear
// of the second dial's face, texts and marks (and the hubs of what is drawn
// after them), since then the two ways draw every pixel's parts in the same
// order; at sizes where they meet (a tiny window) the picture is not layered
// and every change is drawn whole, clipped.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "picture/banded_boxes.h"
#include "picture/canvas.h"
#include "picture/clock_picture.h"
#include "picture/device_box.h"
#include "picture/text_metrics.h"

namespace quivendel {

inline constexpr PictureParts kUnderLayer = kBackground | PartsOfBothDials(kDialFace);
inline constexpr PictureParts kTextsLayer = PartsOfBothDials(kDialReadouts | kDialMarks);
inline constexpr PictureParts kKeptLayer = kUnderLayer | kTextsLayer;
inline constexpr PictureParts kOverLayer =
    PartsOfBothDials(kDialHands | kDialHub) | kSecondLabel | kFirstLabel;

// How far a back end's pixels reach beyond a line's band: nothing for the
// raster of the Qt canvas, which draws within it; GDI's wide pens end round.
struct LineReach {
  double DevicePixels = 0;
  double LogicalPixels = 0;  // scaled by the device pixel ratio
  double At(double ratio) const { return DevicePixels + LogicalPixels * ratio; }
};

// The pixels that can differ between two pictures of one layout.
struct ChangedBoxes {
  std::vector<DeviceBox> Texts;  // where the kept layer changes: the texts' changed characters
  // Every pixel that can change, the texts' among them, in the order a
  // region keeps its rectangles (banded_boxes.h).
  std::vector<DeviceBox> All;
  bool Empty() const { return All.empty(); }
};

class PictureLayers {
 public:
  // A part's pixels lie in these boxes: two for the two texts of a dial,
  // one (and an empty one) for every other part.
  using PartReach = std::array<DeviceBox, 2>;

  // The layers of the plan's picture at the device pixel ratio; the texts
  // measured by the metrics (which outlive the layers) as the back end
  // draws them, their patterns (how many digits, where the colons stand)
  // those of `shows`.
  PictureLayers(PicturePlan plan, double ratio, const PictureShows& shows,
                const TextMetrics& metrics, LineReach reach);

  const PicturePlan& Plan() const { return plan_; }
  double Ratio() const { return ratio_; }
  // The picture's device pixels.
  int DeviceWidth() const;
  int DeviceHeight() const;
  // Whether the kept layer and the over layer on top give the whole
  // picture, also with the hubs put on after the rest of the over layer.
  bool Layered() const { return layered_; }

  // Boxes that hold every pixel in which the pictures showing `before` and
  // `after` can differ: the old and the new place of each hand that moved,
  // of each character of a text that changed, of the first label when it
  // changed. Nothing when they show the same.
  ChangedBoxes Changes(const PictureShows& before, const PictureShows& after) const;

  // Those of the parts that can touch any of the boxes, at any moment.
  PictureParts Meeting(PictureParts parts, const std::vector<DeviceBox>& boxes) const;
  // The box that holds every pixel the part (one of them) can touch.
  DeviceBox ReachOf(PictureParts part) const;

 private:
  DeviceBox ToDevice(double x1, double y1, double x2, double y2, double reach) const;
  void AddTextChanges(const TFont& font, int cx, int top, const std::string& before,
                      const std::string& after, std::vector<DeviceBox>& boxes) const;
  double BoxCost() const;
  void AddHandChanges(const DialPlace& dial, const DialShows& before, const DialShows& after,
                      BandedBoxes& boxes) const;
  PartReach ReadoutsReach(const DialPlace& dial, const DialShows& shows) const;
  // A circle of device pixels no mark or number touches.
  struct Hole {
    double X = 0;
    double Y = 0;
    double Radius = 0;
    bool Holds(const DeviceBox& box) const;
  };
  double NumberReach(const DialPlace& dial) const;
  Hole MarksHole(const DialPlace& dial) const;
  DeviceBox MarksReach(const DialPlace& dial) const;
  DeviceBox HandsReach(const DialPlace& dial) const;
  DeviceBox HubReach(const DialPlace& dial) const;
  DeviceBox LabelReach(int x, int y, const std::string& label) const;
  bool Meet(PictureParts first, PictureParts second) const;
  bool KeepsTheOrder() const;

  PicturePlan plan_;
  double ratio_;
  const TextMetrics& metrics_;
  LineReach reach_;
  // Where each part can reach at any moment, by the part's bit.
  std::array<PartReach, 32> parts_{};
  std::array<Hole, 2> holes_{};  // each dial's, inside its marks
  bool layered_ = true;
};

// The bitmaps a window keeps of its running picture, in its platform's own
// kind (QImage, GDI bitmaps): the under and the kept layer, and what the
// over layer shows.
class KeptLayers {
 public:
  virtual ~KeptLayers() = default;

  // Brought to the picture of the layers that shows `shows`: drawn anew
  // when `whole`, else the kept layer drawn again within the boxes of
  // `texts`, which hold every pixel in which it differs from the last. False
  // when no bitmap of the picture's size can be made; they then hold none.
  virtual bool Bring(const PictureLayers& layers, const PictureShows& shows,
                     const std::vector<DeviceBox>& texts, bool whole) = 0;
};

}  // namespace quivendel
