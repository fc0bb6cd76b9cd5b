#include "window/qt/form1.h"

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

#include "form/about_text.h"
#include "form/clock_settings.h"
#include "form/compact_view.h"
#include "form/copy_frame.h"
#include "form/form_layout.h"
#include "form/keyboard_focus.h"
#include "form/panel_layout.h"
#include "picture/qt/painter_canvas.h"
#include "picture/qt/render_picture.h"
#include "time/second_dial.h"
#include "window/qt/design_palette.h"
#include "window/qt/picture_mime.h"

namespace quivendel {
namespace {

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

QRect RectOf(const Box& box) {
  return {box.X, box.Y, box.Width, box.Height};
}

QColor ColorOf(TColor color) {
  return {color.R, color.G, color.B};
}

template <typename Component>
Component* Named(Component* component, const char* name) {
  component->setObjectName(QString::fromLatin1(name));
  return component;
}

void PlaceLabel(QLabel& label, const Box& box) {
  label.setGeometry(RectOf(CaptionBox(box, label.sizeHint().width())));
}

QLabel* MakeLabel(const QString& caption, const char* name, QWidget* panel) {
  auto* label = Named(new QLabel(caption, panel), name);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QRadioButton* MakeRadioButton(const RadioButtonDesign& design, QWidget* panel) {
  return Named(new QRadioButton(Caption(NamesOf(design.Mode).Caption), panel), design.Name);
}

// The desktop's key for ending a program, which is Strg+Q on Linux's
// desktops; Strg+Q where the platform names none (offscreen).
QKeySequence QuitKey() {
  const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
  return keys.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : keys.first();
}

// An item of the menu, a separator where it has no caption. An item with a
// check mark starts as the settings' start value; Qt toggles the mark
// itself, and the form's toggled setting, which the mark then shows, follows.
QAction* MakeItem(QMenu* menu, const MenuItemDesign& design) {
  if (design.Caption == nullptr) return Named(menu->addSeparator(), design.Name);
  QAction* item = Named(menu->addAction(QString::fromUtf8(design.Caption)), design.Name);
  if (design.Shortcut == ItemShortcut::Copy) item->setShortcut(QKeySequence::Copy);
  if (design.Shortcut == ItemShortcut::Quit) item->setShortcut(QuitKey());
  if (design.Shortcut == ItemShortcut::Compact) item->setShortcut(Qt::CTRL | Qt::Key_K);
  if (design.Checked != nullptr) {
    item->setCheckable(true);
    item->setChecked(CheckedFor(design));
  }
  return item;
}

}  // namespace

TForm1::TForm1(std::shared_ptr<const UtcClock> clock, QWidget* parent)
    : QMainWindow(parent), form_(*this, std::move(clock), metrics_) {
  setWindowTitle(QString::fromLatin1(kCaption));
  setFont(PixelFont(kFormFontName, kFormFontPixels));
  CreateComponents();
  sinceStart_.start();
  Carry(form_.Create());
  SizeToDesign();
  TellControlChanges();
  // Where the focus goes once the window is active.
  fields_.at(kStartFocusField)->setFocus();
}

TForm1::~TForm1() {
  Timer1->stop();
}

void TForm1::CreateComponents() {
  // The form's client area has the design's colours; the menu bar above it
  // keeps the desktop's.
  auto* client = new QWidget(this);
  FillWithDesign(*client, ColorOf(kFormColor));
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  PaintBox1 = Named(new TPaintBox(client), "PaintBox1");
  PaintBox1->SetOnPaint([this](PaintTarget& target) { PaintBox1Paint(target); });
  PaintBox1->SetOnPaintFailed([this] { PaintBox1PaintFailed(); });
  PaintBox1->SetOnDoubleClick([this] { Carry(form_.PictureDoubleClicked()); });
  PaintBox1->SetOnContextMenu([this](QPoint at) { ShowContextMenu(at); });
  layout->addWidget(PaintBox1, 1);
  layout->addWidget(CreatePanel());
  setCentralWidget(client);
  CreateMenu();
  CreateContextMenu();
  CreateTimer();
}

// The settings, each control at its place in the panel; the radio buttons
// come first in the tab order, then the fields. The panel tells when its
// size changes what the keyboard may reach.
QWidget* TForm1::CreatePanel() {
  auto* panel = Named(new QFrame(this), "Panel1");
  Panel1 = panel;
  panel->installEventFilter(this);
  panel->setFrameShape(QFrame::NoFrame);
  panel->setFont(PixelFont(kPanelFontName, kPanelFontPixels));
  FillWithDesign(*panel, ColorOf(kPanelColor));

  const ClockSettings start;
  for (std::size_t i = 0; i < kNumberFields.size(); ++i) {
    const NumberFieldRule& rule = kNumberFields[i];
    const FieldDesign& design = kFieldDesigns[i];
    labels_[i] = MakeLabel(Caption(rule.Caption), design.LabelName, panel);
    fields_[i] =
        Named(new NumberField(rule.Min, rule.Max, QString::fromStdString(start.*rule.Text), panel),
              design.FieldName);
    // The caption is the field's buddy: screen readers name the field by it.
    labels_[i]->setBuddy(fields_[i]);
  }
  QWidget* previous = nullptr;
  for (const RadioButtonDesign& design : kRadioButtonDesigns) {
    QRadioButton* button = MakeRadioButton(design, panel);
    modeButtons_[static_cast<std::size_t>(design.Mode)] = button;
    if (previous != nullptr) setTabOrder(previous, button);
    previous = button;
  }
  modeButtons_[static_cast<std::size_t>(start.Mode)]->setChecked(true);
  MarkModeTabStop();
  for (NumberField* field : fields_) {
    setTabOrder(previous, field);
    previous = field;
  }
  LayOutPanel(kPaintBoxWidth);
  return panel;
}

// The panel's controls where the form's layout puts them for the width,
// the panel as high as its rows; then what the keyboard may reach.
void TForm1::LayOutPanel(int width) {
  const PanelLayout layout = quivendel::LayOutPanel(width, form_.Settings().SecondDialShown);
  if (Panel1->height() != layout.Height || Panel1->minimumHeight() != layout.Height) {
    Panel1->setFixedHeight(layout.Height);
  }
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    PlaceLabel(*labels_[i], layout.Fields[i].Label);
    fields_[i]->setGeometry(RectOf(layout.Fields[i].Field));
  }
  for (std::size_t i = 0; i < kRadioButtonDesigns.size(); ++i) {
    QRadioButton* button = modeButtons_[static_cast<std::size_t>(kRadioButtonDesigns[i].Mode)];
    button->setGeometry(RectOf(layout.RadioButtons[i]));
  }
  KeepKeyboardWithinReach();
}

void TForm1::CreateMenu() {
  QMenuBar* menu = Named(menuBar(), "MainMenu1");
  // The menu bar keeps the desktop's menu font; the form's font is for controls.
  menu->setFont(QApplication::font(menu));

  for (const MenuDesign& design : kMenus) {
    QMenu* items = Named(menu->addMenu(QString::fromUtf8(design.Caption)), design.Name);
    for (const MenuItemDesign& item : design.Items) {
      QAction* action = MakeItem(items, item);
      if (!item.Command) continue;
      const MenuCommand command = *item.Command;
      items_[static_cast<std::size_t>(command)] = action;
      connect(action, &QAction::triggered, this, [this, command] { Choose(command); });
      // The window's own too, so that its key works while the menu bar is
      // hidden.
      addAction(action);
    }
  }
}

// The menu bar's own items, so that their check marks agree.
void TForm1::CreateContextMenu() {
  Kontextmenue1 = Named(new QMenu(this), "Kontextmenue1");
  for (const MenuItemDesign* item : ContextMenuItems()) {
    if (item->Command) {
      Kontextmenue1->addAction(Item(*item->Command));
    } else {
      Kontextmenue1->addSeparator();
    }
  }
}

void TForm1::ShowContextMenu(QPoint at) {
  if (form_.OffersContextMenu()) Kontextmenue1->popup(at);
}

// "Kopieren" records the pictures here; the form carries out the others.
void TForm1::Choose(MenuCommand command) {
  if (command == MenuCommand::Kopieren) {
    kopieren1Click();
  } else {
    Carry(form_.Choose(command));
  }
}

// The fields and the radio buttons tell the form what the user set.
void TForm1::TellControlChanges() {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    connect(fields_[i]->lineEdit(), &QLineEdit::textChanged, this,
            [this, i](const QString& text) { Carry(form_.FieldChanged(i, text.toStdString())); });
  }
  for (const SecondDialModeNames& names : kSecondDialModes) {
    const SecondDialMode mode = names.Mode;
    connect(modeButtons_[static_cast<std::size_t>(mode)], &QRadioButton::toggled, this,
            [this, mode](bool checked) {
              if (!checked) return;
              MarkModeTabStop();
              Carry(form_.ModeChosen(mode));
            });
  }
}

