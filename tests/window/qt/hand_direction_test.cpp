// The window's picture and the PNG that "Kopieren" puts on the clipboard
// point every hand where the picture says: for moments whose hands point
// every way, both are read back along each hand's line, as a recording of
// the window's own picture gives it, and where the hand mirrored would
// lie. Run at device pixel ratio 1 and, with QT_SCALE_FACTOR=2, at 2.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <memory>

#include "form1_probe.h"
#include "hand_lines.h"
#include "hand_moments.h"
#include "recording_canvas.h"
#include "window/qt/form1.h"
#include "window_test_classes.h"

namespace quivendel {
namespace {

QImage CopiedPng() {
  const QMimeData& copied = *QGuiApplication::clipboard()->mimeData();
  return QImage::fromData(copied.data(QStringLiteral("image/png")), "PNG");
}

// The PNG holds device pixels; read it in the paint box's logical ones.
QImage InLogicalPixels(QImage png, QSize box) {
  png.setDevicePixelRatio(static_cast<qreal>(png.width()) / box.width());
  return png;
}

}  // namespace

class HandDirectionTest : public QObject {
  Q_OBJECT

  std::shared_ptr<FixedClock> clock_;
  std::unique_ptr<TForm1> form_;

  // The window at the row's moment with the row's settings made as a user
  // makes them.
  void Open(const HandMoment& row) {
    clock_ = std::make_shared<FixedClock>(InstantOf(row));
    form_ = std::make_unique<TForm1>(clock_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    Part<NumberField>(*form_, "se_grundzahl")->lineEdit()->setText(QString::fromLatin1(row.Base));
    Part<NumberField>(*form_, "se_tagstunden")->lineEdit()->setText(QString::fromLatin1(row.Hours));
    if (row.Clockwise) Part<QAction>(*form_, "mathematischeRichtung1")->trigger();
    if (row.OneDial) {
      Part<QAction>(*form_, "zweiteUhr1")->trigger();
      QTRY_COMPARE(PaintBox().width(), kOneDialWidth);
    }
  }

  QWidget& PaintBox() const { return *Part<QWidget>(*form_, "PaintBox1"); }

  std::vector<DialHands> WindowHands() {
    RecordingCanvas recording;
    form_->PaintBox1Paintwmf(recording);
    return HandsFromRecording(recording);
  }

 private slots:
  void cleanup() { form_.reset(); }

  void handsLieWhereThePictureHasThem_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < HandMoments().size(); ++i) {
      QTest::newRow(HandMoments()[i].Name) << static_cast<int>(i);
    }
  }

  void handsLieWhereThePictureHasThem() {
    QFETCH(int, index);
    const HandMoment& row = HandMoments()[static_cast<std::size_t>(index)];
    Open(row);
    const std::vector<DialHands> hands = WindowHands();
    QCOMPARE(hands.size(), row.OneDial ? 1u : 2u);
    const std::string tooClose = MirrorsTooClose(hands);
    QVERIFY2(tooClose.empty(), tooClose.c_str());
    const QSize box = PaintBox().size();
    const qreal ratio = PaintBox().devicePixelRatioF();

    const QImage screen = PaintBox().grab().toImage();
    QCOMPARE(screen.size(), box * ratio);
    const std::string onScreen = HandFaults(screen, hands);
    QVERIFY2(onScreen.empty(), onScreen.c_str());

    form_->kopieren1Click();
    const QImage png = CopiedPng();
    QCOMPARE(png.size(), box * ratio);
    const std::string copied = HandFaults(InLogicalPixels(png, box), hands);
    QVERIFY2(copied.empty(), copied.c_str());
  }
};

std::unique_ptr<QObject> MakeHandDirectionTest() {
  return std::make_unique<HandDirectionTest>();
}

}  // namespace quivendel

#include "hand_direction_test.moc"
