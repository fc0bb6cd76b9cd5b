// The clock's one window: the picture above, the panel of settings below,
// the menu on top. The settings live in the controls and in four fields;
// every refresh of the screen brings a new picture.
//
// The components carry the names of the form's design as their object
// names (findChild<NumberField*>("se_grundzahl") finds the field):
//   PaintBox1                   the picture
//   Panel1                      the panel of settings along the bottom
//   Label1, Label2, Label3      the captions "Grundzahl", "Stunden/Tag", "geogr.Länge"
//   se_grundzahl, se_tagstunden, se_laenge
//                               the number fields; each one's spin arrows are
//                               the design's UpDown1, UpDown2 and UpDown3
//   RadioButton1, RadioButton2, RadioButton3
//                               "Weltzeit", "Sternzeit", "Ortszeit"
//   MainMenu1                   the menu bar, with
//   Datei1                      "Datei": Kopieren1, N1 (a separator), Ende1
//   Einstellungen1              "Einstellungen": zweiteUhr1,
//                               mathematischeRichtung1, Zeitbezeichnungen1
//   Timer1                      asks for a picture at every refresh of the screen
#pragma once

#include <QAction>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QRadioButton>
#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "picture/clock_picture.h"
#include "picture/clock_settings.h"
#include "picture/dial.h"
#include "picture/picture_ops.h"
#include "picture/qt/font_metrics.h"
#include "picture/qt/kept_picture.h"
#include "time/utc_clock.h"
#include "window/change_forecast.h"
#include "window/number_field.h"
#include "window/paint_box.h"
#include "window/picture_key.h"
#include "window/placement.h"
#include "window/refresh_schedule.h"

namespace quivendel {

struct TForm1Probe;  // the tests' look at the four fields

class TForm1 final : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(std::shared_ptr<const UtcClock> clock = std::make_shared<SystemClock>(),
                  QWidget* parent = nullptr);
  ~TForm1() override;

  // What the controls show, and putting a value into them.
  ClockSettings Settings() const;
  void ShowSettings(const ClockSettings& settings);

  // Where the window is, and where it was left: it opens there if the title
  // bar is then on a screen, and in the middle of its screen otherwise.
  WindowPlace Place() const;
  void RestorePlace(const WindowPlace& place);
  // Shown the first time: at its place on a screen.
  void setVisible(bool visible) override;

  void FormCreate();
  void FormActivate();
  void PaintBox1Paint(TCanvas& canvas);
  // The whole picture on any canvas, at the paint box's size.
  void PaintBox1Paintwmf(TCanvas& canvas);
  void kopieren1Click();
  void Ende1Click();
  // The menu's check items, each with its new check state.
  void zweiteUhr1Click(bool checked);
  void mathematischeRichtung1Click(bool checked);
  void Zeitbezeichnungen1Click(bool checked);

 signals:
  // A setting, or the window's place, may have changed.
  void SettingsChanged();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend struct TForm1Probe;

  void CreateComponents();
  QWidget* CreatePanel();
  void CreateMenu();
  void CreateTimer();
  void TellSettingChanges();
  void SizeToDesign();
  void PlaceOnScreen();
  void Timer1Timer();
  void PaintPicture(TCanvas& canvas, Instant instant);
  PictureKey CurrentKey() const;
  void TakePicture(const PictureKey& key, Instant instant);
  void ShowChange(const std::vector<PictureOp>& ops, const PictureKey& key);
  void ForecastChange(std::chrono::nanoseconds untilNext);
  PictureShows WhatShows(const PictureKey& key, Instant instant) const;
  bool OnScreen() const;
  void FollowExposure();
  void RefreshSoon();
  SecondDialMode Mode() const;
  void ShowCorrections(const ClockSettings& shown, const ClockSettings& used);
  void ShowReadings(const PictureReport& report);
  void FollowScreenRefresh(RefreshSchedule::Duration now);
  QSizeF CopySizeMm(QSize box) const;

  // The components the window works with after creating them.
  TPaintBox* PaintBox1 = nullptr;
  QTimer* Timer1 = nullptr;
  std::array<NumberField*, kNumberFields.size()> fields_{};           // as kNumberFields
  std::array<QRadioButton*, kSecondDialModes.size()> modeButtons_{};  // by mode
  QAction* zweiteUhr1 = nullptr;
  QAction* mathematischeRichtung1 = nullptr;
  QAction* Zeitbezeichnungen1 = nullptr;

  bool SecondDialShown = true;
  bool SummerTime = false;
  std::int32_t Direction = 1;
  double AngleOffset = kAngleOffset;

  std::shared_ptr<const UtcClock> clock_;
  RefreshSchedule schedule_;
  // The picture as last recorded, for the key and instant it was taken at,
  // and what it shows; the bitmap the paint box shows, brought to it at the next paint;
  // and the refresh at which the picture next changes.
  std::vector<PictureOp> latest_;
  std::optional<PictureKey> latestKey_;
  Instant latestAt_;
  PictureShows latestShows_;
  KeptPicture kept_;
  std::optional<PictureKey> keptKey_;
  // The boxes that hold every pixel in which the last recording differs
  // from the kept bitmap, when known.
  std::vector<DeviceBox> pending_;
  bool pendingKnown_ = false;
  ChangeForecast forecast_;
  const PreparedFontMetrics metrics_;
  QElapsedTimer sinceStart_;  // the schedule's time line
  PictureReport lastReport_;
  std::optional<QPoint> restoredAt_;  // the frame's top-left
  bool placed_ = false;               // when first shown
  bool placedInFrame_ = false;        // once the frame around it is known
};

}  // namespace quivendel
