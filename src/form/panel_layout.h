// Where the panel's controls stand in a client area of a given width, the
// same in both windows; in logical pixels, from the panel's top-left
// corner.
//
// The panel's controls come in groups: each number field with its caption
// and spin arrows, and the three radio buttons. In a window as wide as the
// design's, or wider, every group stands at its design place in one row.
// With the second dial shown, a narrower window keeps every control
// within it: a group stays at its design place while it ends within the
// panel's right margin; the first that does not, and each after it, go to
// rows below, each as high as the panel of the design. A row below begins
// at the left margin, its groups the design's gap apart; a group that does
// not fit after another begins the next row. The panel grows by a row each
// time, and the paint box above it gives up that height. With one dial the
// second dial's controls, geogr.Länge and the radio buttons, keep their
// design places beyond the window, as in the design.
#pragma once

#include <array>
#include <cstddef>

#include "form/form_layout.h"
#include "form/placement.h"

namespace quivendel {

// The design's margins and gap: the first caption's left edge, the space
// right of the last radio button in the window of two dials, and the
// space between the first field's arrows and the second caption.
inline constexpr int kPanelLeftMargin = kFieldDesigns[0].LabelBox.X;
inline constexpr int kPanelRightMargin =
    kTwoDialsWidth - (kRadioButtonDesigns.back().Box.X + kRadioButtonDesigns.back().Box.Width);
inline constexpr int kPanelGroupGap =
    kFieldDesigns[1].LabelBox.X - (kFieldDesigns[0].FieldBox.X + kFieldDesigns[0].FieldBox.Width);
static_assert(kPanelLeftMargin == 16 && kPanelRightMargin == 11 && kPanelGroupGap == 15);

// A field's caption and its box, spin arrows included.
struct FieldPlace {
  Box Label;
  Box Field;
};

struct PanelLayout {
  int Rows = 1;
  int Height = kPanelHeight;                                 // Rows panels of the design
  std::array<FieldPlace, kFieldDesigns.size()> Fields;       // as kFieldDesigns
  std::array<Box, kRadioButtonDesigns.size()> RadioButtons;  // as kRadioButtonDesigns
};

// The panel in a client area `width` logical pixels wide.
PanelLayout LayOutPanel(int width, bool secondDialShown);

// A caption's box grown to the width of its text where this machine's font
// draws it wider than the design's box, rather than cut off; in the same
// pixels as the box.
Box CaptionBox(const Box& box, int textWidth);

// The least client area's height: the least paint box above the panel as
// the least width lays it out.
int LeastClientHeight(bool secondDialShown);

}  // namespace quivendel
