// In a benchmark build only: counts the pictures the window shows and says
// when the first one reached the screen, one line at a time on standard
// error, for scripts/measure-running. The shipped program has no counter.
//
//   quivendel-frames: first-picture-us U box WxH   wall clock (µs since 1970)
//                        when the first picture was on the screen; the paint
//                        box's size then
//   quivendel-frames: pictures N at-ns T   pictures so far, steady clock (ns)
#pragma once

#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <cstdio>

namespace quivendel {

class FrameCounter final : public QObject {
 public:
  static constexpr std::chrono::milliseconds kReportInterval{1000};

  // Counts the paint events of the paint box, each one a whole picture, and
  // writes its lines to out.
  explicit FrameCounter(QWidget& paintBox, std::FILE* out = stderr,
                        std::chrono::milliseconds interval = kReportInterval);
  ~FrameCounter() override;
  FrameCounter(const FrameCounter&) = delete;
  FrameCounter& operator=(const FrameCounter&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FirstPictureShown();
  void ReportCount();

  QWidget& paintBox_;
  std::FILE* out_;
  QTimer reportTimer_;
  std::int64_t pictures_ = 0;
};

}  // namespace quivendel
