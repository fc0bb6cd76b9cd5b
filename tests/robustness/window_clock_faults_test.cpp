// The window under a clock that misbehaves (clock_faults.h): its own ticks
// keep showing what the time model reads at each instant, summer time
// included, without waiting for the window to be activated again; and a
// tick whose bitmap cannot be made is skipped while the next one draws.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <string>

#include "clock_faults.h"
#include "form/readings_text.h"
#include "picture/clock_picture.h"
#include "support/named_case.h"
#include "time/central_european_time.h"
#include "time/clock_reading.h"
#include "time/clock_texts.h"
#include "time/day_division.h"
#include "time/local_moment.h"
#include "time/second_dial.h"
#include "time/utc_clock.h"
#include "window/qt/form1.h"

namespace quivendel {
namespace {

using robustness::ClockFault;
using robustness::kFaults;

// Long enough for many ticks, even in a sanitizer build.
constexpr int kPatienceMs = 10'000;

QWidget* PaintBoxOf(const TForm1& form) {
  return form.findChild<QWidget*>(QStringLiteral("PaintBox1"));
}

DialReport Dial(const char* label, ClockValue v, const DayDivision& division) {
  const ClockReading reading = ReadClock(v, division);
  return {label, DivisionText(reading, division), CivilText(reading)};
}

// The window at start, on a clock the test sets, and a second window to
// take the focus away from it and give it back.
class WindowClockFaultTest : public testing::TestWithParam<ClockFault> {
 protected:
  WindowClockFaultTest() : clock_(std::make_shared<FixedClock>(GetParam().Before)), form_(clock_) {}

  void SetUp() override {
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  }

  void Reactivate() {
    other_.show();
    other_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other_));
    form_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  }

  // What the screen reader hears once the window's ticks have painted the
  // clock's present instant, labelled as the fault's table says; the
  // window's fields hold their defaults.
  std::string ShownAfterTicks(bool summerTime) {
    const DayDivision division = MakeDayDivision(100, 100);
    const CentralEuropeanTime time = CentralEuropeanTimeAt(clock_->Now());
    const PictureReport expected{
        Dial(summerTime ? "MMESZ" : "MMEZ", TimeOfDayValue(time.Wall.MillisecondOfDay), division),
        Dial("MWZ", SecondDialValue(time, SecondDialMode::Weltzeit, 13), division)};
    const std::string want = ReadingsText(expected);
    // A timeout shows in the caller's comparison of Shown() with want.
    static_cast<void>(QTest::qWaitFor([&] { return Shown() == want; }, kPatienceMs));
    return want;
  }

  std::string Shown() const { return PaintBoxOf(form_)->accessibleName().toStdString(); }

  std::shared_ptr<FixedClock> clock_;
  TForm1 form_;
  QWidget other_;
};

TEST_P(WindowClockFaultTest, TicksFollowTheClockAndItsSummerTime) {
  const ClockFault& fault = GetParam();
  EXPECT_EQ(Shown(), ShownAfterTicks(fault.SummerBefore));

  clock_->Set(fault.After);
  EXPECT_EQ(Shown(), ShownAfterTicks(fault.SummerAfter)) << "a tick kept the old summer time";

  Reactivate();
  EXPECT_EQ(Shown(), ShownAfterTicks(fault.SummerAfter)) << "activation changed the picture";
}

INSTANTIATE_TEST_SUITE_P(Faults, WindowClockFaultTest, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<ClockFault>& info) {
                           return std::string(info.param.Name);
                         });

// Paint box sizes, in the order the ticks meet them, and whether a bitmap
// can be made for them: none for an empty box; beyond 8192 x 8192 pixels
// (256 MiB) one of a lower device pixel ratio, stretched.
struct TickSize {
  int Width;
  int Height;
  bool Draws;
};

constexpr TickSize kTickSizes[] = {
    {0, 0, false},          // nothing to draw on
    {940, 495, true},       // the start size
    {940, 0, false},        // only the panel left
    {0, 495, false},        // no width
    {1, 1, true},           // the smallest picture
    {8192, 8192, true},     // the largest bitmap
    {8192, 8193, true},     // one row beyond it
    {41, 41, true},         // radius below zero
    {20000, 20000, true},   // far beyond it
    {83, 41, true},         // radius zero
    {16777215, 17, true},   // the widest box Qt allows, 17 rows beyond it
    {940, 495, true},       // and back
};

// Not shown, so that no layout moves the paint box: each tick paints at the
// size the test gives it.
TEST(WindowBitmapTest, ATickWithoutABitmapIsSkippedAndTheNextDraws) {
  const auto clock = std::make_shared<FixedClock>(
      std::chrono::sys_days{std::chrono::year{2024} / 1 / 15} + std::chrono::hours{11});
  TForm1 form(clock);
  for (const TickSize& size : kTickSizes) {
    PaintBoxOf(form)->resize(size.Width, size.Height);
    ASSERT_EQ(PaintBoxOf(form)->width(), size.Width);
    // The paint's pixels: the paint box's top-left corner, at most.
    QImage pixels(std::clamp(size.Width, 1, 64), std::clamp(size.Height, 1, 64),
                  QImage::Format_ARGB32_Premultiplied);
    const QColor untouched(1, 2, 3);
    pixels.fill(untouched);
    PaintTarget target{pixels, QRegion(pixels.rect())};
    form.PaintBox1Paint(target);
    EXPECT_EQ(pixels.pixelColor(0, 0) != untouched, size.Draws)
        << size.Width << " x " << size.Height;
  }
  EXPECT_EQ(PaintBoxOf(form)->accessibleName().toStdString(),
            "MMEZ 50:00:00, 12:00:00; MWZ 45:83:33, 11:00:00");
}

}  // namespace
}  // namespace quivendel

// Listing the tests, as the build does to register them, needs no display.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
