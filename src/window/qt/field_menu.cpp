/*
 * Builds a line edit's context menu from captions looked up in Qt's translations, each entry wired
 * to the edit itself or to a function the caller supplies. Every entry passes through Caption and
 * then Add. What is enabled is settled once, during building, so the menu shows the field's state
 * at that moment and does not follow later edits.
 */
#include "window/qt/field_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QStyleHints>

namespace quivendel {
namespace {

// A caption in Qt's words for the context, with the key that does the same.
QString Caption(const char* context, const char* text, QKeySequence::StandardKey key) {
  QString caption = QCoreApplication::translate(context, text);
  if (key != QKeySequence::UnknownKey &&
      QGuiApplication::styleHints()->showShortcutsInContextMenus()) {
    // QMenu shows what follows a tab in its shortcut column, as in "&Copy", tab, "Ctrl+C". This is
    // text only; no shortcut is registered on the action.
    caption += QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
  }
  return caption;
}

template <typename Slot>
void Add(QMenu& menu, const QString& caption, const char* icon, bool enabled, Slot slot) {
  QAction* action = menu.addAction(caption);
  if (icon != nullptr) action->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
  action->setEnabled(enabled);
  QObject::connect(action, &QAction::triggered, &menu, slot);
}

}  // namespace

std::unique_ptr<QMenu> FieldMenu(QLineEdit& edit, const FieldMenuActions& actions) {
  // The menu is the edit's child and also owned by the returned pointer, so that pointer must be
  // released before the edit is destroyed.
  auto menu = std::make_unique<QMenu>(&edit);
  menu->setObjectName(QStringLiteral("qt_edit_menu"));
  QLineEdit* line = &edit;
  const bool selected = edit.hasSelectedText();
  Add(*menu, Caption("QLineEdit", "&Undo", QKeySequence::Undo), "edit-undo", edit.isUndoAvailable(),
      [line] { line->undo(); });
  Add(*menu, Caption("QLineEdit", "&Redo", QKeySequence::Redo), "edit-redo", edit.isRedoAvailable(),
      [line] { line->redo(); });
  menu->addSeparator();
  Add(*menu, Caption("QLineEdit", "Cu&t", QKeySequence::Cut), "edit-cut", selected,
      [line] { line->cut(); });
  Add(*menu, Caption("QLineEdit", "&Copy", QKeySequence::Copy), "edit-copy", selected,
      [line] { line->copy(); });
  Add(*menu, Caption("QLineEdit", "&Paste", QKeySequence::Paste), "edit-paste", true,
      actions.Paste);
  Add(*menu, Caption("QLineEdit", "Delete", QKeySequence::UnknownKey), "edit-delete", selected,
      [line] { line->del(); });
  menu->addSeparator();
  Add(*menu, Caption("QAbstractSpinBox", "&Select All", QKeySequence::SelectAll), "edit-select-all",
      true, actions.SelectAll);
  menu->addSeparator();
  // The function is copied into the slot, since the caller's actions may be gone when the entry is
  // triggered.
  Add(*menu, Caption("QAbstractSpinBox", "&Step up", QKeySequence::UnknownKey), nullptr,
      actions.CanStepUp, [step = actions.Step] { step(1); });
  Add(*menu, Caption("QAbstractSpinBox", "Step &down", QKeySequence::UnknownKey), nullptr,
      actions.CanStepDown, [step = actions.Step] { step(-1); });
  return menu;
}

}  // namespace quivendel
