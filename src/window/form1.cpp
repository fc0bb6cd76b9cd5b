#include "window/form1.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "picture/clock_settings.h"
#include "picture/damage.h"
#include "picture/dial.h"
#include "picture/qt/painter_canvas.h"
#include "picture/qt/render_picture.h"
#include "time/day_division.h"
#include "time/second_dial.h"
#include "time/summer_time.h"
#include "window/copy_frame.h"
#include "window/copy_metafile.h"
#include "window/design_palette.h"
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

QString Caption(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Box BoxOf(const QRect& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

template <typename Component>
Component* Named(Component* component, const char* name) {
  component->setObjectName(QString::fromLatin1(name));
  return component;
}

// A label grows to its caption when the panel's font is wider than the
// one the box was designed for.
void MakeLabel(const QString& caption, const char* name, QRect box, QWidget* panel) {
  auto* label = Named(new QLabel(caption, panel), name);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  box.setWidth(std::max(box.width(), label->sizeHint().width()));
  label->setGeometry(box);
}

NumberField* MakeField(const NumberFieldRule& rule, const FieldDesign& design, QWidget* panel) {
  MakeLabel(Caption(rule.Caption), design.LabelName, design.LabelBox, panel);
  const ClockSettings start;
  auto* field =
      Named(new NumberField(rule.Min, rule.Max, QString::fromStdString(start.*rule.Text), panel),
            design.FieldName);
  field->setGeometry(design.FieldBox);
  return field;
}

QRadioButton* MakeRadioButton(const RadioButtonDesign& design, QWidget* panel) {
  auto* button = Named(new QRadioButton(Caption(NamesOf(design.Mode).Caption), panel), design.Name);
  button->setGeometry(design.Box);
  return button;
}

QAction* MakeItem(QMenu* menu, const QString& caption, const char* name) {
  return Named(menu->addAction(caption), name);
}

// A menu item with a check mark, checked at start; Qt toggles it, and the
// handler hears the new state.
template <typename Handler>
QAction* MakeCheckItem(QMenu* menu, const QString& caption, const char* name, TForm1* form,
                       Handler handler) {
  QAction* item = MakeItem(menu, caption, name);
  item->setCheckable(true);
  item->setChecked(true);
  QObject::connect(item, &QAction::toggled, form, handler);
  return item;
}

}  // namespace

TForm1::TForm1(std::shared_ptr<const UtcClock> clock, QWidget* parent)
    : QMainWindow(parent), clock_(std::move(clock)), schedule_(kFallbackRefreshRate) {
  setWindowTitle(QString::fromLatin1(kCaption));
  setFont(PixelFont(kFormFontName, kFormFontPixels));
  CreateComponents();
  FormCreate();
  SizeToDesign();
  TellSettingChanges();
  connect(this, &TForm1::SettingsChanged, this, [this] { RefreshSoon(); });
  sinceStart_.start();
  Timer1->start(0);
}

TForm1::~TForm1() {
  Timer1->stop();
}

void TForm1::CreateComponents() {
  // The form's client area has the design's colours; the menu bar above it
  // keeps the desktop's.
  auto* client = new QWidget(this);
  FillWithDesign(*client, kFormColor);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  PaintBox1 = Named(new TPaintBox(client), "PaintBox1");
  PaintBox1->SetOnPaint([this](TCanvas& canvas) { PaintBox1Paint(canvas); });
  layout->addWidget(PaintBox1, 1);
  layout->addWidget(CreatePanel());
  setCentralWidget(client);
  CreateMenu();
  CreateTimer();
}

// The settings, each control at its place in the panel; the radio buttons
// come first in the tab order, then the fields.
QWidget* TForm1::CreatePanel() {
  auto* panel = Named(new QFrame(this), "Panel1");
  panel->setFrameShape(QFrame::NoFrame);
  panel->setFixedHeight(kPanelHeight);
  panel->setFont(PixelFont(kPanelFontName, kPanelFontPixels));
  FillWithDesign(*panel, kPanelColor);

  for (std::size_t i = 0; i < kNumberFields.size(); ++i) {
    fields_[i] = MakeField(kNumberFields[i], kFieldDesigns[i], panel);
  }
  QWidget* previous = nullptr;
  for (const RadioButtonDesign& design : kRadioButtonDesigns) {
    QRadioButton* button = MakeRadioButton(design, panel);
    modeButtons_[static_cast<std::size_t>(design.Mode)] = button;
    if (previous != nullptr) setTabOrder(previous, button);
    previous = button;
  }
  modeButtons_[static_cast<std::size_t>(ClockSettings{}.Mode)]->setChecked(true);
  for (NumberField* field : fields_) {
    setTabOrder(previous, field);
    previous = field;
  }
  return panel;
}

void TForm1::CreateMenu() {
  QMenuBar* menu = Named(menuBar(), "MainMenu1");
  // The menu bar keeps the desktop's menu font; the form's font is for controls.
  menu->setFont(QApplication::font(menu));

  QMenu* datei = Named(menu->addMenu(QStringLiteral("&Datei")), "Datei1");
  QAction* kopieren = MakeItem(datei, QStringLiteral("&Kopieren"), "Kopieren1");
  kopieren->setShortcut(QKeySequence::Copy);
  connect(kopieren, &QAction::triggered, this, &TForm1::kopieren1Click);
  Named(datei->addSeparator(), "N1");
  connect(MakeItem(datei, QStringLiteral("&Ende"), "Ende1"), &QAction::triggered, this,
          &TForm1::Ende1Click);

  QMenu* einstellungen = Named(menu->addMenu(QStringLiteral("E&instellungen")), "Einstellungen1");
  zweiteUhr1 = MakeCheckItem(einstellungen, QStringLiteral("&zweite Uhr"), "zweiteUhr1", this,
                             &TForm1::zweiteUhr1Click);
  mathematischeRichtung1 =
      MakeCheckItem(einstellungen, QStringLiteral("&mathematische Richtung"),
                    "mathematischeRichtung1", this, &TForm1::mathematischeRichtung1Click);
  Zeitbezeichnungen1 = MakeCheckItem(einstellungen, QStringLiteral("Zeit&bezeichnungen"),
                                     "Zeitbezeichnungen1", this, &TForm1::Zeitbezeichnungen1Click);
}

void TForm1::TellSettingChanges() {
  const auto tell = [this] { emit SettingsChanged(); };
  for (NumberField* field : fields_)
    connect(field->lineEdit(), &QLineEdit::textChanged, this, tell);
  for (QRadioButton* button : modeButtons_) connect(button, &QRadioButton::toggled, this, tell);
  for (QAction* item : {zweiteUhr1, mathematischeRichtung1, Zeitbezeichnungen1}) {
    connect(item, &QAction::toggled, this, tell);
  }
}

// One shot per refresh of the screen, set anew at every tick.
void TForm1::CreateTimer() {
  Timer1 = Named(new QTimer(this), "Timer1");
  Timer1->setSingleShot(true);
  Timer1->setTimerType(Qt::PreciseTimer);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

// The paint box at its design size above the panel.
void TForm1::SizeToDesign() {
  resize(kPaintBoxWidth, menuBar()->sizeHint().height() + kPaintBoxHeight + kPanelHeight);
}

WindowPlace TForm1::Place() const {
  return {x(), y(), width(), height()};
}

void TForm1::RestorePlace(const WindowPlace& place) {
  resize(place.Width, place.Height);
  restoredAt_ = QPoint(place.X, place.Y);
}

// The frame, wholly on the available area of the screen that holds the
// restored title bar, or in the middle of the window's own screen; made
// smaller where the area is. Before the window is first shown its frame is
// not yet known: it is placed again once it is.
void TForm1::PlaceOnScreen() {
  const QRect inner = geometry();
  const QRect outer = frameGeometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
  std::vector<Box> areas;
  for (const QScreen* each : QGuiApplication::screens())
    areas.push_back(BoxOf(each->availableGeometry()));
  Box placed = CentredOnArea(BoxOf(screen()->availableGeometry()), outer.width(), outer.height());
  if (restoredAt_) {
    const Box wanted{restoredAt_->x(), restoredAt_->y(), outer.width(), outer.height()};
    if (const std::optional<std::size_t> area = AreaOfTitleBar(areas, wanted)) {
      placed = OnArea(areas[*area], wanted);
    }
  }
  if (placed.Width != outer.width() || placed.Height != outer.height()) {
    resize(placed.Width - frame.left() - frame.right(),
           placed.Height - frame.top() - frame.bottom());
  }
  move(placed.X, placed.Y);
}

// Placed before the platform's window is made: until then a move places
// the frame's corner, afterwards the inside's.
void TForm1::setVisible(bool visible) {
  if (visible && !placed_) {
    placed_ = true;
    PlaceOnScreen();
  }
  QMainWindow::setVisible(visible);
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
  // The platform's window, once made, tells when it is on the screen.
  if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show) {
    if (QWindow* window = windowHandle()) window->installEventFilter(this);
    FollowExposure();
  }
  // A window manager frames the window after it is shown, and moves it.
  if (event->type() == QEvent::Move && placed_ && !placedInFrame_ &&
      frameGeometry() != geometry()) {
    placedInFrame_ = true;
    PlaceOnScreen();
  }
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) emit SettingsChanged();
  return QMainWindow::event(event);
}

