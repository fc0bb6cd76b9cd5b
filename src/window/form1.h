// The clock's one window: the picture above, the panel of settings below,
// the menu on top. The settings live in the controls and in four fields;
// every refresh of the screen brings a new picture.
#pragma once

#include <QAction>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTimer>
#include <cstdint>
#include <memory>

#include "picture/clock_picture.h"
#include "picture/clock_settings.h"
#include "picture/dial.h"
#include "time/utc_clock.h"
#include "window/number_field.h"
#include "window/paint_box.h"
#include "window/refresh_schedule.h"
#include "window/up_down.h"

namespace quivendel {

struct TForm1Probe;  // the tests' look inside

class TForm1 final : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(std::shared_ptr<const UtcClock> clock = std::make_shared<SystemClock>(),
                  QWidget* parent = nullptr);
  ~TForm1() override;

  // The components, all owned by the window through Qt's parent chain.
  QFrame* Panel1 = nullptr;
  QTimer* Timer1 = nullptr;  // asks for a picture at every refresh of the screen
  TPaintBox* PaintBox1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QLabel* Label3 = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QAction* Ende1 = nullptr;
  QMenu* Einstellungen1 = nullptr;
  QAction* zweiteUhr1 = nullptr;
  QAction* mathematischeRichtung1 = nullptr;
  QMenu* Datei1 = nullptr;
  QAction* N1 = nullptr;
  QAction* Kopieren1 = nullptr;
  QRadioButton* RadioButton3 = nullptr;
  QAction* Zeitbezeichnungen1 = nullptr;
  // Each field is one spin box; its arrows are the spin box's own, and the
  // UpDown members name the rules they step by, so that field and arrows
  // look and behave as one native control.
  NumberField* se_grundzahl = nullptr;
  const UpDown* UpDown1 = nullptr;
  NumberField* se_tagstunden = nullptr;
  const UpDown* UpDown2 = nullptr;
  NumberField* se_laenge = nullptr;
  const UpDown* UpDown3 = nullptr;

  void FormCreate();
  void FormActivate();
  void PaintBox1Paint(TCanvas& canvas);
  // The whole picture on any canvas, at the paint box's size.
  void PaintBox1Paintwmf(TCanvas& canvas);
  void kopieren1Click();
  void Ende1Click();
  void zweiteUhr1Click();
  void mathematischeRichtung1Click();
  void Zeitbezeichnungen1Click();

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  friend struct TForm1Probe;

  void CreateComponents();
  void CreatePanel();
  void CreateMenu();
  void CreateTimer();
  void SizeToDesign();
  void CentreOnScreen();
  void Timer1Timer();
  void PaintPicture(TCanvas& canvas, Instant instant);
  ClockSettings Settings() const;
  void ShowCorrections(const ClockSettings& shown, const ClockSettings& used);
  SecondDialMode Mode() const;
  void ShowReadings(const PictureReport& report);
  void FollowScreenRefresh(RefreshSchedule::Duration now);
  QSizeF CopySizeMm(QSize box) const;

  bool SecondDialShown = true;
  bool SummerTime = false;
  std::int32_t Direction = 1;
  double AngleOffset = kAngleOffset;

  std::shared_ptr<const UtcClock> clock_;
  RefreshSchedule schedule_;
  QElapsedTimer sinceStart_;  // the schedule's time line
  PictureReport lastReport_;
  bool centred_ = false;
};

}  // namespace quivendel
