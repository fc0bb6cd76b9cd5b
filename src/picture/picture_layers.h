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
// of the second dial's face, texts and marks, since then the two ways draw
// every pixel's parts in the same order; at sizes where they meet (a tiny
// window) the picture is not layered and every change is drawn whole, clipped.
#pragma once

#include <array>
#include <string>
#include <vector>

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

// The device pixels a line of the canvas from `from` to `to` in a pen
// `width` pixels wide can touch at the device pixel ratio, whether or not
// its end pixel is left out: a box for every few columns of its major axis
// (rows when it is steep), each holding the line's band there, grown by the
// reach.
std::vector<DeviceBox> LineFootprint(TPoint from, TPoint to, int width, double ratio,
                                     LineReach reach);

// The pixels that can differ between two pictures of one layout.
struct ChangedBoxes {
  std::vector<DeviceBox> Texts;  // where the kept layer changes: the texts' changed characters
  std::vector<DeviceBox> All;    // every pixel that can change, the texts' among them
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
  // Whether the kept layer and the over layer on top give the whole picture.
  bool Layered() const { return layered_; }

  // Boxes that hold every pixel in which the pictures showing `before` and
  // `after` can differ: the old and the new place of each hand that moved,
  // of each character of a text that changed, of the first label when it
  // changed. Nothing when they show the same.
  ChangedBoxes Changes(const PictureShows& before, const PictureShows& after) const;

  // Those of the parts that can touch any of the boxes, at any moment.
  PictureParts Meeting(PictureParts parts, const std::vector<DeviceBox>& boxes) const;

 private:
  DeviceBox ToDevice(double x1, double y1, double x2, double y2, double reach) const;
  void AddTextChanges(const TFont& font, int cx, int top, const std::string& before,
                      const std::string& after, std::vector<DeviceBox>& boxes) const;
  void AddHandChanges(const DialPlace& dial, const DialShows& before, const DialShows& after,
                      std::vector<DeviceBox>& boxes) const;
  PartReach ReadoutsReach(const DialPlace& dial, const DialShows& shows) const;
  DeviceBox MarksReach(const DialPlace& dial) const;
  DeviceBox HandsReach(const DialPlace& dial) const;
  DeviceBox HubReach(const DialPlace& dial) const;
  DeviceBox LabelReach(int x, int y, const std::string& label) const;
  bool DialsApart() const;

  PicturePlan plan_;
  double ratio_;
  const TextMetrics& metrics_;
  LineReach reach_;
  // Where each part can reach at any moment, by the part's bit.
  std::array<PartReach, 32> parts_{};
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
