/*
 * Joins a line edit, which holds the text, with arrows_, which reads a number from it and steps
 * it, and typing_, which governs how the program's texts meet the user's typing. Edits, key
 * activity, composing and the pause's end are reported to typing_; it acts on the field through
 * SetText, SelectAll, StartPause and StopPause. Pastes bypass Qt's own handling and go through
 * Paste, whose text may arrive later.
 */
#include "window/qt/number_field.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>
#include <optional>

#include "window/qt/field_menu.h"
#include "window/qt/x11_clipboard.h"

namespace quivendel {
namespace {

bool IsUnselectedCopy(QEvent* event, const QLineEdit& edit) {
  if (event->type() != QEvent::ShortcutOverride) return false;
  return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !edit.hasSelectedText();
}

bool IsPaste(QEvent* event) {
  return event->type() == QEvent::KeyPress &&
         static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste);
}

bool IsMiddleRelease(QEvent* event) {
  return event->type() == QEvent::MouseButtonRelease &&
         static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
}

}  // namespace

NumberField::NumberField(std::int32_t min, std::int32_t max, const QString& text, QWidget* parent)
    : QAbstractSpinBox(parent), arrows_(min, max) {
  setButtonSymbols(UpDownArrows);
  setWrapping(false);
  setAccelerated(false);
  // Set before the signals are connected, so the first text announces no change.
  lineEdit()->setText(text);
  // Mouse events on the text go to the line edit and not to the spin box, so the middle button has
  // to be caught there.
  lineEdit()->installEventFilter(this);
  // The arrows' enabled look and the value screen readers hear follow the
  // number in the text.
  connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
    update();
    QAccessibleValueChangeEvent changed(this, Value());
    QAccessible::updateAccessibility(&changed);
  });
  // Qt emits textEdited for the user's edits but not for setText, so a text that SetText puts in
  // does not count as typing.
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] { typing_.Typed(); });
  // Focus out and Enter.
  connect(this, &QAbstractSpinBox::editingFinished, this, [this] { typing_.TypingEnded(); });
  pause_.setSingleShot(true);
  connect(&pause_, &QTimer::timeout, this,
          [this] { typing_.PauseEnded(!keysHeld_.empty() || composing_); });
}

std::string NumberField::Text() const {
  return lineEdit()->text().toStdString();
}

int NumberField::Value() const {
  return arrows_.Position(Text());
}

void NumberField::SetValue(int value) {
  // With a range of 0 to 59, a value of 75 is shown as "59".
  typing_.ShowText(std::to_string(std::clamp(value, Minimum(), Maximum())));
}

void NumberField::ShowText(const std::string& text) {
  typing_.ShowText(text);
}

void NumberField::Correct(const std::string& seen, const std::string& corrected) {
  typing_.Correct(seen, corrected);
}

QValidator::State NumberField::validate(QString& /*input*/, int& /*pos*/) const {
  // Accepting everything keeps the spin box from refusing keystrokes or rewriting an unfinished
  // text.
  return QValidator::Acceptable;
}

void NumberField::stepBy(int steps) {
  typing_.ShowText(std::to_string(arrows_.Stepped(Text(), steps)));
}

QAbstractSpinBox::StepEnabled NumberField::stepEnabled() const {
  const std::string text = Text();
  StepEnabled enabled = StepNone;
  if (arrows_.CanStepUp(text)) enabled |= StepUpEnabled;
  if (arrows_.CanStepDown(text)) enabled |= StepDownEnabled;
  return enabled;
}

bool NumberField::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(event);
      // A held key repeats as presses and releases marked as repeats.
      if (!key->isAutoRepeat()) {
        if (event->type() == QEvent::KeyPress) {
          // With repeats left out, a key stays in the set from its first press to its real
          // release, and a pause ending meanwhile is told that it is held.
          keysHeld_.insert(key->key());
        } else {
          keysHeld_.erase(key->key());
        }
      }
      typing_.KeyActivity();
      break;
    }
    case QEvent::InputMethod:
      // An empty preedit string means that the composing was committed or given up.
      composing_ = !static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty();
      typing_.KeyActivity();
      break;
    default:
      break;
  }
  if (IsUnselectedCopy(event, *lineEdit())) {
    // Ignored, the override leaves the keys to a shortcut; returning true keeps the editor from
    // claiming them first.
    event->ignore();
    return true;
  }
  // Caught before the base class, whose editor would read the clipboard itself.
  if (IsPaste(event)) {
    Paste(QClipboard::Clipboard);
    return true;
  }
  return QAbstractSpinBox::event(event);
}

// Qt's editor pastes the selection where the middle button went down.
bool NumberField::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit() && IsMiddleRelease(event) &&
      QGuiApplication::clipboard()->supportsSelection()) {
    // The paste would replace a selection; without one it goes in at the cursor.
    lineEdit()->deselect();
    Paste(QClipboard::Selection);
    return true;
  }
  return QAbstractSpinBox::eventFilter(watched, event);
}

void NumberField::contextMenuEvent(QContextMenuEvent* event) {
  FieldMenuActions actions;
  actions.Paste = [this] { Paste(QClipboard::Clipboard); };
  actions.SelectAll = [this] { selectAll(); };
  actions.Step = [this](int steps) { stepBy(steps); };
  const StepEnabled enabled = stepEnabled();
  actions.CanStepUp = enabled.testFlag(StepUpEnabled);
  actions.CanStepDown = enabled.testFlag(StepDownEnabled);
  const std::unique_ptr<QMenu> menu = FieldMenu(*lineEdit(), actions);
  // A menu asked for by key has no mouse position to follow, so it opens at the field's middle.
  const QPoint at = event->reason() == QContextMenuEvent::Mouse
                        ? event->globalPos()
                        : mapToGlobal(QPoint(width() / 2, height() / 2));
  menu->exec(at);
  event->accept();
}

// What Qt's editor does with a paste, once the text is there.
void NumberField::Paste(QClipboard::Mode mode) {
  // The answer may come after the field is gone; the guarded pointer is null then.
  const QPointer<NumberField> self(this);
  const QString before = lineEdit()->text();
  const auto land = [self, before](const std::optional<QString>& text) {
    // If the field held "12" when the paste was asked for and holds "123" when the text comes, the
    // paste is dropped.
    if (self.isNull() || !text || self->lineEdit()->text() != before) return;
    // Inserting an empty text over a selection deletes it; without a selection there is nothing to
    // do.
    if (text->isEmpty() && !self->lineEdit()->hasSelectedText()) return;
    self->lineEdit()->insert(*text);
  };
  if (X11Clipboard* x11 = X11Clipboard::Current()) {
    x11->ReadText(mode, land);
  } else {
    land(QGuiApplication::clipboard()->text(mode));
  }
}

// Keys released elsewhere are not heard here.
void NumberField::focusOutEvent(QFocusEvent* event) {
  keysHeld_.clear();
  composing_ = false;
  // The base class emits editingFinished from here, so typing_ hears of the end after the held
  // keys and the composing are cleared.
  QAbstractSpinBox::focusOutEvent(event);
}

void NumberField::SetText(const std::string& text) {
  lineEdit()->setText(QString::fromStdString(text));
}

void NumberField::SelectAll() {
  lineEdit()->selectAll();
}

void NumberField::StartPause(std::chrono::milliseconds pause) {
  // A pause already running starts over with the new length.
  pause_.start(pause);
}

void NumberField::StopPause() {
  pause_.stop();
}

}  // namespace quivendel
