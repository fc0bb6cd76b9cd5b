// A number field as the user meets it: it keeps whatever is typed, and its
// arrows, the Up and Down keys and the wheel step its number within range.
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "window/number_field.h"
#include "window_test_classes.h"

namespace quivendel {
// Drives a NumberField with synthetic key, mouse and wheel events and compares the text its line
// edit then shows. A data row names a StepAction, which Perform turns into a single click or wheel
// notch, with ArrowRect finding where to click. MakeField must come first in a test, as it builds
// the window and the field that the other steps use.
enum class StepAction { UpKey, DownKey, UpArrow, DownArrow, WheelUp, WheelDown };
}  // namespace quivendel

// Lets the test tables carry a StepAction; the macro has to stand at global scope, so the
// namespace closes before it.
Q_DECLARE_METATYPE(quivendel::StepAction)

namespace quivendel {
namespace {

using Action = StepAction;

// Asks the field's style where it puts an arrow, in the field's own coordinates. The options are
// filled in by hand, so they must match how the field draws itself, or the clicks would miss.
QRect ArrowRect(NumberField& field, QStyle::SubControl arrow) {
  QStyleOptionSpinBox option;
  option.initFrom(&field);
  option.frame = true;
  option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
  option.subControls = QStyle::SC_All;
  return field.style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, &field);
}

// One notch is 120 units of angle delta: 1 gives +120, a step up, and -1 gives -120, a step down.
void Wheel(NumberField& field, int notches) {
  const QPointF at = QRectF(field.rect()).center();
  QWheelEvent wheel(at, field.mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&field, &wheel);
}

void Perform(NumberField& field, Action action) {
  switch (action) {
    case Action::UpKey:
      QTest::keyClick(&field, Qt::Key_Up);
      break;
    case Action::DownKey:
      QTest::keyClick(&field, Qt::Key_Down);
      break;
    case Action::UpArrow:
      QTest::mouseClick(&field, Qt::LeftButton, {},
                        ArrowRect(field, QStyle::SC_SpinBoxUp).center());
      break;
    case Action::DownArrow:
      QTest::mouseClick(&field, Qt::LeftButton, {},
                        ArrowRect(field, QStyle::SC_SpinBoxDown).center());
      break;
    case Action::WheelUp:
      Wheel(field, 1);
      break;
    case Action::WheelDown:
      Wheel(field, -1);
      break;
  }
}

}  // namespace

class NumberFieldTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QWidget> window_;
  // Owned by window_ as its parent, so it is valid only from MakeField to cleanup.
  NumberField* field_ = nullptr;

  // The field ends at 8 + 73 = 81 across and 8 + 24 = 32 down, inside the 100 by 40 window, so
  // both arrows can be clicked.
  void MakeField(int min, int max, const QString& text) {
    window_ = std::make_unique<QWidget>();
    field_ = new NumberField(min, max, text, window_.get());
    field_->setGeometry(8, 8, 73, 24);
    window_->resize(100, 40);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    field_->setFocus();
  }

 private slots:
  // Qt Test calls this after every data row, so no row sees the text left by the one before.
  void cleanup() { window_.reset(); }

  void stepsWithinItsRange_data() {
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("after");
    // min, max: the field's range; text: before; action; after: the text then.
    QTest::newRow("up key") << 1 << 200 << "199" << Action::UpKey << "200";
    QTest::newRow("up key stops at 200") << 1 << 200 << "200" << Action::UpKey << "200";
    QTest::newRow("up arrow stops at 200") << 1 << 200 << "200" << Action::UpArrow << "200";
    QTest::newRow("up arrow") << 1 << 200 << "100" << Action::UpArrow << "101";
    QTest::newRow("down arrow") << 1 << 200 << "2" << Action::DownArrow << "1";
    QTest::newRow("down arrow stops at 1") << 1 << 200 << "1" << Action::DownArrow << "1";
    QTest::newRow("down key stops at 1") << 1 << 200 << "1" << Action::DownKey << "1";
    QTest::newRow("wheel up") << 1 << 200 << "199" << Action::WheelUp << "200";
    QTest::newRow("wheel up stops at 200") << 1 << 200 << "200" << Action::WheelUp << "200";
    QTest::newRow("wheel down stops at 1") << 1 << 200 << "1" << Action::WheelDown << "1";
    // 250 is first brought down to 200 and then stepped, giving 199 and not 249.
    QTest::newRow("above the range steps down from 200")
        << 1 << 200 << "250" << Action::DownArrow << "199";
    QTest::newRow("above the range cannot step up") << 1 << 200 << "250" << Action::UpKey << "250";
    QTest::newRow("letters read as the lowest number") << 1 << 200 << "abc" << Action::UpKey << "2";
    QTest::newRow("longitude down to -180") << -180 << 180 << "-179" << Action::DownKey << "-180";
    QTest::newRow("longitude stops at -180")
        << -180 << 180 << "-180" << Action::DownArrow << "-180";
    QTest::newRow("longitude wheel stops at -180")
        << -180 << 180 << "-180" << Action::WheelDown << "-180";
    QTest::newRow("longitude up to 180") << -180 << 180 << "179" << Action::UpArrow << "180";
    QTest::newRow("longitude stops at 180") << -180 << 180 << "180" << Action::UpKey << "180";
    // Letters count as 0 brought into the range: here 0, so down gives -1; from 1 to 200 it is 1,
    // so up gives 2.
    QTest::newRow("longitude letters read as 0") << -180 << 180 << "abc" << Action::DownKey << "-1";
  }

  void stepsWithinItsRange() {
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, text);
    QFETCH(Action, action);
    QFETCH(QString, after);
    MakeField(min, max, text);
    Perform(*field_, action);
    QCOMPARE(field_->lineEdit()->text(), after);
  }

  void keepsWhateverIsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("letters") << "abc";
    QTest::newRow("above the range") << "250";
    QTest::newRow("a lone sign") << "-";
    QTest::newRow("digits then letters") << "12a";
    QTest::newRow("nothing") << "";
  }

  void keepsWhateverIsTyped() {
    QFETCH(QString, typed);
    MakeField(1, 200, QStringLiteral("100"));
    // Delete has to clear the 100 first, or it would mix with the typed text. In the empty row no
    // key follows, so the field must stay empty.
    field_->lineEdit()->selectAll();
    QTest::keyClick(field_, Qt::Key_Delete);
    QTest::keyClicks(field_, typed);
    QCOMPARE(field_->lineEdit()->text(), typed);
    QCOMPARE(QString::fromStdString(field_->Text()), typed);
  }

  void arrowsSitAtTheRightEndOfTheField() {
    MakeField(1, 200, QStringLiteral("100"));
    const QRect up = ArrowRect(*field_, QStyle::SC_SpinBoxUp);
    const QRect down = ArrowRect(*field_, QStyle::SC_SpinBoxDown);
    // right() is the last pixel inside, 72 for an arrow flush with a field 73 wide; 70 and up
    // pass, which leaves room for a frame.
    QVERIFY(up.right() >= field_->width() - 3);
    QVERIFY(up.width() >= 10 && up.width() <= 18);
    QCOMPARE(up.left(), down.left());
    QVERIFY(up.bottom() < down.top() + 1);
  }
};

std::unique_ptr<QObject> MakeNumberFieldTest() {
  return std::make_unique<NumberFieldTest>();
}

}  // namespace quivendel

#include "number_field_test.moc"
