// A number field as the user meets it: it keeps whatever is typed, shows a
// picture's correction only once the typing ends, and its arrows, the Up
// and Down keys and the wheel step its number within range.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <string>

#include "window/qt/number_field.h"
#include "window_test_classes.h"

namespace quivendel {
enum class StepAction { UpKey, DownKey, PageUp, PageDown, UpArrow, DownArrow, WheelUp, WheelDown };
// How the user ends typing into a field.
enum class TypingEnd { FocusLeaves, Enter, Pause };
// How the user pastes.
enum class PasteWay { StrgV, UmschaltEinfg, Einfuegen };
}  // namespace quivendel

Q_DECLARE_METATYPE(quivendel::StepAction)
Q_DECLARE_METATYPE(quivendel::TypingEnd)
Q_DECLARE_METATYPE(quivendel::PasteWay)

namespace quivendel {
namespace {

using Action = StepAction;

QRect ArrowRect(NumberField& field, QStyle::SubControl arrow) {
  QStyleOptionSpinBox option;
  option.initFrom(&field);
  option.frame = true;
  option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
  option.subControls = QStyle::SC_All;
  return field.style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, &field);
}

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
    case Action::PageUp:
      QTest::keyClick(&field, Qt::Key_PageUp);
      break;
    case Action::PageDown:
      QTest::keyClick(&field, Qt::Key_PageDown);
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

// A spin box with Qt's own context menu, stepping as it is told.
class QtMenuSpinBox final : public QAbstractSpinBox {
 public:
  explicit QtMenuSpinBox(QWidget* parent) : QAbstractSpinBox(parent) {}
  using QAbstractSpinBox::lineEdit;
  StepEnabled Enabled = StepNone;

 protected:
  StepEnabled stepEnabled() const override { return Enabled; }
};

// One line of a context menu: its caption without the key, the key, and
// whether it can be chosen; a separator is "-".
QStringList MenuLines(const QMenu& menu) {
  QStringList lines;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) {
      lines << QStringLiteral("-");
      continue;
    }
    const QString text = action->text();
    QString key = text.section(QLatin1Char('\t'), 1);
    if (key.isEmpty()) key = action->shortcut().toString(QKeySequence::NativeText);
    lines << text.section(QLatin1Char('\t'), 0, 0) + QStringLiteral(" [") + key +
                 (action->isEnabled() ? QStringLiteral("]") : QStringLiteral("] grey"));
  }
  while (!lines.isEmpty() && lines.last() == QStringLiteral("-")) lines.removeLast();
  return lines;
}

// Opens the widget's context menu from the keyboard and hands the menu,
// while it is open, to `look`; the menu is closed afterwards.
void WithContextMenu(QWidget& widget, const std::function<void(QMenu&)>& look) {
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      poll.stop();
      look(*menu);
      if (menu->isVisible()) menu->close();
    }
  });
  poll.start(10);
  const QPoint at(4, 4);
  QContextMenuEvent event(QContextMenuEvent::Keyboard, at, widget.mapToGlobal(at));
  QCoreApplication::sendEvent(&widget, &event);
}

}  // namespace

class NumberFieldTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QWidget> window_;
  NumberField* field_ = nullptr;
  QWidget* other_ = nullptr;  // where the focus goes when it leaves the field

  void MakeField(int min, int max, const QString& text) {
    window_ = std::make_unique<QWidget>();
    field_ = new NumberField(min, max, text, window_.get());
    field_->setGeometry(8, 8, 73, 24);
    other_ = new QLineEdit(window_.get());
    other_->setGeometry(8, 40, 73, 24);
    window_->resize(100, 72);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    field_->setFocus();
    QTRY_VERIFY(field_->hasFocus());
  }

  // Selects all, deletes it and types the text, as a user does.
  void Retype(const QString& text) {
    field_->lineEdit()->selectAll();
    QTest::keyClick(field_, Qt::Key_Delete);
    QTest::keyClicks(field_, text);
  }

  QString Shown() const { return field_->lineEdit()->text(); }

  // The user typed 250 into a 1..200 field and a picture corrected it.
  void TypeAndCorrect250() {
    MakeField(1, 200, QStringLiteral("100"));
    Retype(QStringLiteral("250"));
    field_->Correct("250", "200");
    QCOMPARE(Shown(), QStringLiteral("250"));
    QVERIFY(field_->Typing());
  }

  static void Send(QWidget* to, QEvent* event) { QCoreApplication::sendEvent(to, event); }

  // Long enough for the pause to have ended, had nothing held it.
  static void WaitPastThePause() { QTest::qWait(int(FieldTyping::kPause.count()) + 500); }

  // Patient enough for the pause, even in a slow build.
  static constexpr int kPatienceMs = 10'000;

 private slots:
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
    QTest::newRow("above the range steps down from 200")
        << 1 << 200 << "250" << Action::DownArrow << "199";
    QTest::newRow("above the range cannot step up") << 1 << 200 << "250" << Action::UpKey << "250";
    QTest::newRow("letters read as the lowest number") << 1 << 200 << "abc" << Action::UpKey << "2";
    QTest::newRow("a lone sign steps from 0") << -180 << 180 << "-" << Action::UpKey << "1";
    QTest::newRow("page up, ten steps") << 1 << 200 << "100" << Action::PageUp << "110";
    QTest::newRow("page up stops at 200") << 1 << 200 << "195" << Action::PageUp << "200";
    QTest::newRow("page down from a lone sign") << -180 << 180 << "-" << Action::PageDown << "-10";
    QTest::newRow("longitude down to -180") << -180 << 180 << "-179" << Action::DownKey << "-180";
    QTest::newRow("longitude stops at -180")
        << -180 << 180 << "-180" << Action::DownArrow << "-180";
    QTest::newRow("longitude wheel stops at -180")
        << -180 << 180 << "-180" << Action::WheelDown << "-180";
    QTest::newRow("longitude up to 180") << -180 << 180 << "179" << Action::UpArrow << "180";
    QTest::newRow("longitude stops at 180") << -180 << 180 << "180" << Action::UpKey << "180";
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
    Retype(typed);
    QCOMPARE(Shown(), typed);
    QCOMPARE(QString::fromStdString(field_->Text()), typed);
  }

  void aCorrectionWaitsUntilTheTypingEnds_data() {
    QTest::addColumn<TypingEnd>("end");
    QTest::newRow("the focus leaves the field") << TypingEnd::FocusLeaves;
    QTest::newRow("Enter") << TypingEnd::Enter;
    QTest::newRow("a pause without a key") << TypingEnd::Pause;
  }

  void aCorrectionWaitsUntilTheTypingEnds() {
    QFETCH(TypingEnd, end);
    TypeAndCorrect250();
    switch (end) {
      case TypingEnd::FocusLeaves:
        other_->setFocus();
        break;
      case TypingEnd::Enter:
        QTest::keyClick(field_, Qt::Key_Return);
        break;
      case TypingEnd::Pause:
        break;
    }
    QTRY_COMPARE_WITH_TIMEOUT(Shown(), QStringLiteral("200"), kPatienceMs);
    QVERIFY(!field_->Typing());
  }

  // Shown while the field has the focus, the correction is selected: the
  // next keys replace it rather than add to it.
  void theNextKeysReplaceACorrectionShownAfterThePause() {
    TypeAndCorrect250();
    QTRY_COMPARE_WITH_TIMEOUT(Shown(), QStringLiteral("200"), kPatienceMs);
    QVERIFY(field_->hasFocus());
    QCOMPARE(field_->lineEdit()->selectedText(), QStringLiteral("200"));
    QTest::keyClicks(field_, QStringLiteral("60"));
    QCOMPARE(Shown(), QStringLiteral("60"));
  }

  // Emptied, a rest longer than the pause with pictures now and then, 24
  // typed and the focus gone: 24, never "1" nor "124".
  void anEmptiedFieldTakesWhatIsTypedAfterARest() {
    MakeField(1, 200, QStringLiteral("100"));
    field_->lineEdit()->selectAll();
    QTest::keyClick(field_, Qt::Key_Backspace);
    field_->Correct("", "1");
    WaitPastThePause();
    field_->Correct("", "1");
    QCOMPARE(Shown(), QString());
    QTest::keyClicks(field_, QStringLiteral("24"));
    other_->setFocus();
    QCOMPARE(Shown(), QStringLiteral("24"));
  }

  // The emptied field's correction shows at Enter, selected.
  void anEmptiedFieldIsCorrectedAtEnter() {
    MakeField(1, 200, QStringLiteral("100"));
    field_->lineEdit()->selectAll();
    QTest::keyClick(field_, Qt::Key_Backspace);
    field_->Correct("", "1");
    WaitPastThePause();
    QCOMPARE(Shown(), QString());
    QTest::keyClick(field_, Qt::Key_Return);
    QCOMPARE(Shown(), QStringLiteral("1"));
    QCOMPARE(field_->lineEdit()->selectedText(), QStringLiteral("1"));
  }

  // A lone "-" reads 0, but "-75" typed on is what the field keeps.
  void aCorrectionOfAnEarlierTextIsDropped() {
    MakeField(-180, 180, QStringLiteral("13"));
    Retype(QStringLiteral("-"));
    field_->Correct("-", "0");
    QCOMPARE(Shown(), QStringLiteral("-"));
    QTest::keyClicks(field_, QStringLiteral("75"));
    other_->setFocus();
    QCOMPARE(Shown(), QStringLiteral("-75"));
  }

  // Nobody typed: the correction shows at once, focus or not.
  void withoutTypingACorrectionShowsAtOnce() {
    MakeField(1, 200, QStringLiteral("250"));
    QVERIFY(!field_->Typing());
    field_->Correct("250", "200");
    QCOMPARE(Shown(), QStringLiteral("200"));
    field_->ShowText("abc");
    other_->setFocus();
    field_->Correct("abc", "1");
    QCOMPARE(Shown(), QStringLiteral("1"));
  }

  // A held key repeats as releases and presses marked as repeats; only its
  // own release lets the pause end the typing, not a repeat's.
  void notWhileAKeyIsHeld() {
    TypeAndCorrect250();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QKeyEvent repeatedRelease(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier, QString(),
                              true);
    QKeyEvent repeatedPress(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, QString(), true);
    Send(field_, &press);
    Send(field_, &repeatedRelease);
    Send(field_, &repeatedPress);
    Send(field_, &repeatedRelease);
    WaitPastThePause();
    QCOMPARE(Shown(), QStringLiteral("250"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    Send(field_, &release);
    QTRY_COMPARE_WITH_TIMEOUT(Shown(), QStringLiteral("200"), kPatienceMs);
  }

  // While an input method composes, its text is not yet the field's; a
  // correction would throw the composition away.
  void notWhileAnInputMethodComposes() {
    TypeAndCorrect250();
    QInputMethodEvent composing(QStringLiteral("ä"), {});
    Send(field_, &composing);
    WaitPastThePause();
    QCOMPARE(Shown(), QStringLiteral("250"));
    QInputMethodEvent committed;
    committed.setCommitString(QString());
    Send(field_, &committed);
    QTRY_COMPARE_WITH_TIMEOUT(Shown(), QStringLiteral("200"), kPatienceMs);
  }

  // What an input method commits is typed like any key.
  void aCommittedCompositionIsTyped() {
    MakeField(1, 200, QStringLiteral("100"));
    field_->lineEdit()->selectAll();
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("60"));
    Send(field_, &committed);
    QCOMPARE(Shown(), QStringLiteral("60"));
    QVERIFY(field_->Typing());
  }

  // The field builds its menu without reading the clipboard, whose owner
  // may not answer; it is Qt's spin box menu all the same, in Qt's German
  // words, with "Einfügen" offered (here the clipboard holds a text).
  void theContextMenuIsQtsSpinBoxMenu_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("typed");
    // text: the field's; selected: all of it; typed: by the user, so that
    // there is something to undo.
    QTest::newRow("as set") << "100" << false << false;
    QTest::newRow("all selected") << "100" << true << false;
    QTest::newRow("typed") << "57" << false << true;
    QTest::newRow("typed and selected") << "57" << true << true;
    QTest::newRow("at the top") << "200" << false << false;
    QTest::newRow("at the bottom, empty") << "" << false << true;
  }

  void theContextMenuIsQtsSpinBoxMenu() {
    QFETCH(QString, text);
    QFETCH(bool, selected);
    QFETCH(bool, typed);
    QGuiApplication::clipboard()->setText(QStringLiteral("42"));
    MakeField(1, 200, typed ? QStringLiteral("100") : text);
    auto* qt = new QtMenuSpinBox(window_.get());
    qt->lineEdit()->setText(field_->lineEdit()->text());
    if (typed) {
      for (QWidget* box : {static_cast<QWidget*>(field_), static_cast<QWidget*>(qt)}) {
        box->setFocus();
        auto* edit = box->findChild<QLineEdit*>();
        edit->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
      }
    }
    if (selected) {
      field_->lineEdit()->selectAll();
      qt->lineEdit()->selectAll();
    }
    const std::string number = text.toStdString();
    qt->Enabled = QAbstractSpinBox::StepNone;
    if (field_->Arrows().CanStepUp(number)) qt->Enabled |= QAbstractSpinBox::StepUpEnabled;
    if (field_->Arrows().CanStepDown(number)) qt->Enabled |= QAbstractSpinBox::StepDownEnabled;
    QStringList ours, qts;
    WithContextMenu(*field_, [&](QMenu& menu) { ours = MenuLines(menu); });
    WithContextMenu(*qt, [&](QMenu& menu) { qts = MenuLines(menu); });
    QVERIFY(!qts.isEmpty());
    QCOMPARE(ours, qts);
    QVERIFY(ours.contains(QStringLiteral("Einf&ügen [Strg+V]")));
  }

  // Every way to paste puts the clipboard's text where the cursor or the
  // selection is, as typing would.
  void pastesTheClipboardsText_data() {
    QTest::addColumn<PasteWay>("way");
    QTest::newRow("Strg+V") << PasteWay::StrgV;
    QTest::newRow("Umschalt+Einfg") << PasteWay::UmschaltEinfg;
    QTest::newRow("Einfügen") << PasteWay::Einfuegen;
  }

  void pastesTheClipboardsText() {
    QFETCH(PasteWay, way);
    QGuiApplication::clipboard()->setText(QStringLiteral("42"));
    MakeField(1, 200, QStringLiteral("100"));
    field_->lineEdit()->setSelection(1, 2);
    switch (way) {
      case PasteWay::StrgV:
        QTest::keyClick(field_, Qt::Key_V, Qt::ControlModifier);
        break;
      case PasteWay::UmschaltEinfg:
        QTest::keyClick(field_, Qt::Key_Insert, Qt::ShiftModifier);
        break;
      case PasteWay::Einfuegen:
        WithContextMenu(*field_, [](QMenu& menu) {
          for (QAction* action : menu.actions()) {
            if (action->text().startsWith(QStringLiteral("Einf&ügen"))) action->trigger();
          }
        });
        break;
    }
    QTRY_COMPARE(Shown(), QStringLiteral("142"));
    QVERIFY(field_->Typing());
  }

  void arrowsSitAtTheRightEndOfTheField() {
    MakeField(1, 200, QStringLiteral("100"));
    const QRect up = ArrowRect(*field_, QStyle::SC_SpinBoxUp);
    const QRect down = ArrowRect(*field_, QStyle::SC_SpinBoxDown);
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