// At a refresh whose picture may be new: the picture of this instant is
// recorded, and the paint box asked to draw again what changed; then the
// timer sleeps until the refresh at which the picture next changes. A
// clock that stood still since the last recording changes nothing. The
// timer only asks; the paint event draws, and asks coalesce, so no two
// pictures are ever drawn at once. Off the screen the timer rests.
void TForm1::Timer1Timer() {
  if (!OnScreen()) return;
  const RefreshSchedule::Duration now(sinceStart_.nsecsElapsed());
  FollowScreenRefresh(now);
  const RefreshSchedule::Tick tick = schedule_.OnTick(now);
  if (tick.Paint) {
    const PictureKey key = CurrentKey();
    const Instant instant = clock_->Now();
    if (!latestKey_ || key != *latestKey_ || instant != latestAt_) {
      const PictureShows shows = WhatShows(key, instant);
      if (!latestKey_ || key != *latestKey_ || shows != latestShows_) {
        TakePicture(key, instant);
      } else {
        latestAt_ = instant;  // the same picture
      }
      ForecastChange(tick.Wait);
    }
  }
  const RefreshSchedule::Duration wait = tick.Wait + (forecast_.Refreshes - 1) * schedule_.Period();
  Timer1->start(std::chrono::ceil<std::chrono::milliseconds>(wait));
}

