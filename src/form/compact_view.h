// The compact view: the window shows only its picture, the whole picture
// of the design size scaled to fit (picture_fit.h), without the menu bar
// and the panel. The picture's context menu offers the menu's items
// instead, and a double click on the picture leaves the view; the panel's
// settings are back with "Kompaktansicht" off. The compact window has a
// place and a size of its own, kept apart from the normal window's.
#pragma once

#include <vector>

#include "form/form_layout.h"

namespace quivendel {

// The paint box the compact view opens with where it was never left
// before: the design picture at about a quarter of its size.
inline constexpr int kCompactHeight = 126;
inline constexpr int kCompactTwoDialsWidth = 240;
inline constexpr int kCompactOneDialWidth = 120;
int CompactWidth(bool secondDialShown);

// The smallest paint box of the compact view, which is all its window
// holds: the one-dial picture at about an eighth of its size.
inline constexpr int kLeastCompactWidth = 64;
inline constexpr int kLeastCompactHeight = 64;

// The picture's context menu: every item of the menu bar, menu after menu
// with a separator between them, in their order. An entry is an item of
// kMenus, a separator where it has no caption.
std::vector<const MenuItemDesign*> ContextMenuItems();

}  // namespace quivendel
