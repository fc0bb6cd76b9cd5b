// "Kopieren" offscreen: what lands on the clipboard, read back as the SVG
// document, as that document drawn again, as the PNG's pixels and as the
// enhanced metafile's records; its text beside quivendel-render's, and the
// sizes all flavours state on screens that tell sizes good and bad.
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QXmlStreamReader>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "emf_reader.h"
#include "form/copy_frame.h"
#include "form1_probe.h"
#include "hub_pixels.h"
#include "picture/clock_picture.h"
#include "recording_canvas.h"
#include "screen_cases.h"
#include "stepping_clock.h"
#include "test_picture.h"
#include "time/utc_clock.h"
#include "window/qt/form1.h"
#include "window/qt/picture_mime.h"
#include "window_test_classes.h"

namespace quivendel {
namespace {

using namespace std::chrono;

// 15 January 2024, 12:00 in Berlin.
constexpr Instant kWinterNoon = sys_days{2024y / January / 15} + 11h;

const QString kSvg = QStringLiteral("image/svg+xml");
const QString kPng = QStringLiteral("image/png");
const QString kUtf8Text = QString::fromLatin1(kUtf8TextMimeType);

// The offscreen screen tells 650.24 mm over 2560 px, 100 pixels an inch:
// 940 x 495 px are 238.76 x 125.73 mm.
constexpr std::int64_t kDesignFrameWidth = 23876;
constexpr std::int64_t kDesignFrameHeight = 12573;

const QMimeData& Clipboard() {
  return *QGuiApplication::clipboard()->mimeData();
}

QByteArray CopiedSvg() {
  return Clipboard().data(kSvg);
}

QImage CopiedPng() {
  return QImage::fromData(Clipboard().data(kPng), "PNG");
}

// The SVG document drawn by Qt's own SVG renderer at its view box size.
QImage DrawnSvg(const QByteArray& svg, QSize size) {
  QSvgRenderer renderer(svg);
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

// The width or height of the SVG document, in millimetres.
double SvgMillimetres(const QByteArray& svg, const char* side) {
  const QRegularExpression length(
      QStringLiteral(R"(<svg[^>]* %1="([0-9.]+)mm")").arg(QLatin1String(side)));
  const QRegularExpressionMatch match = length.match(QString::fromUtf8(svg));
  return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

bool HasText(const QByteArray& svg, const char* text) {
  return svg.contains(QByteArray(">") + text + "<");
}

std::string CopiedEmf() {
  return Clipboard().data(QString::fromLatin1(kEmfMimeTypes[0])).toStdString();
}

// What quivendel-render prints for the instant and its arguments.
QString RenderedText(Instant instant, QStringList arguments) {
  const auto ms = duration_cast<milliseconds>(instant.time_since_epoch()).count();
  const QString at =
      QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).toString(Qt::ISODateWithMs);
  arguments << QStringLiteral("--at") << at << QStringLiteral("--format") << QStringLiteral("text");
  QProcess render;
  render.start(QStringLiteral(QUIVENDEL_RENDER_PROGRAM), arguments);
  if (!render.waitForFinished(10000) || render.exitCode() != 0) return QStringLiteral("(failed)");
  return QString::fromUtf8(render.readAllStandardOutput());
}

// The SVG's width and height in millimetres and its view box's size.
struct SvgSizes {
  double WidthMm = -1;
  double HeightMm = -1;
  double ViewWidth = -1;
  double ViewHeight = -1;
};

double Millimetres(QStringView length) {
  return length.endsWith(u"mm") ? length.chopped(2).toDouble() : -1;
}

// Read by Qt's XML parser from the document's root element.
SvgSizes SvgSizesOf(const QByteArray& svg) {
  QXmlStreamReader reader(svg);
  while (!reader.atEnd() && !reader.isStartElement()) reader.readNext();
  SvgSizes sizes;
  if (reader.name() != u"svg") return sizes;
  const QXmlStreamAttributes attributes = reader.attributes();
  sizes.WidthMm = Millimetres(attributes.value(QStringLiteral("width")));
  sizes.HeightMm = Millimetres(attributes.value(QStringLiteral("height")));
  const QStringList box = attributes.value(QStringLiteral("viewBox")).toString().split(u' ');
  if (box.size() == 4) {
    sizes.ViewWidth = box[2].toDouble();
    sizes.ViewHeight = box[3].toDouble();
  }
  return sizes;
}

// The PNG's two resolutions in pixels an inch, read by ImageMagick's
// identify from its pHYs chunk.
std::pair<double, double> PngPixelsPerInch(const QByteArray& png) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("copy.png"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size()) return {-1, -1};
  file.close();
  QProcess identify;
  identify.start(QStringLiteral("identify"),
                 {QStringLiteral("-units"), QStringLiteral("PixelsPerInch"),
                  QStringLiteral("-format"), QStringLiteral("%x %y"), path});
  if (!identify.waitForFinished(10000) || identify.exitCode() != 0) return {-1, -1};
  const QStringList both = QString::fromLatin1(identify.readAllStandardOutput()).split(u' ');
  if (both.size() != 2) return {-1, -1};
  return {both[0].toDouble(), both[1].toDouble()};
}

bool Near(double value, double expected, double relative) {
  return std::abs(value - expected) <= std::abs(expected) * relative;
}

std::vector<CanvasOp> EmfOps(OpKind kind) {
  std::vector<CanvasOp> ops;
  for (const CanvasOp& op : ReadEmf(CopiedEmf()).Ops) {
    if (op.Kind == kind) ops.push_back(op);
  }
  return ops;
}

bool EmfHasText(const char* text) {
  for (const CanvasOp& op : EmfOps(OpKind::Text)) {
    if (op.Text == text) return true;
  }
  return false;
}

// The window's picture at its defaults, written down by the recording
// canvas, with the copy's own background first.
std::vector<CanvasOp> DefaultPicture(Instant instant) {
  TestPicture picture{{}, {}, instant};
  RecordingCanvas canvas;
  canvas.SetBrushColor(clWhite);
  canvas.Rectangle(-1, -1, picture.Frame.Width + 2, picture.Frame.Height + 2);
  canvas.SetBrushStyle(TBrushStyle::bsClear);
  picture.Paint(canvas);
  return canvas.Ops();
}

// Texts without their places: the copy measures them with the bitmap's
// fonts, the recording canvas with its own fixed widths.
std::vector<std::string> WithoutTextPlaces(std::vector<CanvasOp> ops) {
  for (CanvasOp& op : ops) {
    if (op.Kind == OpKind::Text) op.P1 = op.P2 = {};
  }
  return RecordedOps(ops);
}

}  // namespace

class CopyTest : public QObject {
  Q_OBJECT

