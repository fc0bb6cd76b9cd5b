// The context menu of a number field: the menu Qt gives a spin box, in
// Qt's own German words, but built without reading the clipboard. Qt reads
// it to grey out "Einfügen", and waits for the clipboard's owner meanwhile,
// while the clock stands still; here "Einfügen" is always offered and the
// field's own paste, which waits on nobody, carries it out.
#pragma once

#include <QMenu>
#include <functional>
#include <memory>

class QLineEdit;

namespace quivendel {

struct FieldMenuActions {
  std::function<void()> Paste;
  std::function<void()> SelectAll;
  std::function<void(int steps)> Step;
  bool CanStepUp = false;
  bool CanStepDown = false;
};

std::unique_ptr<QMenu> FieldMenu(QLineEdit& edit, const FieldMenuActions& actions);

}  // namespace quivendel