// Tab enters the radio group at its checked button; the arrows move within
// the group (Qt's own, which choose the button they reach).
void TForm1::MarkModeTabStop() {
  SecondDialMode checked = ClockSettings{}.Mode;
  for (const SecondDialModeNames& names : kSecondDialModes) {
    if (modeButtons_[static_cast<std::size_t>(names.Mode)]->isChecked()) checked = names.Mode;
  }
  for (const SecondDialModeNames& names : kSecondDialModes) {
    modeButtons_[static_cast<std::size_t>(names.Mode)]->setFocusPolicy(
        TabStopsAt(names.Mode, checked) ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

// A control the panel does not show is hidden, which takes it out of Tab's
// way and the arrows'; where it had the focus, Qt moves the focus on.
void TForm1::KeepKeyboardWithinReach() {
  const Box shown = BoxOf(Panel1->rect());
  std::vector<QWidget*> controls(fields_.begin(), fields_.end());
  controls.insert(controls.end(), modeButtons_.begin(), modeButtons_.end());
  for (QWidget* control : controls) {
    control->setVisible(WithinReach(BoxOf(control->geometry()), shown));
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
  KeepLeastSize();
  resize(kPaintBoxWidth, menuBar()->sizeHint().height() + kPaintBoxHeight + Panel1->height());
}

// The least client area for the settings, below the menu bar; in the
// compact view, which shows no menu bar, the smallest paint box. Qt makes a
// smaller window as large.
void TForm1::KeepLeastSize() {
  if (form_.Settings().CompactView) {
    setMinimumSize(kLeastCompactWidth, kLeastCompactHeight);
    return;
  }
  const int least = LeastClientHeight(form_.Settings().SecondDialShown);
  setMinimumSize(kLeastClientWidth, menuBar()->sizeHint().height() + least);
}

// The compact view hides the menu bar and the panel, and the keyboard goes
// to the picture, whose menu key opens its context menu; the normal view
// shows them again, with the keyboard in the first field. The window goes
// to the place the view was left at, else at the view's own size to where
// the form says.
void TForm1::ChangeView(const ViewChange& change) {
  const bool compact = change.Compact;
  menuBar()->setVisible(!compact);
  Panel1->setVisible(!compact);
  KeepLeastSize();
  if (compact) {
    PaintBox1->setFocus();
  } else {
    fields_.at(kStartFocusField)->setFocus();
  }
  if (change.Place) {
    RestorePlace(*change.Place);
  } else {
    // The panel in the rows it takes at the view's width; a panel hidden in
    // the compact view may still have the height of the rows it took there.
    int around = 0;
    if (!compact) {
      LayOutPanel(change.PaintBoxWidth);
      around =
          menuBar()->sizeHint().height() +
          quivendel::LayOutPanel(change.PaintBoxWidth, form_.Settings().SecondDialShown).Height;
    }
    resize(change.PaintBoxWidth, change.PaintBoxHeight + around);
    restoredAt_.reset();
    if (placed_ && change.KeepCorner) restoredAt_ = pos();
  }
  if (placed_) PlaceOnScreen(0);
}

// The widget's flags, which a window made anew takes, and the platform
// window's, which Qt tells the window system without making it anew: X11's
// window managers keep it above the others (_NET_WM_STATE_ABOVE). Some
// Wayland compositors do not let a program ask that.
void TForm1::StayOnTop(bool onTop) {
  overrideWindowFlags(windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop));
  if (QWindow* window = windowHandle()) window->setFlag(Qt::WindowStaysOnTopHint, onTop);
}

WindowPlace TForm1::Place() const {
  return {x(), y(), width(), height()};
}

void TForm1::RestorePlace(const WindowPlace& place) {
  resize(place.Width, place.Height);
  restoredAt_ = QPoint(place.X, place.Y);
}

void TForm1::OpenAside(int before) {
  before_ = before;
}

void TForm1::RestorePlaces(const ViewPlaces& places) {
  form_.KeptPlaces(places);
  if (const std::optional<WindowPlace>& place = places.Of(form_.Settings().CompactView)) {
    RestorePlace(*place);
  }
}

ViewPlaces TForm1::Places() const {
  return form_.Places();
}

// The frame, wholly on the available area of the screen that holds the
// restored title bar, or of the nearest screen, or in the middle of the
// window's own screen; made smaller where the area is, and stepped aside
// of the `before` clocks running already. Before the window is first shown
// its frame is not yet known: it is placed again once it is.
void TForm1::PlaceOnScreen(int before) {
  const QRect inner = geometry();
  const QRect outer = frameGeometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
  std::vector<Box> areas;
  for (const QScreen* each : QGuiApplication::screens())
    areas.push_back(BoxOf(each->availableGeometry()));
  Opening opening;
  opening.Width = outer.width();
  opening.Height = outer.height();
  opening.LeastWidth = minimumWidth() + frame.left() + frame.right();
  opening.LeastHeight = minimumHeight() + frame.top() + frame.bottom();
  if (restoredAt_) opening.Kept = FrameCorner{restoredAt_->x(), restoredAt_->y()};
  opening.Before = before;
  const Box placed = OpeningFrame(areas, BoxOf(screen()->availableGeometry()), opening);
  if (placed.Width != outer.width() || placed.Height != outer.height()) {
    resize(placed.Width - frame.left() - frame.right(),
           placed.Height - frame.top() - frame.bottom());
  }
  move(placed.X, placed.Y);
  emit Opened();
}

// Placed before the platform's window is made: until then a move places
// the frame's corner, afterwards the inside's.
void TForm1::setVisible(bool visible) {
  if (visible && !placed_) {
    placed_ = true;
    PlaceOnScreen(before_);
  }
  QMainWindow::setVisible(visible);
}

void TForm1::FormActivate() {
  form_.Activate();
}

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  // The platform's window, once made, tells when it is on the screen.
  if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show) {
    if (QWindow* window = windowHandle()) window->installEventFilter(this);
    Carry(form_.Exposed());
  }
  // A window manager frames the window after it is shown, and moves it.
  if (event->type() == QEvent::Move && placed_ && !placedInFrame_ &&
      frameGeometry() != geometry()) {
    placedInFrame_ = true;
    PlaceOnScreen(before_);
  }
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
    Carry(form_.WindowChanged());
  }
  return QMainWindow::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose) Carry(form_.Exposed());
  if (watched == Panel1 && event->type() == QEvent::Resize) LayOutPanel(Panel1->width());
  return QMainWindow::eventFilter(watched, event);
}

