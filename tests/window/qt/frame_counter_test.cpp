// The benchmark build's picture counter: it counts the paint box's paint
// events and no other widget's, and says once when the first picture is on
// the screen, in the lines scripts/measure-running reads.
#include <QApplication>
#include <QHBoxLayout>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "window/qt/frame_counter.h"

namespace quivendel {
// Where a repaint is asked for.
enum class RepaintTarget { Box, Sibling, Window };
}  // namespace quivendel

Q_DECLARE_METATYPE(quivendel::RepaintTarget)

namespace quivendel {
namespace {

using namespace std::chrono_literals;
using Target = RepaintTarget;

constexpr auto kTestInterval = 20ms;  // reports often, so that a test waits briefly

// Microseconds since 1970, as the counter writes them.
long long WallMicroseconds() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A window with the paint box and a sibling beside it, and a counter whose
// lines go to a file of their own.
class CountedWindow {
 public:
  CountedWindow() : lines_(std::tmpfile()) {
    auto* layout = new QHBoxLayout(&window_);
    layout->addWidget(box_ = new QWidget(&window_));
    layout->addWidget(sibling_ = new QWidget(&window_));
    window_.resize(200, 100);
    counter_ = std::make_unique<FrameCounter>(*box_, lines_, kTestInterval);
  }
  ~CountedWindow() {
    counter_.reset();
    std::fclose(lines_);
  }
  CountedWindow(const CountedWindow&) = delete;
  CountedWindow& operator=(const CountedWindow&) = delete;

  bool Show() {
    window_.show();
    return QTest::qWaitForWindowExposed(&window_);
  }

  void Repaint(Target target) {
    switch (target) {
      case Target::Box:
        box_->repaint();
        break;
      case Target::Sibling:
        sibling_->repaint();
        break;
      case Target::Window:
        window_.repaint();
        break;
    }
  }

  // Every line the counter has written so far.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::rewind(lines_);
    char line[256];
    while (std::fgets(line, sizeof line, lines_) != nullptr) lines.emplace_back(line);
    std::fseek(lines_, 0, SEEK_END);
    return lines;
  }

  // The count in the latest report written after this call; -1 if none came.
  long long NextCount() const {
    const std::size_t before = Lines().size();
    long long count = -1;
    // A timeout leaves count at -1, which the caller checks.
    static_cast<void>(QTest::qWaitFor([&] {
      const std::vector<std::string> lines = Lines();
      for (std::size_t i = before; i < lines.size(); ++i) {
        long long pictures = 0;
        long long at = 0;
        if (std::sscanf(lines[i].c_str(), "quivendel-frames: pictures %lld at-ns %lld", &pictures,
                        &at) == 2) {
          count = pictures;
        }
      }
      return count >= 0;
    }));
    return count;
  }

  // The times of all first-picture lines.
  std::vector<long long> FirstPictureTimes() const {
    std::vector<long long> times;
    for (const std::string& line : Lines()) {
      long long at = 0;
      if (std::sscanf(line.c_str(), "quivendel-frames: first-picture-us %lld", &at) == 1) {
        times.push_back(at);
      }
    }
    return times;
  }

 private:
  std::FILE* lines_;
  QWidget window_;
  QWidget* box_ = nullptr;
  QWidget* sibling_ = nullptr;
  std::unique_ptr<FrameCounter> counter_;
};

}  // namespace

class FrameCounterTest final : public QObject {
  Q_OBJECT

 private slots:
  void countsOnlyThePaintBoxsPictures_data() {
    QTest::addColumn<Target>("target");
    QTest::addColumn<int>("repaints");
    QTest::addColumn<long long>("pictures");  // counted after the repaints
    QTest::newRow("the box, three times") << Target::Box << 3 << 3LL;
    QTest::newRow("its sibling, twice") << Target::Sibling << 2 << 0LL;
    QTest::newRow("the whole window, which repaints the box too") << Target::Window << 2 << 2LL;
  }

  void countsOnlyThePaintBoxsPictures() {
    QFETCH(Target, target);
    QFETCH(int, repaints);
    QFETCH(long long, pictures);
    CountedWindow window;
    QVERIFY(window.Show());
    const long long before = window.NextCount();
    QVERIFY(before >= 0);
    for (int i = 0; i < repaints; ++i) window.Repaint(target);
    QCOMPARE(window.NextCount() - before, pictures);
  }

  void reportsTheFirstPictureOnceWhenItIsShown() {
    CountedWindow window;
    QVERIFY(window.NextCount() == 0);
    QVERIFY(window.FirstPictureTimes().empty());  // nothing painted, nothing shown
    const long long shown = WallMicroseconds();
    QVERIFY(window.Show());
    for (int i = 0; i < 3; ++i) window.Repaint(Target::Box);
    QTRY_COMPARE(window.FirstPictureTimes().size(), std::size_t{1});
    QVERIFY(window.NextCount() >= 4);
    QCOMPARE(window.FirstPictureTimes().size(), std::size_t{1});
    const long long first = window.FirstPictureTimes().front();
    QVERIFY(first >= shown);
    QVERIFY(first <= WallMicroseconds());
  }
};

}  // namespace quivendel

QTEST_MAIN(quivendel::FrameCounterTest)
#include "frame_counter_test.moc"
