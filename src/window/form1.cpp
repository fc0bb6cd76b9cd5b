#include "window/form1.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <bit>
#include <chrono>
#include <utility>

#include "picture/clock_settings.h"
#include "picture/dial.h"
#include "picture/qt/painter_canvas.h"
#include "picture/qt/render_picture.h"
#include "time/day_division.h"
#include "time/second_dial.h"
#include "time/summer_time.h"
#include "window/copy_frame.h"
#include "window/copy_metafile.h"
#include "window/form_layout.h"
#include "window/picture_mime.h"
#include "window/readings_text.h"

namespace quivendel {
namespace {

constexpr const char* kCaption = "Quivendel";
// The platform's word when the clipboard does not take the picture.
constexpr const char* kClipboardError = "Zwischenablage kann nicht geöffnet werden";

QFont PixelFont(const char* name, int pixels) {
  QFont font(QString::fromLatin1(name));
  font.setPixelSize(pixels);
  return font;
}

void FillWith(QWidget& widget, const QColor& color) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, color);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

// A label grows to its caption when the panel's font is wider than the
// one the box was designed for.
QLabel* MakeLabel(const QString& caption, QRect box, QWidget* panel) {
  auto* label = new QLabel(caption, panel);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  box.setWidth(std::max(box.width(), label->sizeHint().width()));
  label->setGeometry(box);
  return label;
}

QRadioButton* MakeRadioButton(const QString& caption, QRect box, QWidget* panel) {
  auto* button = new QRadioButton(caption, panel);
  button->setGeometry(box);
  return button;
}

NumberField* MakeField(const NumberFieldRule& rule, QRect box, QWidget* panel) {
  const ClockSettings start;
  auto* field =
      new NumberField(rule.Min, rule.Max, QString::fromStdString(start.*rule.Text), panel);
  field->setGeometry(box);
  return field;
}

QAction* MakeCheckItem(QMenu* menu, const QString& caption) {
  QAction* item = menu->addAction(caption);
  item->setCheckable(true);
  item->setChecked(true);
  return item;
}

// Qt toggles a checkable item before it reports the click; here the
// handlers own the check marks, so a click first undoes Qt's toggle.
template <typename Handler>
void OnClick(QAction* item, TForm1* form, Handler handler) {
  QObject::connect(item, &QAction::triggered, form, [item, form, handler] {
    if (item->isCheckable()) item->setChecked(!item->isChecked());
    (form->*handler)();
  });
}

void Toggle(QAction* item) {
  item->setChecked(!item->isChecked());
}

}  // namespace

TForm1::TForm1(std::shared_ptr<const UtcClock> clock, QWidget* parent)
    : QMainWindow(parent), clock_(std::move(clock)), schedule_(kFallbackRefreshRate) {
  setWindowTitle(QString::fromLatin1(kCaption));
  setFont(PixelFont(kFormFontName, kFormFontPixels));
  FillWith(*this, kFormColor);
  CreateComponents();
  FormCreate();
  SizeToDesign();
  sinceStart_.start();
  Timer1->start(0);
}

TForm1::~TForm1() {
  Timer1->stop();
}

void TForm1::CreateComponents() {
  auto* client = new QWidget(this);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  PaintBox1 = new TPaintBox(client);
  PaintBox1->SetOnPaint([this](TCanvas& canvas) { PaintBox1Paint(canvas); });
  layout->addWidget(PaintBox1, 1);
  CreatePanel();
  layout->addWidget(Panel1);
  setCentralWidget(client);
  CreateMenu();
  CreateTimer();
}

// The settings, each control at its place in the panel.
void TForm1::CreatePanel() {
  Panel1 = new QFrame(this);
  Panel1->setFrameShape(QFrame::NoFrame);
  Panel1->setFixedHeight(kPanelHeight);
  Panel1->setFont(PixelFont(kPanelFontName, kPanelFontPixels));
  FillWith(*Panel1, kPanelColor);

  const auto caption = [](std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  };
  const auto modeCaption = [&](SecondDialMode mode) { return caption(NamesOf(mode).Caption); };
  Label1 = MakeLabel(caption(kNumberFields[0].Caption), kLabel1Box, Panel1);
  se_grundzahl = MakeField(kNumberFields[0], kGrundzahlBox, Panel1);
  UpDown1 = &se_grundzahl->Arrows();
  Label2 = MakeLabel(caption(kNumberFields[1].Caption), kLabel2Box, Panel1);
  se_tagstunden = MakeField(kNumberFields[1], kTagstundenBox, Panel1);
  UpDown2 = &se_tagstunden->Arrows();
  Label3 = MakeLabel(caption(kNumberFields[2].Caption), kLabel3Box, Panel1);
  se_laenge = MakeField(kNumberFields[2], kLaengeBox, Panel1);
  UpDown3 = &se_laenge->Arrows();
  RadioButton3 = MakeRadioButton(modeCaption(SecondDialMode::Ortszeit), kOrtszeitBox, Panel1);
  RadioButton1 = MakeRadioButton(modeCaption(SecondDialMode::Weltzeit), kWeltzeitBox, Panel1);
  RadioButton2 = MakeRadioButton(modeCaption(SecondDialMode::Sternzeit), kSternzeitBox, Panel1);
  RadioButton1->setChecked(true);

  setTabOrder(RadioButton3, RadioButton1);
  setTabOrder(RadioButton1, RadioButton2);
  setTabOrder(RadioButton2, se_grundzahl);
  setTabOrder(se_grundzahl, se_tagstunden);
  setTabOrder(se_tagstunden, se_laenge);
}

