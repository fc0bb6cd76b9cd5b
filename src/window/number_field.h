// One of the panel's number fields with its spin arrows, as one native spin
// box. The field takes whatever the user types ("abc", "250", nothing) and
// keeps it until the next picture corrects it; the arrows, the Up and Down
// keys and the mouse wheel step its number within the range.
#pragma once

#include <QAbstractSpinBox>
#include <cstdint>
#include <string>

#include "window/up_down.h"

namespace quivendel {

class NumberField final : public QAbstractSpinBox {
  Q_OBJECT

 public:
  NumberField(std::int32_t min, std::int32_t max, const QString& text, QWidget* parent);

  // The text as the picture reads and corrects it.
  std::string Text() const;
  void SetText(const std::string& text);

  // The editor inside, where the user types and selects.
  using QAbstractSpinBox::lineEdit;

  // The rules the arrows step by.
  const UpDown& Arrows() const { return arrows_; }

  QValidator::State validate(QString& input, int& pos) const override;
  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override;
  // Strg+C copies the field's selection; without one it is left to the
  // window's "Kopieren".
  bool event(QEvent* event) override;

 private:
  UpDown arrows_;
};

}  // namespace quivendel
