// The floor the running clock is measured against: the least a Qt window
// can do to show two second hands sweeping at the clock's default speed.
// Two antialiased one-pixel lines of length 215 from (235, 247) and
// (705, 247) turn once per 8.64 s (a division minute at the defaults); a
// precise 16 ms timer moves them, and only when an integer end point moves
// are the old and the new line's bounding boxes repainted.
#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int kWidth = 940;
constexpr int kHeight = 495;
constexpr int kLength = 215;
constexpr std::array<QPoint, 2> kCentres{QPoint(235, 247), QPoint(705, 247)};
constexpr double kTurnSeconds = 8.64;
constexpr int kTickMs = 16;

class SecondHands final : public QWidget {
 public:
  SecondHands() {
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    elapsed_.start();
    tips_ = Tips();
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    timer_.start(kTickMs);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::blue, 1));
    for (std::size_t i = 0; i < kCentres.size(); ++i) painter.drawLine(kCentres[i], tips_[i]);
  }

 private:
  std::array<QPoint, 2> Tips() const {
    const double turns = elapsed_.nsecsElapsed() / 1e9 / kTurnSeconds;
    const double angle = 2 * std::numbers::pi * turns;
    std::array<QPoint, 2> tips;
    for (std::size_t i = 0; i < kCentres.size(); ++i) {
      tips[i] = kCentres[i] + QPoint(static_cast<int>(std::lround(kLength * std::cos(angle))),
                                     static_cast<int>(std::lround(-kLength * std::sin(angle))));
    }
    return tips;
  }

  static QRect Box(QPoint from, QPoint to) {
    return QRect(from, to).normalized().adjusted(-1, -1, 1, 1);
  }

  void Tick() {
    const std::array<QPoint, 2> tips = Tips();
    for (std::size_t i = 0; i < kCentres.size(); ++i) {
      if (tips[i] == tips_[i]) continue;
      update(Box(kCentres[i], tips_[i]));
      update(Box(kCentres[i], tips[i]));
    }
    tips_ = tips;
  }

  QElapsedTimer elapsed_;
  QTimer timer_;
  std::array<QPoint, 2> tips_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  SecondHands hands;
  hands.setWindowTitle(QStringLiteral("Sekundenzeiger"));
  hands.show();
  return QApplication::exec();
}
