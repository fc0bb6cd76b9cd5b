#include "window/qt/frame_counter.h"

#include <QEvent>
#include <QGuiApplication>
#include <chrono>
#include <cstdio>

namespace quivendel {
namespace {

template <typename Clock, typename Unit>
long long Now() {
  return static_cast<long long>(
      std::chrono::duration_cast<Unit>(Clock::now().time_since_epoch()).count());
}

}  // namespace

FrameCounter::FrameCounter(QWidget& paintBox, std::FILE* out, std::chrono::milliseconds interval)
    : paintBox_(paintBox), out_(out) {
  paintBox_.installEventFilter(this);
  reportTimer_.setTimerType(Qt::CoarseTimer);
  connect(&reportTimer_, &QTimer::timeout, this, [this] { ReportCount(); });
  reportTimer_.start(interval);
}

FrameCounter::~FrameCounter() {
  paintBox_.removeEventFilter(this);
}

bool FrameCounter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &paintBox_ && event->type() == QEvent::Paint) {
    // The backing store goes to the screen once this round of painting is
    // done; the next turn of the event loop comes after it.
    if (pictures_++ == 0) QTimer::singleShot(0, this, [this] { FirstPictureShown(); });
  }
  return QObject::eventFilter(watched, event);
}

// The display server has taken every request sent so far once a round trip
// to it returns: the first picture is on its screen.
void FrameCounter::FirstPictureShown() {
  QGuiApplication::sync();
  std::fprintf(out_, "quivendel-frames: first-picture-us %lld box %dx%d\n",
               Now<std::chrono::system_clock, std::chrono::microseconds>(), paintBox_.width(),
               paintBox_.height());
  std::fflush(out_);
}

void FrameCounter::ReportCount() {
  std::fprintf(out_, "quivendel-frames: pictures %lld at-ns %lld\n",
               static_cast<long long>(pictures_),
               Now<std::chrono::steady_clock, std::chrono::nanoseconds>());
  std::fflush(out_);
}

}  // namespace quivendel
