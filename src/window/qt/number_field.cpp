#include "window/qt/number_field.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <utility>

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
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] { Typed(); });
  // Focus out and Enter.
  connect(this, &QAbstractSpinBox::editingFinished, this, [this] { TypingEnded(); });
  pause_.setSingleShot(true);
  pause_.setInterval(kTypingPause);
  connect(&pause_, &QTimer::timeout, this, [this] { PauseEnded(); });
}

std::string NumberField::Text() const {
  return lineEdit()->text().toStdString();
}

void NumberField::ShowText(const std::string& text) {
  held_.reset();
  SetShownText(QString::fromStdString(text));
}

void NumberField::Correct(const std::string& seen, const std::string& corrected) {
  const QString seenText = QString::fromStdString(seen);
  const QString correctedText = QString::fromStdString(corrected);
  if (Typing()) {
    held_ = HeldCorrection{seenText, correctedText};
  } else if (lineEdit()->text() == seenText) {
    SetShownText(correctedText);
  }
}

bool NumberField::Typing() const {
  return typed_ && hasFocus();
}

QValidator::State NumberField::validate(QString& /*input*/, int& /*pos*/) const {
  return QValidator::Acceptable;
}

void NumberField::stepBy(int steps) {
  const std::int32_t stepped = arrows_.Stepped(Text(), steps);
  SetShownText(QString::number(stepped));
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
      if (typed_) pause_.start();
      break;
    }
    case QEvent::InputMethod:
      composing_ = !static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty();
      if (typed_) pause_.start();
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

void NumberField::Typed() {
  typed_ = true;
  pause_.start();
}

// Not while a key is held or a composition is open: the pause starts again.
void NumberField::PauseEnded() {
  if (!keysHeld_.empty() || composing_) {
    pause_.start();
    return;
  }
  TypingEnded();
}

void NumberField::TypingEnded() {
  typed_ = false;
  pause_.stop();
  const std::optional<HeldCorrection> held = std::exchange(held_, std::nullopt);
  if (held && lineEdit()->text() == held->Seen) SetShownText(held->Corrected);
}

// Only a changed text is set, so that the cursor stays where it is otherwise.
void NumberField::SetShownText(const QString& text) {
  if (lineEdit()->text() != text) lineEdit()->setText(text);
}

}  // namespace quivendel
