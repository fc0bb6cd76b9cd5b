#include "window/qt/number_field.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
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

void NumberField::ShowText(const std::string& text) {
  typing_.ShowText(text);
}

void NumberField::Correct(const std::string& seen, const std::string& corrected) {
  typing_.Correct(seen, corrected);
}

QValidator::State NumberField::validate(QString& /*input*/, int& /*pos*/) const {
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
          keysHeld_.insert(key->key());
        } else {
          keysHeld_.erase(key->key());
        }
      }
      typing_.KeyActivity();
      break;
    }
    case QEvent::InputMethod:
      composing_ = !static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty();
      typing_.KeyActivity();
      break;
    default:
      break;
  }
  if (IsUnselectedCopy(event, *lineEdit())) {
    event->ignore();
    return true;
  }
  return QAbstractSpinBox::event(event);
}

// Keys released elsewhere are not heard here.
void NumberField::focusOutEvent(QFocusEvent* event) {
  keysHeld_.clear();
  composing_ = false;
  QAbstractSpinBox::focusOutEvent(event);
}

void NumberField::SetText(const std::string& text) {
  lineEdit()->setText(QString::fromStdString(text));
}

void NumberField::StartPause(std::chrono::milliseconds pause) {
  pause_.start(pause);
}

void NumberField::StopPause() {
  pause_.stop();
}

}  // namespace quivendel
