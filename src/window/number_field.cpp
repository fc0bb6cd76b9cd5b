/*
 * A spin box whose editor takes whatever is typed, since validation accepts every text. It keeps
 * no number of its own: stepping and the arrows' enabled state are both worked out from the
 * current text through arrows_, and each text change triggers a repaint.
 */
#include "window/number_field.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace quivendel {
namespace {

bool IsUnselectedCopy(QEvent* event, const QLineEdit& edit) {
  if (event->type() != QEvent::ShortcutOverride) return false;
  return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !edit.hasSelectedText();
}

}  // namespace

NumberField::NumberField(std::int32_t min, std::int32_t max, const QString& text, QWidget* parent)
    : QAbstractSpinBox(parent), arrows_(min, max) {
  setButtonSymbols(UpDownArrows);
  setWrapping(false);
  setAccelerated(false);
  lineEdit()->setText(text);
  // The arrows' enabled look follows the number in the text.
  connect(lineEdit(), &QLineEdit::textChanged, this, [this] { update(); });
}

std::string NumberField::Text() const {
  return lineEdit()->text().toStdString();
}

void NumberField::SetText(const std::string& text) {
  lineEdit()->setText(QString::fromStdString(text));
}

QValidator::State NumberField::validate(QString& /*input*/, int& /*pos*/) const {
  return QValidator::Acceptable;
}

void NumberField::stepBy(int steps) {
  const std::string text = Text();
  const std::int32_t stepped = arrows_.Stepped(text, steps);
  // Setting an equal text would still drop the editor's selection and undo history, so a step that
  // changes nothing leaves it alone.
  if (std::to_string(stepped) != text) SetText(std::to_string(stepped));
}

QAbstractSpinBox::StepEnabled NumberField::stepEnabled() const {
  const std::string text = Text();
  StepEnabled enabled = StepNone;
  if (arrows_.CanStepUp(text)) enabled |= StepUpEnabled;
  if (arrows_.CanStepDown(text)) enabled |= StepDownEnabled;
  return enabled;
}

bool NumberField::event(QEvent* event) {
  if (IsUnselectedCopy(event, *lineEdit())) {
    // Qt sends ShortcutOverride to the focused widget first, and accepting it would keep the
    // window's shortcut from firing. Returning true keeps the event from the base class, which
    // could accept it.
    event->ignore();
    return true;
  }
  return QAbstractSpinBox::event(event);
}

}  // namespace quivendel
