/*
 * Picks the compact picture's width and flattens the menu bar into one list of pointers.
 */
#include "form/compact_view.h"

namespace quivendel {

int CompactWidth(bool secondDialShown) {
  return secondDialShown ? kCompactTwoDialsWidth : kCompactOneDialWidth;
}

std::vector<const MenuItemDesign*> ContextMenuItems() {
  // Static, because the returned list still points at it after the call.
  static constexpr MenuItemDesign kBetweenMenus{"N"};
  std::vector<const MenuItemDesign*> items;
  for (const MenuDesign& menu : kMenus) {
    if (!items.empty()) items.push_back(&kBetweenMenus);
    for (const MenuItemDesign& item : menu.Items) items.push_back(&item);
  }
  return items;
}

}  // namespace quivendel
