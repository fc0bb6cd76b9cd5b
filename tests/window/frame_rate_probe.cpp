// Measures the running window: pictures a second and processor use over a
// stretch of seconds, on whatever display Qt is given (an Xvfb in
// measure_window.sh). The count comes from outside the window: an event
// filter sees every paint event of the paint box, each one a full picture.
//
// Usage: quivendel_frame_rate_probe [SECONDS]   (default 10, after 1 s warm-up)
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "window/form1.h"

namespace {

class PaintCounter final : public QObject {
 public:
  int Paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Paints;
    return QObject::eventFilter(watched, event);
  }
};

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
  quivendel::TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  QTest::qWait(1000);

  PaintCounter counter;
  form.findChild<QWidget*>(QStringLiteral("PaintBox1"))->installEventFilter(&counter);
  QElapsedTimer wall;
  wall.start();
  const double cpuBefore = CpuSeconds();
  QTest::qWait(seconds * 1000);
  const double elapsed = wall.nsecsElapsed() / 1e9;
  const double cpu = CpuSeconds() - cpuBefore;

  std::printf("screen refresh rate: %.2f Hz\n", form.screen()->refreshRate());
  std::printf("pictures: %d in %.2f s = %.1f per second\n", counter.Paints, elapsed,
              counter.Paints / elapsed);
  std::printf("processor: %.2f s in %.2f s = %.1f %% of one core\n", cpu, elapsed,
              100 * cpu / elapsed);
  return 0;
}