PaintBoxView TForm1::PaintBox() const {
  return {PaintBox1->width(), PaintBox1->height(), PaintBox1->devicePixelRatioF()};
}

bool TForm1::OnScreen() const {
  const QWindow* window = windowHandle();
  return window != nullptr && window->isExposed() && !paintFailed_;
}

double TForm1::RefreshRate() const {
  const QScreen* current = screen();
  return current != nullptr ? current->refreshRate() : 0;
}

std::chrono::nanoseconds TForm1::Monotonic() const {
  return std::chrono::nanoseconds(sinceStart_.nsecsElapsed());
}

// The screen's pixels and millimetres; nothing known without a screen.
ScreenSize TForm1::Screen() const {
  const QScreen* current = screen();
  if (current == nullptr) return {};
  const QSize pixels = current->size();
  const QSizeF mm = current->physicalSize();
  return {{pixels.width(), mm.width()}, {pixels.height(), mm.height()}};
}

// Where the window stands, once it was first placed and while it is
// neither maximised nor full screen (a minimised window keeps its place).
std::optional<WindowPlace> TForm1::ShownPlace() const {
  if (!placed_ || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
    return std::nullopt;
  }
  return Place();
}

// The timer first: a change that the rest brings about may ask for a tick
// of its own, which then comes after.
void TForm1::Carry(const FormActions& actions) {
  if (actions.TickAfter) Timer1->start(*actions.TickAfter);
  if (actions.View) ChangeView(*actions.View);
  if (actions.StaysOnTop) StayOnTop(*actions.StaysOnTop);
  if (actions.Controls) {
    ShowInControls(*actions.Controls);
    KeepLeastSize();
    // At the width the window is about to have: the panel changes its rows
    // once.
    LayOutPanel(actions.PaintBoxWidth.value_or(Panel1->width()));
  }
  if (actions.PaintBoxWidth) resize(*actions.PaintBoxWidth, height());
  // Each field decides when its correction shows: not while the user types.
  for (const FieldCorrection& correction : actions.Corrections) {
    fields_.at(correction.Field)->Correct(correction.Seen, correction.Corrected);
  }
  if (actions.Readings) PaintBox1->setAccessibleName(QString::fromStdString(*actions.Readings));
  ShowRedraw(actions);
  if (actions.SettingsChanged) emit SettingsChanged();
  if (actions.Close) close();
  if (actions.ShowAbout) ShowAbout();
}

