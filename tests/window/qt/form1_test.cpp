// The main window offscreen: its design values, the menu handlers and
// their check marks, the fields as the picture corrects them, the radio
// buttons, activation and what screen readers hear.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <bit>
#include <cmath>
#include <memory>

#include "form/form_layout.h"
#include "form/panel_layout.h"
#include "form1_probe.h"
#include "hub_pixels.h"
#include "recording_canvas.h"
#include "time/utc_clock.h"
#include "window/qt/form1.h"
#include "window_test_classes.h"

namespace quivendel {
namespace {

using namespace std::chrono;

// A winter noon in Berlin: the dials read MMEZ 50:00:00 and MWZ 45:83:33.
constexpr Instant kWinterNoon = sys_days{2024y / January / 15} + 11h;
constexpr Instant kSummerNoon = sys_days{2024y / July / 15} + 10h;
// 03:00 in winter: the hour hand of the first dial stands at an eighth of
// the day, clear of the texts above and below the centre.
constexpr Instant kWinterThree = sys_days{2024y / January / 15} + 2h;

const QColor kWhite(255, 255, 255);

// One picture drawn through the window's own picture method.
RecordingCanvas RecordPicture(TForm1& form) {
  RecordingCanvas recorder;
  form.PaintBox1Paintwmf(recorder);
  return recorder;
}

// Minute marks: maroon lines from 0.95 R to R, far shorter than the hour
// marks (0.8 R to R) at any radius the design allows.
int MinuteMarks(const RecordingCanvas& picture, int radius) {
  int marks = 0;
  for (const CanvasOp& line : picture.OfKind(OpKind::Line)) {
    const double length = std::hypot(line.P2.X - line.P1.X, line.P2.Y - line.P1.Y);
    if (line.Pen.Color == clMaroon && length < 0.1 * radius) ++marks;
  }
  return marks;
}

// The blue lines that start at (cx, cy): the three hands of that dial.
std::vector<CanvasOp> Hands(const RecordingCanvas& picture, TPoint centre) {
  std::vector<CanvasOp> hands;
  for (const CanvasOp& line : picture.OfKind(OpKind::Line)) {
    if (line.Pen.Color == clBlue && line.P1 == centre) hands.push_back(line);
  }
  return hands;
}

int CheckedRadioButtons(const TForm1& form) {
  int checked = 0;
  for (const QRadioButton* button : form.findChildren<QRadioButton*>()) {
    checked += int{button->isChecked()};
  }
  return checked;
}

NumberField* Field(const TForm1& form, const char* name) {
  return Part<NumberField>(form, name);
}

QString TextOf(const TForm1& form, const char* name) {
  return Field(form, name)->lineEdit()->text();
}

QAction* Item(const TForm1& form, const char* name) {
  return Part<QAction>(form, name);
}

// The radio button with this caption.
QRadioButton* ModeButton(const TForm1& form, const QString& caption) {
  for (QRadioButton* button : form.findChildren<QRadioButton*>()) {
    if (button->text() == caption) return button;
  }
  qFatal("no radio button %s", qPrintable(caption));
}

void Retype(NumberField* field, const QString& text) {
  field->lineEdit()->selectAll();
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, text);
}

}  // namespace

class Form1Test : public QObject {
  Q_OBJECT

  std::shared_ptr<FixedClock> clock_;
  std::unique_ptr<TForm1> form_;

