// The window's settings kept in a file while it runs, the keeper's delay on
// Qt's timer: written a short while after they change, once for a burst of
// changes, never for pictures alone nor for the place the window opened
// at, at once when the program ends, and a failure said once.
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "form/kept_start.h"
#include "form/settings_keeper.h"
#include "form1_probe.h"
#include "time/utc_clock.h"
#include "window/qt/form1.h"
#include "window/qt/keeper_timer.h"
#include "window/qt/settings_store.h"
#include "window_test_classes.h"

namespace quivendel {

class SettingsKeeperTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> folder_;
  QString path_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<SettingsStore> store_;
  std::unique_ptr<SettingsKeeper> keeper_;
  std::unique_ptr<KeeperTimer> keeping_;
  std::vector<std::string> said_;

  // The window as the program starts it, with its file at `path`.
  void Start(const QString& path) {
    path_ = path;
    store_ = std::make_unique<SettingsStore>(path_);
    const KeptStart kept = StartKeeping(*store_);
    // 15 January 2024, 12:00 in Central European Time.
    form_ = std::make_unique<TForm1>(std::make_shared<FixedClock>(
        std::chrono::sys_days{std::chrono::year{2024} / std::chrono::January / 15} +
        std::chrono::hours{11}));
    keeper_ = std::make_unique<SettingsKeeper>(
        *store_, kept, [this](const std::string& line) { said_.push_back(line); });
    keeping_ = std::make_unique<KeeperTimer>(*form_, *keeper_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }

  // The window is placed once it is shown; where it opened is the clock's
  // doing, not the user's, and nothing is written for it.
  void StartAndSettle() {
    Start(folder_->filePath(QStringLiteral("Quivendel/Quivendel.conf")));
    QTest::qWait(2 * int(SettingsKeeper::kDelay.count()));
    QVERIFY(!QFile::exists(path_));
  }

  QString Kept(const char* key) const {
    return QSettings(path_, QSettings::NativeFormat).value(QString::fromLatin1(key)).toString();
  }

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    said_.clear();
  }

  void cleanup() {
    keeping_.reset();
    keeper_.reset();
    form_.reset();
    store_.reset();
    folder_.reset();
  }

  // A second of pictures changes nothing, so nothing is written.
  void picturesAloneWriteNothing() {
    StartAndSettle();
    QTest::qWait(1000);
    QVERIFY(!QFile::exists(path_));
  }

  // The user moves the window: its place is written.
  void aMoveIsWritten() {
    StartAndSettle();
    form_->move(form_->x() + 50, form_->y() + 40);
    QTRY_VERIFY(QFile::exists(path_));
    QTRY_COMPARE(Kept("Fenster/X"), QString::number(form_->Place().X));
    QCOMPARE(Kept("Fenster/Y"), QString::number(form_->Place().Y));
    QCOMPARE(Kept("Fenster/Breite"), QString::number(form_->width()));
  }

  // Three changes in a row: nothing at once, then all of them together.
  void aBurstOfChangesIsWrittenOnceAfterAShortWhile() {
    StartAndSettle();
    Part<QAction>(*form_, "Zeitbezeichnungen1")->trigger();
    Part<QRadioButton>(*form_, "RadioButton2")->click();
    Part<NumberField>(*form_, "se_laenge")->lineEdit()->setText(QStringLiteral("-75"));
    QVERIFY(!QFile::exists(path_));
    QTRY_VERIFY(QFile::exists(path_));
    QCOMPARE(Kept("Uhr/Zeitbezeichnungen"), QStringLiteral("false"));
    QCOMPARE(Kept("Uhr/Anzeige"), QStringLiteral("sternzeit"));
    QCOMPARE(Kept("Uhr/Laenge"), QStringLiteral("-75"));
    QVERIFY2(Kept("Uhr/Grundzahl").isEmpty(), "only what changed is written");
  }

  // When the program ends, the last change is written without waiting.
  void theEndWritesAtOnce() {
    StartAndSettle();
    Part<QAction>(*form_, "mathematischeRichtung1")->trigger();
    keeping_->Finish();
    QCOMPARE(Kept("Uhr/MathematischeRichtung"), QStringLiteral("false"));
  }

  // A file where the folder should be: said once, however much changes.
  void aFailedWriteIsSaidOnce() {
    QFile blocker(folder_->filePath(QStringLiteral("Quivendel")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Start(folder_->filePath(QStringLiteral("Quivendel/Quivendel.conf")));
    Part<QAction>(*form_, "Zeitbezeichnungen1")->trigger();
    QTRY_COMPARE(said_.size(), std::size_t{1});
    Part<QAction>(*form_, "Zeitbezeichnungen1")->trigger();
    keeping_->Finish();
    Part<QAction>(*form_, "Zeitbezeichnungen1")->trigger();
    keeping_->Finish();
    QCOMPARE(said_.size(), std::size_t{1});
  }
};

std::unique_ptr<QObject> MakeSettingsKeeperTest() {
  return std::make_unique<SettingsKeeperTest>();
}

}  // namespace quivendel

#include "settings_keeper_test.moc"
