// The boxes a running picture works out for a change, held against the
// pixels that really change: every pixel the canvas's raster writes for a
// line lies in the line's footprint, for every direction, width and device
// pixel ratio; and every pixel that differs between two whole pictures that
// differ in a text or the label lies in the boxes of that change.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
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

// The first pixel the line draws outside its footprint, as text; empty
// when there is none. The line runs from the middle of a clear image.
std::string PixelOutside(TPoint from, TPoint to, int width, double ratio, int bandRows) {
  const int side =
      static_cast<int>(std::ceil(
          (2 * std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y)) + 2 * from.X) * ratio)) +
      8;
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(ratio);
  {
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    canvas.SetPenWidth(width);
    DrawLine(canvas, from.X, from.Y, to.X, to.Y);
  }
  BandedBoxes boxes(bandRows);
  AddLineFootprint(from, to, width, ratio, 0, boxes);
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

// Lines from a centre to every direction in half-degree steps, short and
// hand-long, one and three pixels wide, at ratios below, at and above 1.
TEST(LineFootprint, HoldsEveryPixelTheRasterDraws) {
  for (const double ratio : {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0}) {
    for (const int width : {1, 3}) {
      for (const int length : {9, 60}) {
        const TPoint centre{length + 2, length + 2};
        for (int step = 0; step < 720; ++step) {
          const double angle = step * M_PI / 360;
          const TPoint end{centre.X + static_cast<int>(std::lround(length * std::cos(angle))),
                           centre.Y + static_cast<int>(std::lround(length * std::sin(angle)))};
          ASSERT_EQ(PixelOutside(centre, end, width, ratio, 4), "")
              << "to (" << end.X << ", " << end.Y << "), width " << width << ", ratio " << ratio;
        }
      }
    }
  }
}

// Bands of any height: the footprint is the same pixels cut otherwise.
TEST(LineFootprint, HoldsTheRasterInBandsOfAnyHeight) {
  for (const int bandRows : {1, 3, 7, 64}) {
    for (int step = 0; step < 360; step += 7) {
      const double angle = step * M_PI / 180;
      const TPoint centre{120, 120};
      const TPoint end{centre.X + static_cast<int>(std::lround(110 * std::cos(angle))),
                       centre.Y + static_cast<int>(std::lround(110 * std::sin(angle)))};
      ASSERT_EQ(PixelOutside(centre, end, 3, 1.25, bandRows), "")
          << "band of " << bandRows << ", " << step << " degrees";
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