  void Open(Instant instant = kWinterNoon) {
    clock_ = std::make_shared<FixedClock>(instant);
    form_ = std::make_unique<TForm1>(clock_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }

  void Activate() {
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }

  // The field, with the keyboard focus in the active window.
  NumberField* Focused(const char* name) {
    Activate();
    NumberField* field = Field(*form_, name);
    field->setFocus();
    [&] { QTRY_VERIFY(field->hasFocus()); }();
    return field;
  }

  // Selects all and deletes it, then types the text a key at a time with a
  // picture after each; the field's text must stay what was typed so far.
  // Returns the field's text at the end.
  QString TypeKeyByKey(NumberField* field, const QString& text) {
    field->lineEdit()->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    PaintBox()->repaint();
    QString typed;
    for (const QChar key : text) {
      QTest::keyClicks(field, key);
      typed += key;
      PaintBox()->repaint();
      if (field->lineEdit()->text() != typed) break;
    }
    return field->lineEdit()->text();
  }

  QWidget* PaintBox() const { return Part<QWidget>(*form_, "PaintBox1"); }
  QWidget* Panel() const { return Part<QWidget>(*form_, "Panel1"); }

  // The paint box as the screen shows it: its paint event, through the
  // bitmap and the canvas.
  QImage Screen() const { return PaintBox()->grab().toImage(); }

  // The clock moves the picture on at the timer's next tick.
  void AwaitPictureOf(Instant instant) const {
    QTRY_VERIFY(TForm1Probe::PictureInstant(*form_) == instant);
  }

 private slots:
  void cleanup() { form_.reset(); }

  void startsWithTheDesignValues() {
    Open();
    QCOMPARE(form_->windowTitle(), QStringLiteral("Quivendel"));
    QVERIFY(TForm1Probe::SecondDialShown(*form_));
    QCOMPARE(TForm1Probe::Direction(*form_), 1);
    QCOMPARE(std::bit_cast<std::uint64_t>(TForm1Probe::AngleOffset(*form_)),
             std::uint64_t{0x3FF921FB54442D18});
    QVERIFY(Item(*form_, "zweiteUhr1")->isChecked());
    QVERIFY(Item(*form_, "mathematischeRichtung1")->isChecked());
    QVERIFY(Item(*form_, "Zeitbezeichnungen1")->isChecked());
    QVERIFY(!Item(*form_, "Kopieren1")->isCheckable() && !Item(*form_, "Ende1")->isCheckable());
    QVERIFY(Item(*form_, "N1")->isSeparator());
    QCOMPARE(TextOf(*form_, "se_grundzahl"), QStringLiteral("100"));
    QCOMPARE(TextOf(*form_, "se_tagstunden"), QStringLiteral("100"));
    QCOMPARE(TextOf(*form_, "se_laenge"), QStringLiteral("13"));
    QVERIFY(Part<QRadioButton>(*form_, "RadioButton1")->isChecked());
    QCOMPARE(CheckedRadioButtons(*form_), 1);
    QCOMPARE(Field(*form_, "se_grundzahl")->Arrows().Min(), 1);
    QCOMPARE(Field(*form_, "se_tagstunden")->Arrows().Max(), 200);
    QCOMPARE(Field(*form_, "se_laenge")->Arrows().Min(), -180);
    QCOMPARE(Field(*form_, "se_laenge")->Arrows().Max(), 180);
    QCOMPARE(form_->Settings(), ClockSettings{});
  }

  // Every caption once, with the letter its mnemonic underlines; no two
  // items of one menu share a letter.
  void captionsAndMnemonics() {
    Open();
    QCOMPARE(Part<QMenu>(*form_, "Datei1")->title(), QStringLiteral("&Datei"));
    QCOMPARE(Part<QMenu>(*form_, "Einstellungen1")->title(), QStringLiteral("E&instellungen"));
    QCOMPARE(Item(*form_, "Kopieren1")->text(), QStringLiteral("&Kopieren"));
    QCOMPARE(Item(*form_, "Ende1")->text(), QStringLiteral("&Ende"));
    QCOMPARE(Item(*form_, "zweiteUhr1")->text(), QStringLiteral("&zweite Uhr"));
    QCOMPARE(Item(*form_, "mathematischeRichtung1")->text(),
             QStringLiteral("&mathematische Richtung"));
    QCOMPARE(Item(*form_, "Zeitbezeichnungen1")->text(), QStringLiteral("Zeit&bezeichnungen"));
    QCOMPARE(Item(*form_, "Kopieren1")->shortcut(), QKeySequence(QKeySequence::Copy));
    QCOMPARE(Item(*form_, "Kopieren1")->shortcut().toString(QKeySequence::NativeText),
             QStringLiteral("Strg+C"));
    QCOMPARE(Item(*form_, "Ende1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(Item(*form_, "Ende1")->shortcut().toString(QKeySequence::NativeText),
             QStringLiteral("Strg+Q"));
    QCOMPARE(Part<QMenu>(*form_, "Hilfe1")->title(), QStringLiteral("&Hilfe"));
    QCOMPARE(Item(*form_, "Ueber1")->text(), QStringLiteral("&Über Quivendel …"));
    const QList<QAction*> menus = form_->menuBar()->actions();
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus.last()->menu(), Part<QMenu>(*form_, "Hilfe1"));
    QCOMPARE(Part<QLabel>(*form_, "Label1")->text(), QStringLiteral("Grundzahl"));
    QCOMPARE(Part<QLabel>(*form_, "Label2")->text(), QStringLiteral("Stunden/Tag"));
    QCOMPARE(Part<QLabel>(*form_, "Label3")->text(), QStringLiteral("geogr.Länge"));
    QCOMPARE(Part<QRadioButton>(*form_, "RadioButton1")->text(), QStringLiteral("Weltzeit"));
    QCOMPARE(Part<QRadioButton>(*form_, "RadioButton2")->text(), QStringLiteral("Sternzeit"));
    QCOMPARE(Part<QRadioButton>(*form_, "RadioButton3")->text(), QStringLiteral("Ortszeit"));
    QCOMPARE(Part<QMenuBar>(*form_, "MainMenu1"), form_->menuBar());
    QVERIFY(Part<QTimer>(*form_, "Timer1")->isActive());
  }

  // The panel's captions, fields and radio buttons stand inside it from left
  // to right; a caption grows rather than being cut off when this machine's
  // font is wider than the design's, and still ends before its field.
  void panelControlsStandLeftToRight() {
    Open();
    std::vector<const QWidget*> controls;
    for (const FieldDesign& design : kFieldDesigns) {
      const auto* label = Part<QLabel>(*form_, design.LabelName);
      const auto* field = Part<QWidget>(*form_, design.FieldName);
      QVERIFY(label->width() >= label->sizeHint().width());
      QVERIFY2(label->geometry().right() < field->x(), design.LabelName);
      controls.push_back(label);
      controls.push_back(field);
    }
    for (const RadioButtonDesign& design : kRadioButtonDesigns) {
      controls.push_back(Part<QWidget>(*form_, design.Name));
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
      QCOMPARE(controls[i]->parentWidget(), Panel());
      QVERIFY(Panel()->rect().contains(controls[i]->geometry()));
      if (i > 0) QVERIFY(controls[i - 1]->x() < controls[i]->x());
    }
  }

  void paintBoxAndPanelHaveTheirDesignSizes() {
    Open();
    QCOMPARE(PaintBox()->size(), QSize(940, 495));
    QCOMPARE(Panel()->height(), 41);
    QCOMPARE(Panel()->width(), PaintBox()->width());
    QCOMPARE(Panel()->mapTo(form_.get(), QPoint(0, 0)),
             PaintBox()->mapTo(form_.get(), QPoint(0, 495)));
    QCOMPARE(form_->height(), Panel()->mapTo(form_.get(), QPoint(0, 41)).y());
    QCOMPARE(Panel()->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(Panel()->font().pixelSize(), 13);
    const QImage panel = Panel()->grab().toImage();
    QCOMPARE(panel.pixelColor(4, 4), QColor(240, 240, 240));
    QCOMPARE(panel.pixelColor(470, 36), QColor(240, 240, 240));
    // The frame, once the platform has put one around the window, in the
    // middle of the screen.
    const QRect desktop = form_->screen()->availableGeometry();
    QTRY_VERIFY(form_->frameGeometry() != form_->geometry());
    const QRect outer = form_->frameGeometry();
    QVERIFY(std::abs(outer.center().x() - desktop.center().x()) <= 1);
    QVERIFY(std::abs(outer.center().y() - desktop.center().y()) <= 1);
  }

  // On a screen smaller than the window (run on a 640 x 480 screen), the
  // frame fills it from the top left: title bar, menu and panel all on it,
  // the panel in the rows the form lays it out in for that width, and every
  // control of it on the screen, Sternzeit too.
  void aSmallScreenHoldsTheWholeWindow() {
    Open();
    const QRect desktop = form_->screen()->availableGeometry();
    if (desktop.width() >= 956) QSKIP("the screen holds the design's window");
    QTRY_VERIFY(form_->frameGeometry() != form_->geometry());
    QTRY_COMPARE(form_->frameGeometry(), desktop);
    QTRY_COMPARE(Panel()->height(), LayOutPanel(Panel()->width(), true).Height);
    QVERIFY(Panel()->height() > kPanelHeight);
    std::vector<const QWidget*> parts{form_->menuBar(), Panel()};
    for (const RadioButtonDesign& design : kRadioButtonDesigns) {
      parts.push_back(Part<QWidget>(*form_, design.Name));
    }
    for (const FieldDesign& design : kFieldDesigns) {
      parts.push_back(Part<QWidget>(*form_, design.FieldName));
    }
    for (const QWidget* part : parts) {
      const QRect onScreen(part->mapToGlobal(QPoint(0, 0)), part->size());
      QVERIFY2(part->isVisible(), part->objectName().toLatin1());
      QVERIFY2(desktop.contains(onScreen), part->objectName().toLatin1());
    }
  }

  void aRestoredPlaceIsOnTheScreen_data() {
    QTest::addColumn<QPoint>("restored");  // the frame's top-left when the window was left
    QTest::addColumn<QSize>("size");       // inside the frame
    QTest::addColumn<QString>("opens");    // where the frame goes now
    // The offscreen screen is 2560 x 2048.
    QTest::newRow("where it was") << QPoint(300, 200) << QSize(700, 400) << "there";
    QTest::newRow("partly off the right") << QPoint(2400, 200) << QSize(700, 400) << "inside";
    QTest::newRow("title bar above the screen") << QPoint(300, -500) << QSize(700, 400) << "top";
    QTest::newRow("title bar right of it") << QPoint(2540, 200) << QSize(700, 400) << "inside";
    QTest::newRow("larger than the screen") << QPoint(10, 10) << QSize(8000, 6000) << "filling";
    QTest::newRow("too small") << QPoint(300, 200) << QSize(108, 1) << "least";
  }

  void aRestoredPlaceIsOnTheScreen() {
    QFETCH(QPoint, restored);
    QFETCH(QSize, size);
    QFETCH(QString, opens);
    clock_ = std::make_shared<FixedClock>(kWinterNoon);
    form_ = std::make_unique<TForm1>(clock_);
    form_->RestorePlace({restored.x(), restored.y(), size.width(), size.height()});
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QTRY_VERIFY(form_->frameGeometry() != form_->geometry());
    const QRect desktop = form_->screen()->availableGeometry();
    const QRect outer = form_->frameGeometry();
    QVERIFY(desktop.contains(outer));
    if (opens == "there") {
      QTRY_COMPARE(form_->frameGeometry().topLeft(), restored);
      QCOMPARE(form_->size(), size);
    } else if (opens == "inside") {
      QTRY_COMPARE(form_->frameGeometry().right(), desktop.right());
      QCOMPARE(outer.top(), restored.y());
      QCOMPARE(form_->size(), size);
    } else if (opens == "top") {
      QTRY_COMPARE(form_->frameGeometry().top(), desktop.top());
      QCOMPARE(outer.left(), restored.x());
      QCOMPARE(form_->size(), size);
    } else if (opens == "least") {
      QTRY_COMPARE(form_->frameGeometry().topLeft(), restored);
      QCOMPARE(form_->size(), form_->minimumSize());
      QCOMPARE(PaintBox()->size(), QSize(369, 240));
    } else {
      QTRY_COMPARE(form_->frameGeometry(), desktop);
    }
    const WindowPlace place = form_->Place();
    QCOMPARE(QPoint(place.X, place.Y), form_->frameGeometry().topLeft());
    QCOMPARE(QSize(place.Width, place.Height), form_->size());
  }

  // A window beyond a window's bitmap (8192 x 8192 device pixels) shows its
  // picture, drawn at a lower ratio and stretched: white, with the hubs
  // where the picture of its size has them, and not black.
  void aHugeWindowShowsItsPicture() {
    Open();
    form_->resize(9000, form_->height() - PaintBox()->height() + 9000);
    QTRY_COMPARE(PaintBox()->size(), QSize(9000, 9000));
    for (const QPoint hub : {QPoint(2250, 4500), QPoint(6750, 4500)}) {
      const QImage around =
          PaintBox()->grab(QRect(hub - QPoint(50, 50), QSize(100, 100))).toImage();
      const qreal ratio = around.devicePixelRatio();
      QVERIFY(HasHub(around, qRound(50 * ratio), qRound(50 * ratio)));
      QCOMPARE(around.pixelColor(2, 2), QColor(Qt::white));
    }
    const QImage corner = PaintBox()->grab(QRect(0, 0, 40, 40)).toImage();
    QCOMPARE(corner.pixelColor(5, 5), QColor(Qt::white));
  }

  // Two dials with their hubs where the design puts them, on white.
  void theScreenShowsTwoDials() {
    Open();
    const QImage screen = Screen();
    QVERIFY(HasHub(screen, 235, 247));
    QVERIFY(HasHub(screen, 705, 247));
    QCOMPARE(screen.pixelColor(3, 3), kWhite);
    QCOMPARE(screen.pixelColor(470, 247), kWhite);
    QCOMPARE(screen.pixelColor(936, 491), kWhite);
  }

  // On a screen of device pixel ratio 2 the bitmap has twice the pixels
  // each way; the picture keeps its logical coordinates. (Run with
  // QT_SCALE_FACTOR=2; at ratio 1 there is nothing to see.)
  void highDensityScreensGetSharpPictures() {
    Open();
    const qreal ratio = PaintBox()->devicePixelRatioF();
    if (ratio == 1) QSKIP("the screen has device pixel ratio 1");
    const QImage screen = Screen();
    QCOMPARE(screen.size(), QSize(qRound(940 * ratio), qRound(495 * ratio)));
    QVERIFY(HasHub(screen, qRound(235 * ratio), qRound(247 * ratio)));
    QVERIFY(HasHub(screen, qRound(705 * ratio), qRound(247 * ratio)));
    // A 1-pixel line of the picture is two device pixels wide, both solid:
    // the face's outline at the top of the first dial (y = 247 - 217).
    const int top = qRound((247 - 217) * ratio);
    QCOMPARE(screen.pixelColor(qRound(235 * ratio), top), QColor(0, 0, 0));
    QCOMPARE(screen.pixelColor(qRound(235 * ratio), top + 1), QColor(0, 0, 0));
  }

  void thePictureFollowsTheWindowsSize() {
    Open();
    // The panel takes two rows at that width.
    form_->resize(600, form_->height() - 95 + 41);
    QTRY_COMPARE(Panel()->height(), 2 * 41);
    QTRY_COMPARE(PaintBox()->size(), QSize(600, 400));
    const QImage screen = Screen();
    QCOMPARE(screen.size(), QSize(600, 400));
    QVERIFY(HasHub(screen, 150, 200));
    QVERIFY(HasHub(screen, 450, 200));
  }

  // The window is never made smaller than 369 x 240 for the paint box
  // above the panel, below the menu bar; the panel there has three rows
  // with two dials, one with one dial.
  void theWindowKeepsItsLeastSize() {
    Open();
    form_->resize(1, 1);
    QTRY_COMPARE(PaintBox()->size(), QSize(369, 240));
    QCOMPARE(Panel()->size(), QSize(369, 3 * 41));
    QCOMPARE(form_->size(), form_->minimumSize());
    Item(*form_, "zweiteUhr1")->trigger();
    form_->resize(1, 1);
    QTRY_COMPARE(PaintBox()->size(), QSize(369, 240));
    QCOMPARE(Panel()->size(), QSize(369, 41));
    QCOMPARE(form_->size(), form_->minimumSize());
  }

  // A window system that ignores the window's least size (an X server
  // without a window manager) may still make the paint box too small for a
  // dial: it gets its picture, or none, without failing.
  void tinyWindowsDoNotFail() {
    Open();
    form_->setMinimumSize(0, 0);
    form_->resize(30, form_->height() - 495 + 10);
    QTRY_COMPARE(PaintBox()->size(), QSize(30, 10));
    QCOMPARE(Screen().size(), QSize(30, 10));
    form_->resize(30, form_->height() - 10);
    QTRY_COMPARE(PaintBox()->height(), 0);
    PaintBox()->repaint();
  }

  void zweiteUhrSetsTheWidthWhateverItWas() {
    Open();
    const int height = form_->height();
    form_->resize(700, height);
    QTRY_COMPARE(PaintBox()->width(), 700);
    Item(*form_, "zweiteUhr1")->trigger();
    QVERIFY(!Item(*form_, "zweiteUhr1")->isChecked());
    QVERIFY(!TForm1Probe::SecondDialShown(*form_));
    QTRY_COMPARE(PaintBox()->width(), 472);
    QCOMPARE(form_->height(), height);
    QVERIFY(HasHub(Screen(), 236, 247));
    QVERIFY(!TForm1Probe::LastReport(*form_).Second.has_value());

    Item(*form_, "zweiteUhr1")->trigger();
    QVERIFY(Item(*form_, "zweiteUhr1")->isChecked());
    QVERIFY(TForm1Probe::SecondDialShown(*form_));
    QTRY_COMPARE(PaintBox()->width(), 940);
    QCOMPARE(PaintBox()->height(), 495);
    QVERIFY(HasHub(Screen(), 705, 247));
  }

  // A click on an item toggles it once, and its handler follows the new
  // state: twice is back where it started.
  void menuClicksToggleOnce() {
    Open();
    Item(*form_, "zweiteUhr1")->trigger();
    QVERIFY(!Item(*form_, "zweiteUhr1")->isChecked());
    QVERIFY(!TForm1Probe::SecondDialShown(*form_));
    Item(*form_, "mathematischeRichtung1")->trigger();
    QVERIFY(!Item(*form_, "mathematischeRichtung1")->isChecked());
    QCOMPARE(TForm1Probe::Direction(*form_), -1);
    Item(*form_, "mathematischeRichtung1")->trigger();
    QCOMPARE(TForm1Probe::Direction(*form_), 1);
    Item(*form_, "Zeitbezeichnungen1")->trigger();
    QVERIFY(!Item(*form_, "Zeitbezeichnungen1")->isChecked());
    QVERIFY(!form_->Settings().LabelsShown);
  }

  void mathematischeRichtungMirrorsAndMirrorsBack() {
    Open(kWinterThree);
    const QImage counterClockwise = Screen();
    const RecordingCanvas before = RecordPicture(*form_);

    Item(*form_, "mathematischeRichtung1")->trigger();
    QVERIFY(!Item(*form_, "mathematischeRichtung1")->isChecked());
    QCOMPARE(TForm1Probe::Direction(*form_), -1);
    QVERIFY(Screen() != counterClockwise);
    const RecordingCanvas mirrored = RecordPicture(*form_);
    const TPoint centre{235, 247};
    const auto handsBefore = Hands(before, centre);
    const auto handsMirrored = Hands(mirrored, centre);
    QCOMPARE(handsBefore.size(), std::size_t{3});
    QCOMPARE(handsMirrored.size(), handsBefore.size());
    for (std::size_t i = 0; i < handsBefore.size(); ++i) {
      QCOMPARE(handsMirrored[i].P2.X, handsBefore[i].P2.X);
      QCOMPARE(handsMirrored[i].P2.Y - centre.Y, centre.Y - handsBefore[i].P2.Y);
    }
    // An eighth of the day: the hour hand points up and right, then down and right.
    QVERIFY(handsBefore[0].P2.X > centre.X && handsBefore[0].P2.Y < centre.Y);

    Item(*form_, "mathematischeRichtung1")->trigger();
    QVERIFY(Item(*form_, "mathematischeRichtung1")->isChecked());
    QCOMPARE(TForm1Probe::Direction(*form_), 1);
    QCOMPARE(Screen(), counterClockwise);
  }

  void zeitbezeichnungenHidesTheLabels() {
    Open();
    const RecordingCanvas labelled = RecordPicture(*form_);
    QVERIFY(labelled.HasText("MMEZ"));
    QVERIFY(labelled.HasText("MWZ"));
    Item(*form_, "Zeitbezeichnungen1")->trigger();
    QVERIFY(!Item(*form_, "Zeitbezeichnungen1")->isChecked());
    const RecordingCanvas bare = RecordPicture(*form_);
    QVERIFY(!bare.HasText("MMEZ"));
    QVERIFY(!bare.HasText("MWZ"));
    QVERIFY(bare.HasText("12:00:00"));  // the dials keep their texts
    Item(*form_, "Zeitbezeichnungen1")->trigger();
    QVERIFY(RecordPicture(*form_).HasText("MMEZ"));
  }

  void activationComputesSummerTime() {
    Open(kSummerNoon);
    Activate();
    QVERIFY(TForm1Probe::SummerTime(*form_));
    PaintBox()->repaint();
    QCOMPARE(TForm1Probe::LastReport(*form_).First.Label, std::string("MMESZ"));
  }

  // Every picture follows the clock into the new season, with no
  // activation: the label, world time and the flag itself.
  void everyPictureFollowsTheSeason() {
    Open(kWinterNoon);
    Activate();
    QVERIFY(!TForm1Probe::SummerTime(*form_));
    clock_->Set(kSummerNoon);
    AwaitPictureOf(kSummerNoon);
    QCOMPARE(TForm1Probe::LastReport(*form_).First.Label, std::string("MMESZ"));
    QCOMPARE(TForm1Probe::LastReport(*form_).Second->CivilText, std::string("10:00:00"));
    QVERIFY(TForm1Probe::SummerTime(*form_));
    clock_->Set(kWinterNoon);
    AwaitPictureOf(kWinterNoon);
    QCOMPARE(TForm1Probe::LastReport(*form_).First.Label, std::string("MMEZ"));
    QVERIFY(!TForm1Probe::SummerTime(*form_));
  }

  // Never shown, never activated, never painted: the flag keeps its start.
  void summerTimeStartsUnset() {
    clock_ = std::make_shared<FixedClock>(kSummerNoon);
    const TForm1 hidden(clock_);
    QVERIFY(!TForm1Probe::SummerTime(hidden));
  }

  // 250 typed stays while the user types, and the dials already have 200
  // minute marks; the field shows 200 once the focus leaves it.
  void typedGrundzahlIsCorrectedWhenTheTypingEnds() {
    Open();
    NumberField* field = Focused("se_grundzahl");
    Retype(field, QStringLiteral("250"));
    const RecordingCanvas picture = RecordPicture(*form_);
    QCOMPARE(MinuteMarks(picture, 215), 2 * 200);
    QCOMPARE(TextOf(*form_, "se_grundzahl"), QStringLiteral("250"));
    Focused("se_tagstunden");
    PaintBox()->repaint();
    QCOMPARE(TextOf(*form_, "se_grundzahl"), QStringLiteral("200"));
  }

  // Key by key, with a picture after every key as at any typing speed: the
  // field keeps every prefix, though "" and "-" read as 0, and the second
  // dial shows local mean time for 75 degrees west: 12:00 less six hours.
  void aNegativeLongitudeCanBeTyped() {
    Open();
    QTest::mouseClick(ModeButton(*form_, QStringLiteral("Ortszeit")), Qt::LeftButton);
    const QString typed = TypeKeyByKey(Focused("se_laenge"), QStringLiteral("-75"));
    QCOMPARE(typed, QStringLiteral("-75"));
    QCOMPARE(TForm1Probe::LastReport(*form_).Second->CivilText, std::string("06:00:00"));
    QTest::qWait(int(FieldTyping::kPause.count()) + 500);
    PaintBox()->repaint();
    QCOMPARE(TextOf(*form_, "se_laenge"), QStringLiteral("-75"));
  }

  // The empty field reads 1, but 60 typed into it is 60, not 160.
  void aNewGrundzahlCanBeTyped() {
    Open();
    QCOMPARE(TypeKeyByKey(Focused("se_grundzahl"), QStringLiteral("60")), QStringLiteral("60"));
    QCOMPARE(MinuteMarks(RecordPicture(*form_), 215), 2 * 60);
  }

  void lettersBecomeTheReadNumberWhenTheFocusLeaves_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");
    // field: typed "abc" into, in Ortszeit; shown: after Tab.
    QTest::newRow("se_grundzahl") << "se_grundzahl"
                                  << "1";
    QTest::newRow("se_tagstunden") << "se_tagstunden"
                                   << "1";
    QTest::newRow("se_laenge") << "se_laenge"
                               << "0";
  }

  void lettersBecomeTheReadNumberWhenTheFocusLeaves() {
    QFETCH(QString, field);
    QFETCH(QString, shown);
    Open();
    QTest::mouseClick(ModeButton(*form_, QStringLiteral("Ortszeit")), Qt::LeftButton);
    NumberField* typedInto = Focused(qPrintable(field));
    Retype(typedInto, QStringLiteral("abc"));
    PaintBox()->repaint();
    QCOMPARE(TextOf(*form_, qPrintable(field)), QStringLiteral("abc"));
    QTest::keyClick(typedInto, Qt::Key_Tab);
    QTRY_VERIFY(!typedInto->hasFocus());
    PaintBox()->repaint();
    QCOMPARE(TextOf(*form_, qPrintable(field)), shown);
  }

  void longitudeIsCorrectedOnlyWhereItIsRead_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // mode: the radio button clicked; typed: into se_laenge; shown: after a picture.
    QTest::newRow("Sternzeit letters") << "Sternzeit"
                                       << "abc"
                                       << "0";
    QTest::newRow("Ortszeit letters") << "Ortszeit"
                                      << "abc"
                                      << "0";
    QTest::newRow("Ortszeit east of 180") << "Ortszeit"
                                          << "250"
                                          << "180";
    QTest::newRow("Sternzeit west of -180") << "Sternzeit"
                                            << "-999"
                                            << "-180";
    QTest::newRow("Weltzeit does not read it") << "Weltzeit"
                                               << "abc"
                                               << "abc";
  }

