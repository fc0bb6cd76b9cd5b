// The compact view's picture is quivendel-render's picture of the design
// size at the view's scale times the screen's device pixel ratio, pixel for
// pixel, in the middle of a white paint box; and its hands point where the
// readouts of the same moment say. At 240, 470 and 1880 pixels wide, for
// moments whose hands point every way; run at device pixel ratio 1 and,
// with QT_SCALE_FACTOR=2, at 2.
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "form1_probe.h"
#include "hand_moments.h"
#include "readout_hands.h"
#include "window/qt/form1.h"
#include "window/qt/number_field.h"
#include "window_test_classes.h"

namespace quivendel {
namespace {

// The design picture's sizes, as the issue states them.
constexpr int kTwoDials = 940;
constexpr int kOneDial = 472;
constexpr int kHigh = 495;

// What quivendel-render writes for the row: its readout as text, or with a
// scale its PNG at that scale.
QByteArray Rendered(const HandMoment& row, std::optional<double> scale) {
  QStringList arguments = {QStringLiteral("--at"),    QString::fromStdString(MomentText(row.At)),
                           QStringLiteral("--base"),  QString::fromLatin1(row.Base),
                           QStringLiteral("--hours"), QString::fromLatin1(row.Hours)};
  if (scale) {
    arguments << QStringLiteral("--format") << QStringLiteral("png") << QStringLiteral("--scale")
              << QString::number(*scale, 'g', 17);
  } else {
    arguments << QStringLiteral("--format") << QStringLiteral("text");
  }
  if (row.Clockwise) arguments << QStringLiteral("--clockwise");
  if (row.OneDial)
    arguments << QStringLiteral("--one-dial") << QStringLiteral("--size")
              << QStringLiteral("472x495");
  QProcess render;
  render.start(QStringLiteral(QUIVENDEL_RENDER_PROGRAM), arguments);
  if (!render.waitForFinished(30000) || render.exitCode() != 0) return {};
  return render.readAllStandardOutput();
}

// The first of the pixels in which the images differ, and how many do.
QString Differences(const QImage& shown, const QImage& expected) {
  if (shown.size() != expected.size()) return QStringLiteral("sizes differ");
  qint64 count = 0;
  QString first;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb a = shown.pixel(x, y) | 0xff000000u;
      const QRgb b = expected.pixel(x, y) | 0xff000000u;
      if (a == b) continue;
      if (count++ == 0) {
        first = QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(a, 8, 16, QLatin1Char('0'))
                    .arg(b, 8, 16, QLatin1Char('0'));
      }
    }
  }
  return count == 0 ? QString()
                    : QStringLiteral("%1 pixels differ, first %2").arg(count).arg(first);
}

}  // namespace

class CompactPictureTest : public QObject {
  Q_OBJECT

  std::shared_ptr<FixedClock> clock_;
  std::unique_ptr<TForm1> form_;

  // The window at the row's moment, set as a user sets it, in the compact
  // view with its paint box of that size.
  void Open(const HandMoment& row, QSize box) {
    clock_ = std::make_shared<FixedClock>(InstantOf(row));
    form_ = std::make_unique<TForm1>(clock_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    Part<NumberField>(*form_, "se_grundzahl")->lineEdit()->setText(QString::fromLatin1(row.Base));
    Part<NumberField>(*form_, "se_tagstunden")->lineEdit()->setText(QString::fromLatin1(row.Hours));
    if (row.Clockwise) Part<QAction>(*form_, "mathematischeRichtung1")->trigger();
    if (row.OneDial) Part<QAction>(*form_, "zweiteUhr1")->trigger();
    Part<QAction>(*form_, "Kompaktansicht1")->trigger();
    QTRY_VERIFY(!form_->menuBar()->isVisible());
    form_->resize(box);
    QTRY_COMPARE(PaintBox().size(), box);
  }

  QWidget& PaintBox() const { return *Part<QWidget>(*form_, "PaintBox1"); }

 private slots:
  void cleanup() { form_.reset(); }

  void isTheRenderedPictureAtItsScale_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("width");
    // One width a process (QUIVENDEL_COMPACT_WIDTH): once Qt has drawn the
    // texts untransformed, it draws their edges at ratio 4 a little
    // otherwise than a process that has not, which quivendel-render is.
    const int only = qEnvironmentVariableIntValue("QUIVENDEL_COMPACT_WIDTH");
    for (const int width : {240, 470, 1880}) {
      if (only != 0 && width != only) continue;
      for (std::size_t i = 0; i < HandMoments().size(); i += 3) {
        const QByteArray name = QByteArray(HandMoments()[i].Name) + " " + QByteArray::number(width);
        QTest::newRow(name.constData()) << static_cast<int>(i) << width;
      }
    }
  }

  // The paint box as wide as the picture at width / 940 (of one dial: as
  // near as whole pixels go) and a little higher: the whole picture is that
  // wide, with white rows above and below it.
  void isTheRenderedPictureAtItsScale() {
    QFETCH(int, index);
    QFETCH(int, width);
    const HandMoment& row = HandMoments()[static_cast<std::size_t>(index)];
    const int designWidth = row.OneDial ? kOneDial : kTwoDials;
    const int boxWidth =
        static_cast<int>(std::lround(designWidth * width / static_cast<double>(kTwoDials)));
    const double scale = static_cast<double>(boxWidth) / designWidth;
    const QSize box(boxWidth, static_cast<int>(std::ceil(kHigh * scale)) + 3);
    Open(row, box);
    const qreal ratio = PaintBox().devicePixelRatioF();
    const double at = scale * ratio;

    const QImage rendered = QImage::fromData(Rendered(row, at), "PNG");
    QVERIFY(!rendered.isNull());
    QCOMPARE(rendered.width(), static_cast<int>(std::lround(designWidth * at)));
    QCOMPARE(rendered.height(), static_cast<int>(std::lround(kHigh * at)));
    const QImage screen = PaintBox().grab().toImage();
    QCOMPARE(screen.size(), box * ratio);
    const QPoint corner((screen.width() - rendered.width()) / 2,
                        (screen.height() - rendered.height()) / 2);
    const QImage picture = screen.copy(QRect(corner, rendered.size()));
    const QString faults = Differences(picture, rendered);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    for (const QPoint white :
         {QPoint(screen.width() / 2, 0), QPoint(screen.width() / 2, screen.height() - 1)}) {
      QCOMPARE(screen.pixelColor(white), QColor(Qt::white));
    }

    const QByteArray text = Rendered(row, std::nullopt);
    const std::vector<ReadoutTurns> turns =
        TurnsOfReadoutText(text.toStdString(), std::stoi(row.Base), std::stoi(row.Hours));
    QCOMPARE(turns.size(), row.OneDial ? 1u : 2u);
    // Below half the design size the thinnest hands are fainter than the
    // reading back can tell from the texts they cross; there the picture is
    // quivendel-render's, pixel for pixel, as above.
    if (at < 0.5) return;
    const std::string hands = ReadoutHandFaults(picture, at, turns, !row.Clockwise);
    QVERIFY2(hands.empty(), (hands + text.toStdString()).c_str());
    QVERIFY(!ReadoutHandFaults(picture, at, turns, row.Clockwise).empty());
  }
};

std::unique_ptr<QObject> MakeCompactPictureTest() {
  return std::make_unique<CompactPictureTest>();
}

}  // namespace quivendel

#include "compact_picture_test.moc"