  std::shared_ptr<SteppingClock> clock_;
  std::unique_ptr<TForm1> form_;

 private slots:
  void init() {
    clock_ = std::make_shared<SteppingClock>(kWinterNoon);
    form_ = std::make_unique<TForm1>(clock_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }

  void cleanup() { form_.reset(); }

  // SVG, PNG and the readings as text together, and nothing of what was
  // there before.
  void replacesTheClipboardWithPicturesAndText() {
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    form_->kopieren1Click();
    QVERIFY(Clipboard().hasFormat(kSvg));
    QVERIFY(Clipboard().hasFormat(kPng));
    const QString readout = QStringLiteral("MMEZ 50:00:00 12:00:00\nMWZ 45:83:33 11:00:00\n");
    QCOMPARE(Clipboard().text(), readout);
    QCOMPARE(Clipboard().data(kUtf8Text), readout.toUtf8());
    const QByteArray svg = CopiedSvg();
    QVERIFY(svg.contains(R"(viewBox="0 0 940 495")"));
    QVERIFY(QRegularExpression(R"(<svg[^>]* width="[0-9.]+mm" height="[0-9.]+mm")")
                .match(QString::fromUtf8(svg))
                .hasMatch());
    QCOMPARE(CopiedPng().size(), QSize(940, 495));
    for (const char* type : kEmfMimeTypes) {
      QCOMPARE(Clipboard().data(QString::fromLatin1(type)).toStdString(), CopiedEmf());
    }
  }

  // The metafile holds the picture's operations after the copy's
  // background, framed at the screen's millimetres per pixel.
  void theMetafileHoldsThePictureFramedByTheScreen() {
    form_->kopieren1Click();
    const EmfPicture emf = ReadEmf(CopiedEmf());
    QCOMPARE(emf.Errors, std::vector<std::string>{});
    QCOMPARE(WithoutTextPlaces(emf.Ops), WithoutTextPlaces(DefaultPicture(kWinterNoon)));
    QCOMPARE(emf.Header.Frame.Right, kDesignFrameWidth);
    QCOMPARE(emf.Header.Frame.Bottom, kDesignFrameHeight);
  }

  void twoDialsInBothForms() {
    form_->kopieren1Click();
    const QImage png = CopiedPng();
    const QImage drawn = DrawnSvg(CopiedSvg(), {940, 495});
    for (const QImage& picture : {png, drawn}) {
      QVERIFY(HasHub(picture, 235, 247));
      QVERIFY(HasHub(picture, 705, 247));
      QCOMPARE(picture.pixelColor(3, 3), QColor(Qt::white));
      QCOMPARE(picture.pixelColor(470, 247), QColor(Qt::white));
    }
  }

  void withTheSecondDialHiddenItHoldsOneDial() {
    Part<QAction>(*form_, "zweiteUhr1")->trigger();
    QTRY_COMPARE(Part<QWidget>(*form_, "PaintBox1")->width(), 472);
    form_->kopieren1Click();
    QVERIFY(CopiedSvg().contains(R"(viewBox="0 0 472 495")"));
    const QImage png = CopiedPng();
    QCOMPARE(png.size(), QSize(472, 495));
    const QImage drawn = DrawnSvg(CopiedSvg(), {472, 495});
    for (const QImage& picture : {png, drawn}) {
      QVERIFY(HasHub(picture, 236, 247));
      QVERIFY(!HasHub(picture, 118, 247));
      QVERIFY(!HasHub(picture, 354, 247));
    }
    QVERIFY(HasText(CopiedSvg(), "MMEZ"));
    QVERIFY(!HasText(CopiedSvg(), "MWZ"));
    QCOMPARE(EmfOps(OpKind::Ellipse).size(), std::size_t{2});  // one face, one hub
    QCOMPARE(EmfOps(OpKind::Ellipse)[1].P1, (TPoint{236 - 7, 247 - 7}));
    QVERIFY(EmfHasText("MMEZ"));
    QVERIFY(!EmfHasText("MWZ"));
  }

  void withoutZeitbezeichnungenItHasNoLabels() {
    form_->kopieren1Click();
    QVERIFY(HasText(CopiedSvg(), "MMEZ"));
    QVERIFY(HasText(CopiedSvg(), "MWZ"));
    Part<QAction>(*form_, "Zeitbezeichnungen1")->trigger();
    form_->kopieren1Click();
    QVERIFY(!HasText(CopiedSvg(), "MMEZ"));
    QVERIFY(!HasText(CopiedSvg(), "MWZ"));
    QVERIFY(HasText(CopiedSvg(), "50:00:00"));
    QVERIFY(!EmfHasText("MMEZ"));
    QVERIFY(!EmfHasText("MWZ"));
    QVERIFY(EmfHasText("50:00:00"));
  }

  // The copy is a picture like any other: it corrects the fields itself,
  // before any tick could.
  void correctsTheFieldsLikeAnyPicture() {
    Part<QRadioButton>(*form_, "RadioButton2")->setChecked(true);
    const auto text = [this](const char* name) {
      return Part<NumberField>(*form_, name)->lineEdit();
    };
    text("se_grundzahl")->setText(QStringLiteral("250"));
    text("se_tagstunden")->setText(QStringLiteral("0"));
    text("se_laenge")->setText(QStringLiteral("abc"));
    form_->kopieren1Click();
    QCOMPARE(text("se_grundzahl")->text(), QStringLiteral("200"));
    QCOMPARE(text("se_tagstunden")->text(), QStringLiteral("1"));
    QCOMPARE(text("se_laenge")->text(), QStringLiteral("0"));
    QCOMPARE(TForm1Probe::LastReport(*form_).Second->Label, std::string("MSZ"));
  }

  // SVG, EMF and PNG show one instant, read once, even from a clock that moves an
  // hour at every reading: the PNG is the screen's picture of that instant,
  // pixel for pixel, and the SVG names its time.
  void svgAndPngShowTheSameInstant() {
    const Instant copied = kWinterNoon + 3h;  // 15:00 MEZ, 62:50:00
    clock_->Set(copied);
    clock_->StepBy(1h);
    const int readsBefore = clock_->Reads();
    form_->kopieren1Click();
    QCOMPARE(clock_->Reads(), readsBefore + 1);
    clock_->StepBy(0h);
    clock_->Set(copied);
    QTRY_VERIFY(TForm1Probe::PictureInstant(*form_) == copied);
    const QImage screen =
        Part<QWidget>(*form_, "PaintBox1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(CopiedPng().convertToFormat(QImage::Format_RGB32), screen);
    QVERIFY(HasText(CopiedSvg(), "15:00:00"));
    QVERIFY(HasText(CopiedSvg(), "62:50:00"));
    QVERIFY(HasText(CopiedSvg(), "14:00:00"));  // world time
    QVERIFY(EmfHasText("15:00:00"));
    QVERIFY(EmfHasText("62:50:00"));
    QVERIFY(EmfHasText("14:00:00"));
  }

  // Both flavours are as large as the paint box on the screen, the PNG at
  // every device pixel ratio (run again at ratio 2), and the PNG comes
  // first.
  void theFlavoursStateOneSize() {
    form_->kopieren1Click();
    QCOMPARE(Clipboard().formats().value(0), kPng);
    const QScreen& screen = *form_->screen();
    const QSize box = Part<QWidget>(*form_, "PaintBox1")->size();
    const double ratio = form_->devicePixelRatioF();
    const QImage png = CopiedPng();
    QCOMPARE(png.size(), box * ratio);
    // Logical pixels times the screen's millimetres per logical pixel,
    // across and down alike.
    const double scale = screen.physicalSize().width() / screen.size().width();
    const double expectedWidth = box.width() * scale;
    const double expectedHeight = box.height() * scale;
    const double svgWidth = SvgMillimetres(CopiedSvg(), "width");
    const double svgHeight = SvgMillimetres(CopiedSvg(), "height");
    const double pngWidth = png.width() * 1000.0 / png.dotsPerMeterX();
    const double pngHeight = png.height() * 1000.0 / png.dotsPerMeterY();
    qInfo("ratio %g: screen %gx%g mm over %dx%d; SVG %gx%g mm, PNG %gx%g mm", ratio,
          screen.physicalSize().width(), screen.physicalSize().height(), screen.size().width(),
          screen.size().height(), svgWidth, svgHeight, pngWidth, pngHeight);
    // The SVG in whole hundredths; the PNG in whole dots per metre.
    QVERIFY(std::abs(svgWidth - expectedWidth) <= 0.005);
    QVERIFY(std::abs(svgHeight - expectedHeight) <= 0.005);
    constexpr double kDotRounding = 0.05;
    QVERIFY(std::abs(pngWidth - svgWidth) <= kDotRounding);
    QVERIFY(std::abs(pngHeight - svgHeight) <= kDotRounding);
  }

  // Beyond a window's bitmap (8192 x 8192 device pixels) the PNG is the
  // picture at the largest ratio whose bitmap fits, of the window's
  // physical size as the SVG states it; no flavour is empty.
  void aHugeWindowCopiesEveryFlavourWithinTheBitmapsLimit() {
    QWidget* box = Part<QWidget>(*form_, "PaintBox1");
    form_->resize(9000, form_->height() - box->height() + 9000);
    QTRY_COMPARE(box->size(), QSize(9000, 9000));
    form_->kopieren1Click();
    // Qt reads no image over 128 MiB unless asked to.
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(0);
    const QImage png = CopiedPng();
    QImageReader::setAllocationLimit(limit);
    QVERIFY(!png.isNull());
    QVERIFY(qint64{png.width()} * png.height() <= qint64{8192} * 8192);
    QCOMPARE(png.width(), 8192);
    QCOMPARE(png.height(), 8192);
    const double ratio = png.width() / 9000.0 * form_->devicePixelRatioF();
    QVERIFY(HasHub(png, qRound(2250 * ratio), qRound(4500 * ratio)));
    QVERIFY(HasHub(png, qRound(6750 * ratio), qRound(4500 * ratio)));
    QCOMPARE(png.pixelColor(5, 5), QColor(Qt::white));
    QVERIFY(CopiedSvg().contains(R"(viewBox="0 0 9000 9000")"));
    QVERIFY(!CopiedEmf().empty());
    const double svgWidth = SvgMillimetres(CopiedSvg(), "width");
    QVERIFY(std::abs(png.width() * 1000.0 / png.dotsPerMeterX() - svgWidth) <= 0.5);
  }

  // The text is quivendel-render's for the copied instant and settings,
  // read from a clock that moves an hour at every reading.
  void theTextIsQuivendelRendersForTheCopiedInstant() {
    const Instant copied = kWinterNoon + 3h + 25min + 7s + 300ms;
    Part<QRadioButton>(*form_, "RadioButton2")->setChecked(true);
    Part<NumberField>(*form_, "se_grundzahl")->lineEdit()->setText(QStringLiteral("60"));
    Part<NumberField>(*form_, "se_tagstunden")->lineEdit()->setText(QStringLiteral("24"));
    Part<NumberField>(*form_, "se_laenge")->lineEdit()->setText(QStringLiteral("-20"));
    clock_->Set(copied);
    clock_->StepBy(1h);
    form_->kopieren1Click();
    const QString expected = RenderedText(
        copied, {QStringLiteral("--base"), QStringLiteral("60"), QStringLiteral("--hours"),
                 QStringLiteral("24"), QStringLiteral("--longitude"), QStringLiteral("-20"),
                 QStringLiteral("--mode"), QStringLiteral("sternzeit")});
    QVERIFY(expected.startsWith(QStringLiteral("MMEZ 15:25:07 15:25:07\nMSZ ")));
    QCOMPARE(Clipboard().text(), expected);
    QCOMPARE(QString::fromUtf8(Clipboard().data(kUtf8Text)), expected);
    // One dial without labels: the lines keep their labels, as quivendel-render's do.
    Part<QAction>(*form_, "zweiteUhr1")->trigger();
    Part<QAction>(*form_, "Zeitbezeichnungen1")->trigger();
    clock_->Set(copied);
    form_->kopieren1Click();
    QCOMPARE(Clipboard().text(),
             RenderedText(copied, {QStringLiteral("--base"), QStringLiteral("60"),
                                   QStringLiteral("--hours"), QStringLiteral("24"),
                                   QStringLiteral("--one-dial"), QStringLiteral("--no-labels")}));
  }

  // The PNG's two resolutions, the SVG's millimetres and view box, and
  // the metafile's frame all state the screen's one scale, to 0.1 %, on
  // screens that tell their size well, badly or not at all.
  void theFourStatementsAgreeOnEveryScreen_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("width");
    for (std::size_t i = 0; i < kScreenCases.size(); ++i) {
      for (const int width : {940, 472}) {
        QTest::addRow("%s-%d", kScreenCases[i].Name, width) << static_cast<int>(i) << width;
      }
    }
  }

  void theFourStatementsAgreeOnEveryScreen() {
    QFETCH(int, screen);
    QFETCH(int, width);
    const ScreenCase& c = kScreenCases.at(static_cast<std::size_t>(screen));
    CopyOrder order;
    order.At = kWinterNoon;
    order.Frame = {width, 495, kAngleOffset};
    order.Size = CopySizeOf(width, 495, c.Screen);
    order.Text = "MMEZ 50:00:00 12:00:00\n";
    const std::unique_ptr<QMimeData> data = PictureMimeData(RecordCopy(order));
    const double mmPerPixel = 25.4 / c.PixelsPerInch;
    constexpr double kAgree = 1e-3;

    const auto [pngX, pngY] = PngPixelsPerInch(data->data(kPng));
    QVERIFY2(Near(pngX, c.PixelsPerInch, kAgree), qPrintable(QString::number(pngX)));
    QVERIFY2(Near(pngY, c.PixelsPerInch, kAgree), qPrintable(QString::number(pngY)));

    const SvgSizes svg = SvgSizesOf(data->data(kSvg));
    QCOMPARE(svg.ViewWidth, double(width));
    QCOMPARE(svg.ViewHeight, 495.0);
    QVERIFY2(Near(svg.WidthMm / svg.ViewWidth, mmPerPixel, kAgree),
             qPrintable(QString::number(svg.WidthMm)));
    QVERIFY2(Near(svg.HeightMm / svg.ViewHeight, mmPerPixel, kAgree),
             qPrintable(QString::number(svg.HeightMm)));

    const EmfPicture emf = ReadEmf(data->data(QString::fromLatin1(kEmfMimeTypes[0])).toStdString());
    QVERIFY(Near(emf.Header.Frame.Right / 100.0 / width, mmPerPixel, kAgree));
    QVERIFY(Near(emf.Header.Frame.Bottom / 100.0 / 495, mmPerPixel, kAgree));
    QCOMPARE(emf.Header.Frame.Right / 100.0, svg.WidthMm);
    QCOMPARE(emf.Header.Frame.Bottom / 100.0, svg.HeightMm);
  }

  // The menu item and Strg+C reach the same command.
  void theMenuItemCopies() {
    QGuiApplication::clipboard()->clear();
    Part<QAction>(*form_, "Kopieren1")->trigger();
    QVERIFY(Clipboard().hasFormat(kSvg));
  }
};

std::unique_ptr<QObject> MakeCopyTest() {
  return std::make_unique<CopyTest>();
}

}  // namespace quivendel

#include "copy_test.moc"