// The toolkit's standard box, with the application's icon.
void TForm1::ShowAbout() {
  const std::string toolkit = std::string("Qt ") + qVersion();
  QMessageBox::about(this, QString::fromUtf8(kAboutTitle),
                     QString::fromStdString(AboutText(toolkit)));
}

// Only what differs, so that a cursor in a field stays where it is; the
// controls then tell the form what it already holds.
void TForm1::ShowInControls(const ClockSettings& settings) {
  for (std::size_t i = 0; i < kNumberFields.size(); ++i) {
    fields_[i]->ShowText(settings.*kNumberFields[i].Text);
  }
  modeButtons_[static_cast<std::size_t>(settings.Mode)]->setChecked(true);
  for (const MenuDesign& menu : kMenus) {
    for (const MenuItemDesign& item : menu.Items) {
      if (item.Checked != nullptr) Item(*item.Command)->setChecked(CheckedFor(item, settings));
    }
  }
}

// The paint box asks for a paint of the logical pixels that hold the boxes.
void TForm1::ShowRedraw(const FormActions& actions) {
  if (actions.RedrawAll) {
    PaintBox1->update();
  } else if (!actions.Redraw.empty()) {
    PaintBox1->update(LogicalRegion(actions.Redraw, PaintBox1->devicePixelRatioF()));
  }
}

