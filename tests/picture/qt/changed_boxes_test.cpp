// The boxes a running picture works out for a change, held against the
// pixels that really change: every pixel the canvas's raster writes for a
// line lies in the line's footprint, for every direction, width and device
// pixel ratio; and every pixel that differs between two whole pictures that
// differ in a text or the label lies in the boxes of that change.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "form/clock_settings.h"
#include "picture/banded_boxes.h"
#include "picture/clock_picture.h"
#include "picture/dial.h"
#include "picture/line_footprint.h"
#include "picture/picture_layers.h"
#include "picture/qt/font_metrics.h"
#include "picture/qt/painter_canvas.h"
#include "picture/qt/render_picture.h"

namespace quivendel {
namespace {

bool InAny(const std::vector<DeviceBox>& boxes, int x, int y) {
  for (const DeviceBox& box : boxes) {
    if (x >= box.X1 && x < box.X2 && y >= box.Y1 && y < box.Y2) return true;
  }
  return false;
}

// The first pixel that the hand's two lines, before and after it moved,
// draw outside its footprint, as text; empty when there is none. The lines
// run from the middle of a clear image.
std::string PixelOutside(TPoint from, TPoint before, TPoint after, int width, double ratio,
                         double boxCost) {
  int reach = 0;
  for (const TPoint end : {before, after}) {
    reach = std::max({reach, std::abs(end.X - from.X), std::abs(end.Y - from.Y)});
  }
  const int side = static_cast<int>(std::ceil((2 * reach + 2 * from.X) * ratio)) + 8;
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(ratio);
  {
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    canvas.SetPenWidth(width);
    DrawLine(canvas, from.X, from.Y, before.X, before.Y);
    DrawLine(canvas, from.X, from.Y, after.X, after.Y);
  }
  BandedBoxes boxes;
  AddHandFootprint(from, before, after, width, ratio, 0, boxCost, boxes);
  const std::vector<DeviceBox> footprint = boxes.Boxes();
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(row[x]) != 0 && !InAny(footprint, x, y)) {
        return "device pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
  }
  return "";
}

TPoint EndAt(TPoint centre, int length, double angle) {
  return {centre.X + static_cast<int>(std::lround(length * std::cos(angle))),
          centre.Y + static_cast<int>(std::lround(length * std::sin(angle)))};
}

// A hand moving by half a degree, from every direction in half-degree
// steps, short and hand-long, one and three pixels wide, at ratios below,
// at and above 1, with the box cost the window's changes take there (so
// every band height its slopes choose).
TEST(LineFootprint, HoldsEveryPixelTheRasterDraws) {
  for (const double ratio : {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0}) {
    const double boxCost = 48 * std::max(ratio, 1.0) * std::max(ratio, 1.0);
    for (const int width : {1, 3}) {
      for (const int length : {9, 60}) {
        const TPoint centre{length + 2, length + 2};
        for (int step = 0; step < 720; ++step) {
          const TPoint before = EndAt(centre, length, step * M_PI / 360);
          const TPoint after = EndAt(centre, length, (step + 1) * M_PI / 360);
          ASSERT_EQ(PixelOutside(centre, before, after, width, ratio, boxCost), "")
              << "from (" << before.X << ", " << before.Y << ") to (" << after.X << ", " << after.Y
              << "), width " << width << ", ratio " << ratio;
        }
      }
    }
  }
}

// Box costs from bands of one row to bands taller than the hand, a hand
// that stays, one that jumps a quarter turn and one that starts at the
// centre: the footprint is the same pixels cut otherwise.
TEST(LineFootprint, HoldsTheRasterInBandsOfAnyHeight) {
  const TPoint centre{120, 120};
  for (const double boxCost : {1.0, 10.0, 1000.0, 1e6}) {
    for (int step = 0; step < 360; step += 7) {
      const double angle = step * M_PI / 180;
      const TPoint end = EndAt(centre, 110, angle);
      for (const TPoint other : {end, EndAt(centre, 110, angle + M_PI / 2), centre}) {
        ASSERT_EQ(PixelOutside(centre, end, other, 3, 1.25, boxCost), "")
            << "box cost " << boxCost << ", " << step << " degrees, to (" << other.X << ", "
            << other.Y << ")";
      }
    }
  }
}

// Boxes added anywhere, overlapping, touching and apart, with bands joined
// where that costs nothing and where a box costs 50 pixels: the banded boxes
// hold each of their pixels, share none, and stand as a region keeps its
// rectangles (top to bottom, in a band of the same rows from the left).
TEST(BandedBoxes, HoldEveryPixelOnceInRegionOrder) {
  std::uint32_t seed = 12345;
  const auto next = [&seed](int n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
  };
  for (int round = 0; round < 200; ++round) {
    BandedBoxes banded(round % 2 == 0 ? 0.0 : 50.0);
    std::vector<DeviceBox> added;
    for (int i = next(12); i >= 0; --i) {
      const int x = next(60) - 10;
      const int y = next(60) - 10;
      added.push_back({x, y, x + 1 + next(20), y + 1 + next(20)});
      banded.Add(added.back());
    }
    const std::vector<DeviceBox> boxes = banded.Boxes();
    for (int y = -12; y < 82; ++y) {
      for (int x = -12; x < 82; ++x) {
        int holding = 0;
        for (const DeviceBox& box : boxes) holding += box.Meets({x, y, x + 1, y + 1});
        ASSERT_LE(holding, 1) << "pixel (" << x << ", " << y << "), round " << round;
        if (InAny(added, x, y)) {
          ASSERT_EQ(holding, 1) << "pixel (" << x << ", " << y << ")";
        }
      }
    }
    for (std::size_t i = 1; i < boxes.size(); ++i) {
      const DeviceBox& a = boxes[i - 1];
      const DeviceBox& b = boxes[i];
      const bool sameBand = a.Y1 == b.Y1 && a.Y2 == b.Y2 && a.X2 < b.X1;
      ASSERT_TRUE(sameBand || a.Y2 <= b.Y1) << "boxes " << i - 1 << " and " << i;
    }
  }
}

PictureSettings DefaultSettings() {
  ClockSettings settings;
  return ReadPictureSettings(settings);
}

QImage Drawn(const PicturePlan& plan, const PictureShows& shows, double ratio) {
  return RenderImage(QSize(plan.Frame.Width, plan.Frame.Height), ratio, [&](TCanvas& canvas) {
    PaintPictureParts(canvas, plan, shows, kWholePicture);
  });
}

// The first pixel that differs between the two pictures outside the boxes.
std::string ChangeOutside(const QImage& a, const QImage& b, const std::vector<DeviceBox>& boxes) {
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y) && !InAny(boxes, x, y)) {
        return "device pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
  }
  return "";
}