void TForm1::FollowScreenRefresh(RefreshSchedule::Duration now) {
  if (const QScreen* current = screen()) schedule_.SetRefreshRate(current->refreshRate(), now);
}

// A change of the settings shows at the next refresh, whenever the
// picture would otherwise have changed next.
void TForm1::RefreshSoon() {
  forecast_.Refreshes = 1;
  if (OnScreen()) Timer1->start(0);
}

bool TForm1::OnScreen() const {
  const QWindow* window = windowHandle();
  return window != nullptr && window->isExposed();
}

// Exposed again, the window's timer takes up the refreshes; hidden,
// minimised or unmapped, it rests after its next tick.
void TForm1::FollowExposure() {
  if (OnScreen() && !Timer1->isActive()) Timer1->start(0);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose) FollowExposure();
  return QMainWindow::eventFilter(watched, event);
}

PictureKey TForm1::CurrentKey() const {
  return {Settings(),
          {PaintBox1->width(), PaintBox1->height(), AngleOffset},
          PaintBox1->devicePixelRatioF()};
}

// The picture of the settings the controls show, at the instant, written
// down rather than drawn; its corrections go back into the fields and its
// readings to the screen readers, as any picture's.
void TForm1::TakePicture(const PictureKey& key, Instant instant) {
  SummerTime = SummerTimeAt(instant);
  ClockSettings used = key.Settings;
  PictureRecorder recorder(metrics_);
  lastReport_ = PaintClockPicture(recorder, used, key.Frame, instant);
  std::vector<PictureOp> ops = recorder.TakeOps();
  ShowChange(ops, key);
  latest_ = std::move(ops);
  latestShows_ = WhatShows(key, instant);
  latestKey_ = key;
  latestAt_ = instant;
  ShowCorrections(key.Settings, used);
  ShowReadings(lastReport_);
}

