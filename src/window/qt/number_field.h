// One of the panel's number fields with its spin arrows, as one native spin
// box. The field takes whatever the user types ("abc", "250", nothing); the
// pictures read it as it is and correct it, but a correction waits while
// the user is typing: it reaches the field when the typing ends (the focus
// leaves the field, Enter, or a pause without a key), never while a key is
// held or an input method composes, and only if the text is still the one
// it corrects. The arrows, the Up and Down keys, PageUp and PageDown and the
// mouse wheel step its number within the range.
#pragma once

#include <QAbstractSpinBox>
#include <QString>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "form/up_down.h"

namespace quivendel {

class NumberField final : public QAbstractSpinBox {
  Q_OBJECT

 public:
  // How long the keyboard rests before the typing counts as ended.
  static constexpr std::chrono::milliseconds kTypingPause{1500};

  NumberField(std::int32_t min, std::int32_t max, const QString& text, QWidget* parent);

  // The text as the pictures read it.
  std::string Text() const;
  // Puts a text into the field at once, as the program's own setting.
  void ShowText(const std::string& text);
  // A picture read `seen` and used `corrected`: shown at once unless the
  // user is typing, else when the typing ends if the text is still `seen`.
  void Correct(const std::string& seen, const std::string& corrected);

  // The user has typed since the field last showed a correction's chance.
  bool Typing() const;

  // The editor inside, where the user types and selects.
  using QAbstractSpinBox::lineEdit;

  // The rules the arrows step by.
  const UpDown& Arrows() const { return arrows_; }

  QValidator::State validate(QString& input, int& pos) const override;
  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override;
  // Follows the keys held and the input method's composing; Strg+C copies
  // the field's selection, and without one it is left to "Kopieren".
  bool event(QEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  struct HeldCorrection {
    QString Seen;
    QString Corrected;
  };

  void Typed();
  void PauseEnded();
  void TypingEnded();
  void SetShownText(const QString& text);

  UpDown arrows_;
  bool typed_ = false;
  bool composing_ = false;
  std::set<int> keysHeld_;
  QTimer pause_;
  std::optional<HeldCorrection> held_;
};

}  // namespace quivendel