void TForm1::CreateMenu() {
  MainMenu1 = menuBar();
  // The menu bar keeps the desktop's menu font; the form's font is for controls.
  MainMenu1->setFont(QApplication::font(MainMenu1));

  Datei1 = MainMenu1->addMenu(QStringLiteral("&Datei"));
  Kopieren1 = Datei1->addAction(QStringLiteral("&Kopieren"));
  Kopieren1->setShortcut(QKeySequence::Copy);
  N1 = Datei1->addSeparator();
  Ende1 = Datei1->addAction(QStringLiteral("&Ende"));

  Einstellungen1 = MainMenu1->addMenu(QStringLiteral("E&instellungen"));
  zweiteUhr1 = MakeCheckItem(Einstellungen1, QStringLiteral("&zweite Uhr"));
  mathematischeRichtung1 = MakeCheckItem(Einstellungen1, QStringLiteral("&mathematische Richtung"));
  Zeitbezeichnungen1 = MakeCheckItem(Einstellungen1, QStringLiteral("Zeit&bezeichnungen"));

  OnClick(Kopieren1, this, &TForm1::kopieren1Click);
  OnClick(Ende1, this, &TForm1::Ende1Click);
  OnClick(zweiteUhr1, this, &TForm1::zweiteUhr1Click);
  OnClick(mathematischeRichtung1, this, &TForm1::mathematischeRichtung1Click);
  OnClick(Zeitbezeichnungen1, this, &TForm1::Zeitbezeichnungen1Click);
}

// One shot per refresh of the screen, set anew at every tick.
void TForm1::CreateTimer() {
  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setTimerType(Qt::PreciseTimer);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

// The paint box at its design size above the panel.
void TForm1::SizeToDesign() {
  resize(kPaintBoxWidth, MainMenu1->sizeHint().height() + kPaintBoxHeight + kPanelHeight);
}

// The window with its frame in the middle of the screen; the frame is known
// once the window is about to be shown.
void TForm1::CentreOnScreen() {
  const QRect desktop = screen()->availableGeometry();
  const QSize outer = frameGeometry().size();
  move(desktop.x() + (desktop.width() - outer.width()) / 2,
       desktop.y() + (desktop.height() - outer.height()) / 2);
}

void TForm1::showEvent(QShowEvent* event) {
  if (!centred_) {
    centred_ = true;
    CentreOnScreen();
  }
  QMainWindow::showEvent(event);
}

void TForm1::FormCreate() {
  SecondDialShown = true;
  Direction = 1;
  AngleOffset = kAngleOffset;
}

void TForm1::FormActivate() {
  SummerTime = SummerTimeAt(clock_->Now());
}

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QMainWindow::event(event);
}

// The timer only asks for a picture; the paint event draws it, and asks
// coalesce, so no two pictures are ever drawn at once.
void TForm1::Timer1Timer() {
  const RefreshSchedule::Duration now(sinceStart_.nsecsElapsed());
  FollowScreenRefresh(now);
  const RefreshSchedule::Tick tick = schedule_.OnTick(now);
  if (tick.Paint) PaintBox1->update();
  Timer1->start(std::chrono::ceil<std::chrono::milliseconds>(tick.Wait));
}

void TForm1::FollowScreenRefresh(RefreshSchedule::Duration now) {
  if (const QScreen* current = screen()) schedule_.SetRefreshRate(current->refreshRate(), now);
}

// A new bitmap with the whole picture, drawn onto the paint box at (0, 0):
// the screen only receives finished pictures.
void TForm1::PaintBox1Paint(TCanvas& canvas) {
  const QImage bitmap = RenderImage(PaintBox1->size(), PaintBox1->devicePixelRatioF(),
                                    [this](TCanvas& offScreen) { PaintBox1Paintwmf(offScreen); });
  if (bitmap.isNull()) return;  // no bitmap of this size; the next refresh tries again
  canvas.Draw(0, 0, ImageBitmap(bitmap));
}

