#include "form/panel_layout.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "form/clock_settings.h"

namespace quivendel {
namespace {

// A group of controls as the design places it: the boxes it holds and the
// span from its left edge to its right.
struct Group {
  std::vector<Box*> Boxes;
  int Left = 0;
  int Right = 0;
  bool OfSecondDial = false;

  int Width() const { return Right - Left; }
};

Group GroupOf(std::vector<Box*> boxes, bool ofSecondDial) {
  Group group{std::move(boxes), 0, 0, ofSecondDial};
  group.Left = group.Boxes.front()->X;
  group.Right = group.Left;
  for (const Box* box : group.Boxes) {
    group.Left = std::min(group.Left, box->X);
    group.Right = std::max(group.Right, box->X + box->Width);
  }
  return group;
}

// The design's boxes in the layout, and its groups left to right.
std::vector<Group> DesignGroups(PanelLayout& layout) {
  std::vector<Group> groups;
  for (std::size_t i = 0; i < kFieldDesigns.size(); ++i) {
    FieldPlace& place = layout.Fields[i];
    place = {kFieldDesigns[i].LabelBox, kFieldDesigns[i].FieldBox};
    // geogr.Länge is for the second dial alone.
    const bool ofSecondDial = kNumberFields[i].Text == &ClockSettings::Laenge;
    groups.push_back(GroupOf({&place.Label, &place.Field}, ofSecondDial));
  }
  std::vector<Box*> buttons;
  for (std::size_t i = 0; i < kRadioButtonDesigns.size(); ++i) {
    layout.RadioButtons[i] = kRadioButtonDesigns[i].Box;
    buttons.push_back(&layout.RadioButtons[i]);
  }
  groups.push_back(GroupOf(buttons, true));
  return groups;
}

void Move(Group& group, int left, int row) {
  for (Box* box : group.Boxes) {
    box->X += left - group.Left;
    box->Y += row * kPanelHeight;
  }
}

}  // namespace

PanelLayout LayOutPanel(int width, bool secondDialShown) {
  PanelLayout layout;
  const int end = width - kPanelRightMargin;  // where a group must end
  int row = 0;
  int rowEnd = 0;  // the right edge of the last group in a row below
  bool placedAny = false;
  for (Group& group : DesignGroups(layout)) {
    if (group.OfSecondDial && !secondDialShown) continue;  // at its design place
    if (row == 0) {
      // The first row keeps the design's places; its first group stays in
      // it even where it does not fit.
      const bool fits = group.Right <= end || !placedAny;
      placedAny = true;
      if (fits) continue;
      row = 1;
      rowEnd = kPanelLeftMargin - kPanelGroupGap;
    }
    int left = rowEnd + kPanelGroupGap;
    if (left + group.Width() > end && rowEnd > kPanelLeftMargin) {
      ++row;
      left = kPanelLeftMargin;
    }
    Move(group, left, row);
    rowEnd = left + group.Width();
  }
  layout.Rows = row + 1;
  layout.Height = layout.Rows * kPanelHeight;
  return layout;
}

Box CaptionBox(const Box& box, int textWidth) {
  Box grown = box;
  grown.Width = std::max(box.Width, textWidth);
  return grown;
}

int LeastClientHeight(bool secondDialShown) {
  return kLeastPaintBoxHeight + LayOutPanel(kLeastClientWidth, secondDialShown).Height;
}

}  // namespace quivendel