// Every digit of the readouts turned into every other at each place, and
// the first label's summer name: the pixels that change lie in the texts'
// boxes, which the change's boxes hold.
TEST(ChangedBoxes, HoldEveryPixelAChangedTextChanges) {
  const PreparedFontMetrics metrics;
  const PicturePlan plan = PlanPicture(DefaultSettings(), PictureFrame{});
  const PictureShows start = WhatPictureShows(plan, {});
  for (const double ratio : {0.75, 1.0, 1.25, 2.0, 3.0}) {
    const PictureLayers layers(plan, ratio, start, metrics, {});
    const QImage before = Drawn(plan, start, ratio);
    std::vector<PictureShows> changes;
    for (const std::size_t place : {0u, 1u, 3u, 7u}) {
      for (const char digit : std::string("0123456789")) {
        PictureShows shows = start;
        shows.Dials[0].DivisionText[place] = digit;
        shows.Dials[1].CivilText[place] = digit;
        changes.push_back(shows);
      }
    }
    PictureShows summer = start;
    summer.Report.First.Label = "MMESZ";
    changes.push_back(summer);
    for (const PictureShows& after : changes) {
      const ChangedBoxes changed = layers.Changes(start, after);
      const QImage drawn = Drawn(plan, after, ratio);
      // The readouts lie in the kept layer, which changes in the texts'
      // boxes; the label over it.
      const bool readouts = after.Report.First.Label == start.Report.First.Label;
      ASSERT_EQ(ChangeOutside(before, drawn, readouts ? changed.Texts : changed.All), "")
          << after.Dials[0].DivisionText << " " << after.Dials[1].CivilText << " "
          << after.Report.First.Label << " at ratio " << ratio;
      ASSERT_EQ(ChangeOutside(before, drawn, changed.All), "");
    }
  }
}

}  // namespace
}  // namespace quivendel
