/*
 * Tests whether two boxes overlap on both axes; the comparisons are strict, so boxes that merely
 * share an edge do not.
 */
#include "form/keyboard_focus.h"

namespace quivendel {

bool WithinReach(const Box& control, const Box& clientArea) {
  const bool across =
      control.X < clientArea.X + clientArea.Width && clientArea.X < control.X + control.Width;
  const bool down =
      control.Y < clientArea.Y + clientArea.Height && clientArea.Y < control.Y + control.Height;
  return across && down;
}

}  // namespace quivendel
