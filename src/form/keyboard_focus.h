// Where the keyboard's focus goes in the panel, the same in both windows.
// The focus starts in the first field. Tab goes from control to control in
// the tab order, the radio buttons before the fields, and enters the radio
// group at its checked button; within the group the arrow keys move the
// focus and choose the button they reach. Tab selects the whole text of a
// field it enters. A control that the client area does not show, not even
// in part, takes no focus: neither Tab nor the arrows reach it, and so no
// key changes what the user cannot see.
#pragma once

#include <cstddef>

#include "form/placement.h"
#include "time/second_dial.h"

namespace quivendel {

// The field the focus starts in, as kNumberFields: "Grundzahl".
inline constexpr std::size_t kStartFocusField = 0;

// Whether the keyboard may reach a control: some of its box lies in the
// client area. Both boxes in the same pixels, from the same corner.
bool WithinReach(const Box& control, const Box& clientArea);

// Whether Tab stops at a radio button: only at the group's checked one.
constexpr bool TabStopsAt(SecondDialMode button, SecondDialMode checked) {
  return button == checked;
}

}  // namespace quivendel
