// The running window does only the work its changes need: a clock that
// stands still paints nothing after its first picture, a division whose
// picture changes less often than the screen refreshes wakes the timer only
// for the refreshes that change it, and a window off the screen neither
// ticks nor paints, and shows the right picture at once when it is back.
#include <QEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>

#include "form1_probe.h"
#include "stepping_clock.h"
#include "time/utc_clock.h"
#include "window/qt/form1.h"
#include "window/qt/number_field.h"
#include "window_test_classes.h"

namespace quivendel {
namespace {

using namespace std::chrono;

// 15 January 2025, 04:10:52 in Berlin: hands in every direction.
constexpr Instant kMorning = sys_days{2025y / January / 15} + 3h + 10min + 52s;

std::shared_ptr<SteppingClock> RunningFrom(Instant from) {
  auto clock = std::make_shared<SteppingClock>(from);
  clock->Run();
  return clock;
}

// Counts the paint events of a widget.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int Paints() const { return paints_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints_;
    return QObject::eventFilter(watched, event);
  }

 private:
  int paints_ = 0;
};

}  // namespace

class RunningTest : public QObject {
  Q_OBJECT

  std::shared_ptr<UtcClock> clock_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<PaintCounter> paints_;
  int ticks_ = 0;

  void Open(std::shared_ptr<UtcClock> clock) {
    clock_ = std::move(clock);
    form_ = std::make_unique<TForm1>(clock_);
    paints_ = std::make_unique<PaintCounter>(*Part<QWidget>(*form_, "PaintBox1"));
    connect(Part<QTimer>(*form_, "Timer1"), &QTimer::timeout, this, [this] { ++ticks_; });
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }

  void TypeDivision(const char* base, const char* hours) {
    Part<NumberField>(*form_, "se_grundzahl")->lineEdit()->setText(QString::fromLatin1(base));
    Part<NumberField>(*form_, "se_tagstunden")->lineEdit()->setText(QString::fromLatin1(hours));
  }

  // Ticks and paints over the given time, from now.
  std::pair<int, int> Count(milliseconds span) {
    const int ticks = ticks_;
    const int paints = paints_->Paints();
    QTest::qWait(static_cast<int>(span.count()));
    return {ticks_ - ticks, paints_->Paints() - paints};
  }

 private slots:
  void cleanup() {
    paints_.reset();
    form_.reset();
    ticks_ = 0;
  }

  void aClockStandingStillPaintsNothingAfterItsPicture() {
    Open(std::make_shared<FixedClock>(kMorning));
    QTRY_VERIFY(TForm1Probe::PictureInstant(*form_) == kMorning);
    QTest::qWait(100);
    const auto [ticks, paints] = Count(600ms);
    QCOMPARE(paints, 0);
    QVERIFY2(ticks > 0, "the timer went on asking");
  }

  // The defaults change the picture at every refresh; 24 hours of 60
  // minutes change it about 26 times a second, and the timer wakes about
  // as often, each time to paint.
  void theTimerWakesForTheRefreshesThatChangeThePicture() {
    Open(RunningFrom(kMorning));
    // A busy machine may drop some refreshes; none is added.
    const auto [defaultTicks, defaultPaints] = Count(1000ms);
    QVERIFY2(defaultTicks >= 10 && defaultTicks <= 62, qPrintable(QString::number(defaultTicks)));
    QVERIFY(defaultPaints * 10 >= defaultTicks * 8);

    TypeDivision("60", "24");
    QTest::qWait(100);
    const auto [ticks, paints] = Count(1500ms);
    qInfo("defaults: %d ticks, %d paints a second; 24 x 60: %d ticks, %d paints in 1.5 s",
          defaultTicks, defaultPaints, ticks, paints);
    QVERIFY2(ticks <= 60, qPrintable(QString::number(ticks)));  // 40 a second at most
    QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
    QVERIFY2(paints * 10 >= ticks * 8, qPrintable(QString::number(paints)));
  }

  void offTheScreenNothingTicksOrPaints() {
    Open(RunningFrom(kMorning));
    QTest::qWait(100);
    form_->hide();
    QTest::qWait(50);
    const auto [ticks, paints] = Count(500ms);
    QCOMPARE(ticks, 0);
    QCOMPARE(paints, 0);

    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    const Instant shown = clock_->Now();
    QTRY_VERIFY(TForm1Probe::PictureInstant(*form_) >= shown);
    QTRY_VERIFY(paints_->Paints() > 0);
  }
};

std::unique_ptr<QObject> MakeRunningTest() {
  return std::make_unique<RunningTest>();
}

}  // namespace quivendel

#include "running_test.moc"