// Asks the paint box to draw again the pixels that differ from the last
// recording: all of them for another key. The boxes gather until the next
// paint brings the kept bitmap up to date.
void TForm1::ShowChange(const std::vector<PictureOp>& ops, const PictureKey& key) {
  std::optional<std::vector<DeviceBox>> changed;
  if (latestKey_ && key == *latestKey_) changed = ChangedPixels(latest_, ops, key.DevicePixelRatio);
  if (!changed) {
    pendingKnown_ = false;
    PaintBox1->update();
    return;
  }
  if (changed->empty()) return;
  pending_.insert(pending_.end(), changed->begin(), changed->end());
  PaintBox1->update(LogicalRegion(*changed, key.DevicePixelRatio));
}

// The refresh at which the picture of the settings shown next changes,
// looked for up to a second ahead.
void TForm1::ForecastChange(std::chrono::nanoseconds untilNext) {
  const PictureKey key = *latestKey_;
  const int horizon = static_cast<int>(std::ceil(schedule_.RefreshRate()));
  forecast_ = quivendel::ForecastChange(
      latestAt_, untilNext, schedule_.Period(), horizon,
      [this, &key](Instant instant) { return WhatShows(key, instant) != latestShows_; });
}

PictureShows TForm1::WhatShows(const PictureKey& key, Instant instant) const {
  ClockSettings settings = key.Settings;
  return WhatPictureShows(settings, key.Frame, instant);
}

// The kept bitmap brought to the last recording, drawn again only where it
// changed, then onto the paint box, which shows the part the paint asks
// for. A paint before the first recording, or after the settings, the box's
// size or its screen changed, records the picture itself; the time moves
// the picture on at the timer's ticks only, so that every change reaches
// the screen through the region it changed.
void TForm1::PaintBox1Paint(TCanvas& canvas) {
  const PictureKey key = CurrentKey();
  if (!latestKey_ || key != *latestKey_) TakePicture(key, clock_->Now());
  const QSize size(latestKey_->Frame.Width, latestKey_->Frame.Height);
  if (keptKey_ && *keptKey_ == *latestKey_ && pendingKnown_) {
    kept_.ShowChanges(latest_, Coarsened(std::move(pending_), kMostChangedBoxes, kChangedBoxCost));
  } else if (!kept_.Show(latest_, size, latestKey_->DevicePixelRatio, true)) {
    keptKey_.reset();
    pendingKnown_ = false;
    return;  // no bitmap of this size; the next picture tries again
  }
  pending_.clear();
  pendingKnown_ = true;
  keptKey_ = latestKey_;
  canvas.Draw(0, 0, ImageBitmap(kept_.Image()));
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
  for (std::size_t i = 0; i < kNumberFields.size(); ++i) {
    settings.*kNumberFields[i].Text = fields_[i]->Text();
  }
  settings.Mode = Mode();
  settings.SecondDialShown = SecondDialShown;
  settings.CounterClockwise = Direction > 0;
  settings.LabelsShown = Zeitbezeichnungen1->isChecked();
  return settings;
}

