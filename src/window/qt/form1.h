// The clock's one window on Qt: the picture above, the panel of settings
// below, the menu on top. The widgets tell the form (ClockForm) what the
// user did and carry out what it asks; the form holds the settings and the
// four fields and decides what each refresh of the screen shows.
//
// The components carry the names of the form's design as their object
// names (findChild<NumberField*>("se_grundzahl") finds the field):
//   PaintBox1                   the picture
//   Panel1                      the panel of settings along the bottom
//   Label1, Label2, Label3      the captions "Grundzahl", "Stunden/Tag", "geogr.Länge",
//                               each its field's buddy, which names the field
//   se_grundzahl, se_tagstunden, se_laenge
//                               the number fields; each one's spin arrows are
//                               the design's UpDown1, UpDown2 and UpDown3
//   RadioButton1, RadioButton2, RadioButton3
//                               "Weltzeit", "Sternzeit", "Ortszeit"
//   MainMenu1                   the menu bar, with
//   Datei1                      "Datei": Kopieren1, N1 (a separator), Ende1
//   Einstellungen1              "Einstellungen": zweiteUhr1,
//                               mathematischeRichtung1, Zeitbezeichnungen1, N2
//                               (a separator), Kompaktansicht1, ImmerImVordergrund1
//   Hilfe1                      "Hilfe": Ueber1, which shows the "Über Quivendel" box
//   Timer1                      asks for a picture at every refresh of the screen
//   Kontextmenue1               the picture's context menu in the compact view,
//                               with the menu bar's items
#pragma once

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "form/clock_form.h"
#include "form/clock_settings.h"
#include "form/form_layout.h"
#include "form/placement.h"
#include "picture/canvas.h"
#include "picture/qt/font_metrics.h"
#include "picture/qt/layered_picture.h"
#include "time/utc_clock.h"
#include "window/qt/fitted_picture.h"
#include "window/qt/number_field.h"
#include "window/qt/paint_box.h"

namespace quivendel {

struct TForm1Probe;  // the tests' look at the four fields

class TForm1 final : public QMainWindow, private FormPlatform {
  Q_OBJECT

 public:
  explicit TForm1(std::shared_ptr<const UtcClock> clock = std::make_shared<SystemClock>(),
                  QWidget* parent = nullptr);
  ~TForm1() override;

  // What the controls show, and putting a value into them.
  ClockSettings Settings() const;
  void ShowSettings(const ClockSettings& settings);

  // Where the window is, and where it was left: it opens there, at least
  // as large as the smallest window, moved onto the screen that holds its
  // title bar or onto the nearest one; in the middle of its screen when
  // nothing was kept.
  WindowPlace Place() const;
  void RestorePlace(const WindowPlace& place);
  // Where each view was left: the window opens at the place of the view
  // it shows, and goes to the other's when the view changes.
  void RestorePlaces(const ViewPlaces& places);
  ViewPlaces Places() const;
  // How many of the user's clocks run already: the window opens that many
  // cascade steps aside.
  void OpenAside(int before);
  // Shown the first time: at its place on a screen.
  void setVisible(bool visible) override;

  void FormActivate();
  void PaintBox1Paint(PaintTarget& target);
  // The whole picture on any canvas, at the paint box's size.
  void PaintBox1Paintwmf(TCanvas& canvas);
  void kopieren1Click();
  void Ende1Click();

 signals:
  // A setting, or the window's place, may have changed.
  void SettingsChanged();
  // Something the user must know, in one German line.
  void ProblemFound(const std::string& line);
  // The window was put at the place it opens at (Place()).
  void Opened();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend struct TForm1Probe;

  // What the form asks of the platform.
  PaintBoxView PaintBox() const override;
  bool OnScreen() const override;
  double RefreshRate() const override;
  std::chrono::nanoseconds Monotonic() const override;
  ScreenSize Screen() const override;
  std::optional<WindowPlace> ShownPlace() const override;

  void CreateComponents();
  QWidget* CreatePanel();
  void CreateMenu();
  void CreateContextMenu();
  void ShowContextMenu(QPoint at);
  void Choose(MenuCommand command);
  QAction* Item(MenuCommand command) const;
  void CreateTimer();
  void TellControlChanges();
  void MarkModeTabStop();
  void LayOutPanel(int width);
  void KeepKeyboardWithinReach();
  void SizeToDesign();
  void KeepLeastSize();
  void PlaceOnScreen(int before);
  void ChangeView(const ViewChange& change);
  void StayOnTop(bool onTop);
  void Timer1Timer();
  void PaintBox1PaintFailed();
  void Carry(const FormActions& actions);
  void ShowInControls(const ClockSettings& settings);
  void ShowRedraw(const FormActions& actions);
  void ShowAbout();

  // The components the window works with after creating them.
  TPaintBox* PaintBox1 = nullptr;
  QWidget* Panel1 = nullptr;
  QTimer* Timer1 = nullptr;
  std::array<QLabel*, kNumberFields.size()> labels_{};                // as kNumberFields
  QMenu* Kontextmenue1 = nullptr;
  std::array<NumberField*, kNumberFields.size()> fields_{};           // as kNumberFields
  std::array<QRadioButton*, kSecondDialModes.size()> modeButtons_{};  // by mode
  std::array<QAction*, kMenuCommands> items_{};                       // by command

  const PreparedFontMetrics metrics_;
  ClockForm form_;
  // The layers the paint box shows, brought to the form's picture at each
  // paint.
  LayeredPicture layers_;
  FittedPicture fitted_;              // where the form fits the layers' picture
  QElapsedTimer sinceStart_;          // the monotonic clock
  std::optional<QPoint> restoredAt_;  // the frame's top-left
  int before_ = 0;                    // clocks running already
  bool placed_ = false;               // when first shown
  bool placedInFrame_ = false;        // once the frame around it is known
  // Qt could not paint the paint box the last time it tried; the clock
  // then rests as if off the screen, until a paint succeeds.
  bool paintFailed_ = false;
  bool paintFailureSaid_ = false;
};

}  // namespace quivendel