void TForm1::Timer1Timer() {
  Carry(form_.Tick());
}

// The layers brought to the form's picture, then shown in the part of the
// paint box the paint asks for.
void TForm1::PaintBox1Paint(PaintTarget& target) {
  const Painted painted = form_.Paint(layers_);
  if (painted.BitmapReady) fitted_.Show(layers_, form_.Fit(), target);
  Carry(painted.Then);
  if (std::exchange(paintFailed_, false)) Carry(form_.Exposed());
}

// Said once; the window goes on running, and the clock goes on where a
// later paint succeeds.
void TForm1::PaintBox1PaintFailed() {
  paintFailed_ = true;
  if (std::exchange(paintFailureSaid_, true)) return;
  const QScreen* current = screen();
  const std::string depth =
      current != nullptr ? " (Farbtiefe " + std::to_string(current->depth()) + " Bit)" : "";
  emit ProblemFound("Qt kann das Fenster auf dieser Anzeige nicht zeichnen" + depth +
                    "; die Uhr läuft weiter, ihr Fenster bleibt aber leer.");
}

void TForm1::PaintBox1Paintwmf(TCanvas& canvas) {
  Carry(form_.PaintPicture(canvas));
}

ClockSettings TForm1::Settings() const {
  return form_.Settings();
}

void TForm1::ShowSettings(const ClockSettings& settings) {
  Carry(form_.ShowSettings(settings));
}

// The picture as PNG, as SVG and as an enhanced metafile, all of one
// instant and of the physical size the form gives, and its readings.
void TForm1::kopieren1Click() {
  const CopyOrder order = form_.Copy();
  Carry(order.Then);
  if (!ReplaceClipboard(*QGuiApplication::clipboard(), PictureMimeData(RecordCopy(order)))) {
    QMessageBox::critical(this, QString::fromLatin1(kCaption), QString::fromUtf8(kClipboardError));
  }
}

void TForm1::Ende1Click() {
  Carry(form_.Close());
}

QAction* TForm1::Item(MenuCommand command) const {
  return items_.at(static_cast<std::size_t>(command));
}

}  // namespace quivendel