  void longitudeIsCorrectedOnlyWhereItIsRead() {
    QFETCH(QString, mode);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Open();
    QRadioButton* button = ModeButton(*form_, mode);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->isChecked());
    Retype(Field(*form_, "se_laenge"), typed);
    PaintBox()->repaint();
    QCOMPARE(TextOf(*form_, "se_laenge"), shown);
  }

  void exactlyOneRadioButtonIsChecked_data() {
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QString>("label");
    // clicked: 1..3 for RadioButton1..3; label: the second dial's then.
    QTest::newRow("Sternzeit") << 2 << "MSZ";
    QTest::newRow("Ortszeit") << 3 << "MOZ";
    QTest::newRow("Weltzeit again") << 1 << "MWZ";
  }

  void exactlyOneRadioButtonIsChecked() {
    QFETCH(int, clicked);
    QFETCH(QString, label);
    Open();
    // Away from the default first.
    QTest::mouseClick(Part<QRadioButton>(*form_, "RadioButton2"), Qt::LeftButton);
    QRadioButton* button =
        Part<QRadioButton>(*form_, qPrintable(QStringLiteral("RadioButton%1").arg(clicked)));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->isChecked());
    QCOMPARE(CheckedRadioButtons(*form_), 1);
    PaintBox()->repaint();
    QCOMPARE(QString::fromStdString(TForm1Probe::LastReport(*form_).Second->Label), label);
  }

  // The focus starts in Grundzahl, where a caret and a frame show it; a
  // Space there chooses no radio button.
  void theFocusStartsInTheFirstField() {
    Open();
    Activate();
    NumberField* first = Field(*form_, "se_grundzahl");
    QTRY_VERIFY(first->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(Part<QRadioButton>(*form_, "RadioButton1")->isChecked());
    QCOMPARE(CheckedRadioButtons(*form_), 1);
  }

  void tabReachesOnlyWhatTheWindowShows_data() {
    QTest::addColumn<bool>("secondDial");
    QTest::addColumn<QStringList>("reached");
    // secondDial: "zweite Uhr"; reached: what Tab stops at, in any order.
    QTest::newRow("two dials") << true
                               << QStringList{"RadioButton1", "se_grundzahl", "se_tagstunden",
                                              "se_laenge"};
    QTest::newRow("one dial") << false << QStringList{"se_grundzahl", "se_tagstunden"};
  }

  // Tab and Shift+Tab round the window: only controls the client area
  // shows, of the radio buttons only the checked one, and each field with
  // its whole text selected.
  void tabReachesOnlyWhatTheWindowShows() {
    QFETCH(bool, secondDial);
    QFETCH(QStringList, reached);
    Open();
    if (!secondDial) {
      Item(*form_, "zweiteUhr1")->trigger();
      QTRY_COMPARE(PaintBox()->width(), kOneDialWidth);
    }
    Focused("se_grundzahl");
    const QRect client = form_->centralWidget()->rect();
    for (const Qt::KeyboardModifiers direction : {Qt::NoModifier, Qt::ShiftModifier}) {
      QSet<QString> visited;
      for (int i = 0; i < 2 * reached.size() + 2; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, direction);
        QWidget* focus = QApplication::focusWidget();
        while (focus != nullptr && focus->objectName().isEmpty()) focus = focus->parentWidget();
        QVERIFY(focus != nullptr);
        const QRect box(focus->mapTo(form_->centralWidget(), QPoint(0, 0)), focus->size());
        QVERIFY2(client.intersects(box), qPrintable(focus->objectName()));
        visited.insert(focus->objectName());
        if (auto* field = qobject_cast<NumberField*>(focus)) {
          QCOMPARE(field->lineEdit()->selectedText(), field->lineEdit()->text());
        }
      }
      QCOMPARE(visited, QSet<QString>(reached.begin(), reached.end()));
    }
  }

  // Shift+Tab from the first field enters the radio group at its checked
  // button; Left and Right move within the group, left to right as the
  // buttons stand, and choose.
  void theArrowsChooseWithinTheRadioGroup() {
    Open();
    Focused("se_grundzahl");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(Part<QRadioButton>(*form_, "RadioButton1")->hasFocus());
    const struct {
      Qt::Key Key;
      const char* Chosen;
      const char* Label;
    } steps[] = {{Qt::Key_Right, "RadioButton2", "MSZ"},
                 {Qt::Key_Left, "RadioButton1", "MWZ"},
                 {Qt::Key_Left, "RadioButton3", "MOZ"},
                 {Qt::Key_Right, "RadioButton1", "MWZ"}};
    for (const auto& step : steps) {
      QTest::keyClick(QApplication::focusWidget(), step.Key);
      auto* chosen = Part<QRadioButton>(*form_, step.Chosen);
      QVERIFY2(chosen->hasFocus() && chosen->isChecked(), step.Chosen);
      QCOMPARE(CheckedRadioButtons(*form_), 1);
      PaintBox()->repaint();
      QCOMPARE(TForm1Probe::LastReport(*form_).Second->Label, std::string(step.Label));
    }
  }

  // A picture that changes nothing leaves the text alone, so the cursor
  // stays where the user is typing.
  void picturesDoNotDisturbTyping() {
    Open();
    NumberField* field = Field(*form_, "se_grundzahl");
    field->setFocus();
    field->lineEdit()->setCursorPosition(1);
    PaintBox()->repaint();
    PaintBox()->repaint();
    QCOMPARE(field->lineEdit()->cursorPosition(), 1);
  }

  void screenReadersHearTheReadings() {
    Open();
    PaintBox()->repaint();
    const QString readings = QStringLiteral("MMEZ 50:00:00, 12:00:00; MWZ 45:83:33, 11:00:00");
    QCOMPARE(PaintBox()->accessibleName(), readings);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(PaintBox());
    QVERIFY(box != nullptr);
    QCOMPARE(box->text(QAccessible::Name), readings);
    clock_->Set(kWinterNoon + 1h);
    AwaitPictureOf(kWinterNoon + 1h);
    QVERIFY(PaintBox()->accessibleName().startsWith(QStringLiteral("MMEZ 54:16:66, 13:00:00")));
  }

  // Strg+C is "Kopieren" unless a field has a selection to copy.
  void strgCCopiesThePictureOrTheSelection() {
    Open();
    Activate();
    QClipboard* clipboard = QGuiApplication::clipboard();
    NumberField* field = Field(*form_, "se_tagstunden");
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    field->lineEdit()->deselect();
    clipboard->setText(QStringLiteral("before"));
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(clipboard->mimeData()->hasFormat(QStringLiteral("image/svg+xml")));

    field->lineEdit()->selectAll();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("100"));
    QVERIFY(!clipboard->mimeData()->hasFormat(QStringLiteral("image/svg+xml")));
  }

  // A click on the picture takes the focus and the selection from the
  // field, so the next Strg+C copies the clock.
  void aClickOnThePictureLeavesStrgCToTheClock() {
    Open();
    Activate();
    QClipboard* clipboard = QGuiApplication::clipboard();
    NumberField* field = Field(*form_, "se_grundzahl");
    field->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(field->hasFocus());
    field->lineEdit()->selectAll();
    QTest::mouseClick(PaintBox(), Qt::LeftButton, {}, QPoint(470, 247));
    QTRY_VERIFY(PaintBox()->hasFocus());
    QVERIFY(!field->lineEdit()->hasSelectedText());
    clipboard->setText(QStringLiteral("before"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(clipboard->mimeData()->hasFormat(QStringLiteral("image/svg+xml")));
    QVERIFY(clipboard->text().startsWith(QStringLiteral("MMEZ 50:00:00 12:00:00\n")));
  }

  void endeClosesTheWindow() {
    Open();
    form_->Ende1Click();
    QVERIFY(!form_->isVisible());
  }

  // Strg+Q ends the program as "Ende" does, from the picture and from a field.
  void strgQClosesTheWindow_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("picture") << QStringLiteral("PaintBox1");
    QTest::newRow("field") << QStringLiteral("se_laenge");
  }

  void strgQClosesTheWindow() {
    QFETCH(QString, focus);
    Open();
    Activate();
    auto* widget = Part<QWidget>(*form_, qPrintable(focus));
    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus() || QApplication::focusWidget() == widget->focusProxy());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!form_->isVisible());
  }

  // "Über Quivendel …" shows the box with name, version, licence and the
  // Qt it runs on, over the window, which goes on when it is closed.
  void theAboutBoxNamesVersionLicenceAndQt() {
    Open();
    QString title;
    QString text;
    bool overTheWindow = false;
    QTimer::singleShot(0, this, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (box == nullptr) return;
      title = box->windowTitle();
      if (const auto* message = qobject_cast<QMessageBox*>(box)) text = message->text();
      overTheWindow = box->parentWidget() == form_.get();
      box->close();
    });
    Item(*form_, "Ueber1")->trigger();
    QCOMPARE(title, QStringLiteral("Über Quivendel"));
    QVERIFY2(text.startsWith(QStringLiteral("Quivendel " QUIVENDEL_VERSION "\n")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("GPL-3.0-or-later")));
    QVERIFY(text.contains(QStringLiteral("Copyright © 2026")));
    QVERIFY(text.endsWith(QStringLiteral("Mit Qt ") + QString::fromLatin1(qVersion())));
    QVERIFY(overTheWindow);
    QVERIFY(form_->isVisible());
  }

  // Screen readers name each field by its caption and hear the number the
  // picture reads from its text, in the field's range; the radio buttons
  // and the menu's items are named by their captions.
  void screenReadersHearTheControlsNamesAndValues_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::newRow("start") << "se_grundzahl"
                           << "Grundzahl"
                           << "100" << 100 << 1 << 200;
    QTest::newRow("above its range") << "se_grundzahl"
                                     << "Grundzahl"
                                     << "250" << 200 << 1 << 200;
    QTest::newRow("letters") << "se_tagstunden"
                             << "Stunden/Tag"
                             << "abc" << 1 << 1 << 200;
    QTest::newRow("hexadecimal") << "se_tagstunden"
                                 << "Stunden/Tag"
                                 << "$18" << 24 << 1 << 200;
    QTest::newRow("west") << "se_laenge"
                          << "geogr.Länge"
                          << "-20" << -20 << -180 << 180;
  }

  void screenReadersHearTheControlsNamesAndValues() {
    QFETCH(QString, field);
    QFETCH(QString, caption);
    QFETCH(QString, typed);
    QFETCH(int, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    Open();
    Field(*form_, qPrintable(field))->lineEdit()->setText(typed);
    QAccessibleInterface* box =
        QAccessible::queryAccessibleInterface(Field(*form_, qPrintable(field)));
    QVERIFY(box != nullptr);
    QCOMPARE(box->role(), QAccessible::SpinBox);
    QCOMPARE(box->text(QAccessible::Name), caption);
    QAccessibleValueInterface* number = box->valueInterface();
    QVERIFY(number != nullptr);
    QCOMPARE(number->currentValue().toInt(), value);
    QCOMPARE(number->minimumValue().toInt(), minimum);
    QCOMPARE(number->maximumValue().toInt(), maximum);
    // Set by a screen reader, the value goes into the field as its text.
    number->setCurrentValue(minimum);
    QCOMPARE(TextOf(*form_, qPrintable(field)), QString::number(minimum));

    for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
      auto* button = Part<QRadioButton>(*form_, name);
      QAccessibleInterface* radio = QAccessible::queryAccessibleInterface(button);
      QCOMPARE(radio->role(), QAccessible::RadioButton);
      QCOMPARE(radio->text(QAccessible::Name), button->text());
    }
    QStringList items;
    for (const char* menu : {"Datei1", "Einstellungen1", "Hilfe1"}) {
      QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Part<QMenu>(*form_, menu));
      for (int i = 0; i < list->childCount(); ++i) {
        if (list->child(i)->role() == QAccessible::MenuItem)
          items << list->child(i)->text(QAccessible::Name);
      }
    }
    QCOMPARE(items, (QStringList{"Kopieren", "Ende", "zweite Uhr", "mathematische Richtung",
                                 "Zeitbezeichnungen", "Kompaktansicht", "Immer im Vordergrund",
                                 "Über Quivendel …"}));
  }
};

std::unique_ptr<QObject> MakeForm1Test() {
  return std::make_unique<Form1Test>();
}

}  // namespace quivendel

#include "form1_test.moc"