// The check items tell their handlers, which set the fields that follow them.
void TForm1::ShowSettings(const ClockSettings& settings) {
  for (std::size_t i = 0; i < kNumberFields.size(); ++i) {
    fields_[i]->ShowText(settings.*kNumberFields[i].Text);
  }
  modeButtons_[static_cast<std::size_t>(settings.Mode)]->setChecked(true);
  zweiteUhr1->setChecked(settings.SecondDialShown);
  mathematischeRichtung1->setChecked(settings.CounterClockwise);
  Zeitbezeichnungen1->setChecked(settings.LabelsShown);
}

SecondDialMode TForm1::Mode() const {
  for (const SecondDialModeNames& names : kSecondDialModes) {
    if (modeButtons_[static_cast<std::size_t>(names.Mode)]->isChecked()) return names.Mode;
  }
  return ClockSettings{}.Mode;
}

// Each field decides when its correction shows: not while the user types.
void TForm1::ShowCorrections(const ClockSettings& shown, const ClockSettings& used) {
  for (std::size_t i = 0; i < kNumberFields.size(); ++i) {
    const std::string& seen = shown.*kNumberFields[i].Text;
    const std::string& corrected = used.*kNumberFields[i].Text;
    if (corrected != seen) fields_[i]->Correct(seen, corrected);
  }
}

// Screen readers hear what the dials show; the name changes only with it.
void TForm1::ShowReadings(const PictureReport& report) {
  const QString readings = QString::fromStdString(ReadingsText(report));
  if (PaintBox1->accessibleName() != readings) PaintBox1->setAccessibleName(readings);
}

// The picture as PNG, as SVG and as an enhanced metafile, all of the size in
// millimetres the paint box has on the screen: all show one instant, and all
// correct the fields like any picture.
void TForm1::kopieren1Click() {
  const QSize box = PaintBox1->size();
  const QSizeF sizeMm = CopySizeMm(box);
  const Instant now = clock_->Now();
  const auto paint = [this, now](TCanvas& canvas) { PaintPicture(canvas, now); };
  CopiedPicture picture;
  picture.SizeMm = sizeMm;
  picture.Svg = RecordSvg(box, sizeMm, paint);
  picture.Emf = RecordCopyMetafile(box, sizeMm, paint);
  picture.Bitmap = RenderImage(box, devicePixelRatioF(), paint);
  if (!ReplaceClipboard(*QGuiApplication::clipboard(), PictureMimeData(picture))) {
    QMessageBox::critical(this, QString::fromLatin1(kCaption), QString::fromUtf8(kClipboardError));
  }
}

// The box's size at the screen's millimetres per logical pixel; at 96
// pixels an inch when the screen does not tell its size.
QSizeF TForm1::CopySizeMm(QSize box) const {
  const QScreen* current = screen();
  const QSizeF mm = current != nullptr ? current->physicalSize() : QSizeF();
  const QSize pixels = current != nullptr ? current->size() : QSize();
  const std::int64_t width = HundredthsOfMm(box.width(), {pixels.width(), mm.width()})
                                 .value_or(HundredthsOfMmAt96PerInch(box.width()));
  const std::int64_t height = HundredthsOfMm(box.height(), {pixels.height(), mm.height()})
                                  .value_or(HundredthsOfMmAt96PerInch(box.height()));
  constexpr double kHundredthsPerMm = 100.0;
  return {width / kHundredthsPerMm, height / kHundredthsPerMm};
}

void TForm1::Ende1Click() {
  close();
}

void TForm1::zweiteUhr1Click(bool checked) {
  SecondDialShown = checked;
  // The paint box spans the window's whole width.
  resize(SecondDialShown ? kTwoDialsWidth : kOneDialWidth, height());
}

void TForm1::mathematischeRichtung1Click(bool checked) {
  Direction = checked ? 1 : -1;
}

// The picture reads the check mark itself; the next one can come at once.
void TForm1::Zeitbezeichnungen1Click(bool /*checked*/) {
  PaintBox1->update();
}

}  // namespace quivendel
