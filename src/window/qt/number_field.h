// One of the panel's number fields with its spin arrows, as one native spin
// box. The field takes whatever the user types ("abc", "250", nothing); the
// pictures read it as it is and correct it, by the form's typing rule
// (form/field_typing.h): here Qt tells of the keys held and the input
// method's composing. The arrows, the Up and Down keys, PageUp and PageDown
// and the mouse wheel step its number within the range. A paste (Strg+V,
// Umschalt+Einfg, the middle button, "Einfügen") reads the clipboard
// without waiting on its owner: it lands when the owner answers, or not at
// all.
#pragma once

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QString>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <set>
#include <string>

#include "form/field_typing.h"
#include "form/up_down.h"

namespace quivendel {

class NumberField final : public QAbstractSpinBox, private FieldControl {
  Q_OBJECT
  // What screen readers hear as its value and range (Qt's accessible spin
  // box reads these properties): the number its text stands for, as the
  // picture reads it. Setting the value puts its number into the text.
  Q_PROPERTY(int value READ Value WRITE SetValue)
  Q_PROPERTY(int minimum READ Minimum)
  Q_PROPERTY(int maximum READ Maximum)

 public:
  NumberField(std::int32_t min, std::int32_t max, const QString& text, QWidget* parent);

  // The text as the pictures read it.
  std::string Text() const override;
  int Value() const;
  void SetValue(int value);
  int Minimum() const { return arrows_.Min(); }
  int Maximum() const { return arrows_.Max(); }
  // Puts a text into the field at once, as the program's own setting.
  void ShowText(const std::string& text);
  // A picture read `seen` and used `corrected`: shown at once unless the
  // user is typing, else when the typing ends if the text is still `seen`.
  void Correct(const std::string& seen, const std::string& corrected);

  // The user is typing into the field.
  bool Typing() const { return typing_.Typing(); }

  // The editor inside, where the user types and selects.
  using QAbstractSpinBox::lineEdit;

  // The rules the arrows step by.
  const UpDown& Arrows() const { return arrows_; }

  QValidator::State validate(QString& input, int& pos) const override;
  void stepBy(int steps) override;

  // Pastes the clipboard's or the selection's text at the cursor once it
  // comes, if the field's text is still the same then.
  void Paste(QClipboard::Mode mode);

 protected:
  StepEnabled stepEnabled() const override;
  // Follows the keys held and the input method's composing; Strg+C copies
  // the field's selection, and without one it is left to "Kopieren".
  bool event(QEvent* event) override;
  // The middle button's paste in the editor.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // What the typing rule has the control do.
  bool HasFocus() const override { return hasFocus(); }
  void SetText(const std::string& text) override;
  void SelectAll() override;
  void StartPause(std::chrono::milliseconds pause) override;
  void StopPause() override;

  UpDown arrows_;
  FieldTyping typing_{*this};
  bool composing_ = false;
  std::set<int> keysHeld_;
  QTimer pause_;
};

}  // namespace quivendel