void TForm1::PaintBox1Paintwmf(TCanvas& canvas) {
  PaintPicture(canvas, clock_->Now());
}

// The picture of one instant, of the settings the controls show; the
// summer-time flag follows the instant, as the picture's label does, and
// the texts the picture corrected go back into their fields.
void TForm1::PaintPicture(TCanvas& canvas, Instant instant) {
  SummerTime = SummerTimeAt(instant);
  const ClockSettings shown = Settings();
  ClockSettings used = shown;
  const PictureFrame frame{PaintBox1->width(), PaintBox1->height(), AngleOffset};
  lastReport_ = PaintClockPicture(canvas, used, frame, instant);
  ShowCorrections(shown, used);
  ShowReadings(lastReport_);
}

ClockSettings TForm1::Settings() const {
  ClockSettings settings;
  settings.Grundzahl = se_grundzahl->Text();
  settings.Tagstunden = se_tagstunden->Text();
  settings.Laenge = se_laenge->Text();
  settings.Mode = Mode();
  settings.SecondDialShown = SecondDialShown;
  settings.CounterClockwise = Direction > 0;
  settings.LabelsShown = Zeitbezeichnungen1->isChecked();
  return settings;
}

void TForm1::ShowCorrections(const ClockSettings& shown, const ClockSettings& used) {
  NumberField* const fields[] = {se_grundzahl, se_tagstunden, se_laenge};
  for (std::size_t i = 0; i < kNumberFields.size(); ++i) {
    const std::string& corrected = used.*kNumberFields[i].Text;
    if (corrected != shown.*kNumberFields[i].Text) fields[i]->SetText(corrected);
  }
}

SecondDialMode TForm1::Mode() const {
  if (RadioButton2->isChecked()) return SecondDialMode::Sternzeit;
  if (RadioButton3->isChecked()) return SecondDialMode::Ortszeit;
  return SecondDialMode::Weltzeit;
}

// Screen readers hear what the dials show; the name changes only with it.
void TForm1::ShowReadings(const PictureReport& report) {
  const QString readings = QString::fromStdString(ReadingsText(report));
  if (PaintBox1->accessibleName() != readings) PaintBox1->setAccessibleName(readings);
}

// The picture as SVG and as an enhanced metafile, sized in millimetres from
// the screen, and the same picture as PNG: all show one instant, and all
// correct the fields like any picture.
void TForm1::kopieren1Click() {
  const QSize box = PaintBox1->size();
  const QSizeF sizeMm = CopySizeMm(box);
  const Instant now = clock_->Now();
  const auto paint = [this, now](TCanvas& canvas) { PaintPicture(canvas, now); };
  const QByteArray svg = RecordSvg(box, sizeMm, paint);
  const QByteArray emf = RecordCopyMetafile(box, sizeMm, paint);
  const QImage png = RenderImage(box, devicePixelRatioF(), paint);
  if (!ReplaceClipboard(*QGuiApplication::clipboard(), PictureMimeData(svg, emf, png))) {
    QMessageBox::critical(this, QString::fromLatin1(kCaption), QString::fromUtf8(kClipboardError));
  }
}

// The box's size at the screen's millimetres per pixel; empty when the
// screen does not tell its size (the recording then takes 96 pixels an inch).
QSizeF TForm1::CopySizeMm(QSize box) const {
  const QScreen* current = screen();
  if (current == nullptr) return {};
  const QSizeF mm = current->physicalSize();
  const QSize pixels = current->size();
  const auto width = HundredthsOfMm(box.width(), {pixels.width(), mm.width()});
  const auto height = HundredthsOfMm(box.height(), {pixels.height(), mm.height()});
  if (!width || !height) return {};
  constexpr double kHundredthsPerMm = 100.0;
  return {*width / kHundredthsPerMm, *height / kHundredthsPerMm};
}

void TForm1::Ende1Click() {
  close();
}

void TForm1::zweiteUhr1Click() {
  Toggle(zweiteUhr1);
  SecondDialShown = zweiteUhr1->isChecked();
  // The paint box spans the window's whole width.
  resize(SecondDialShown ? kTwoDialsWidth : kOneDialWidth, height());
}

void TForm1::mathematischeRichtung1Click() {
  Toggle(mathematischeRichtung1);
  Direction = -Direction;
}

void TForm1::Zeitbezeichnungen1Click() {
  Toggle(Zeitbezeichnungen1);
}

}  // namespace quivendel
