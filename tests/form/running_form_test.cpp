// The running form without a window, on a monotonic time the test moves:
// at every refresh of the screen the kept layers hold the picture of that
// refresh's instant, although the timer sleeps through the refreshes that
// change nothing; a clock held still is looked at less and less often, and
// followed within a second when it runs again; off the screen nothing
// ticks; a new size or a bitmap that cannot be made gives a whole picture.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "form/clock_form.h"
#include "form/clock_settings.h"
#include "form_shell.h"
#include "picture/clock_picture.h"
#include "recording_canvas.h"
#include "support/named_case.h"

namespace quivendel {
namespace {

using namespace std::chrono;

// 15 January 2025, 04:10:52 in Berlin: hands in every direction.
constexpr Instant kMorning = sys_days{2025y / January / 15} + 3h + 10min + 52s;
constexpr nanoseconds kPeriod = 20ms;  // TestPlatform's 50 refreshes a second

// What the picture of the settings shows at the instant.
PictureShows PictureAt(ClockSettings settings, const PictureFrame& frame, Instant instant) {
  return WhatPictureShows(ReadPictureSettings(settings), frame, instant);
}

struct RunningShell : FormShell {
  explicit RunningShell(Instant from = kMorning) : FormShell(from), from_(from) {}

  // The ticks due by then, each followed by the paint it asks for.
  void RunUntil(nanoseconds until) {
    while (timerAt && *timerAt <= until) {
      Tick();
      if (PaintAsked()) Paint();
    }
    platform.Now = until;
  }

  Instant ClockAt(nanoseconds monotonic) const { return from_ + floor<milliseconds>(monotonic); }

  PictureFrame Frame() const { return {platform.Box.Width, platform.Box.Height, kAngleOffset}; }

 private:
  Instant from_;
};

// name; the division typed into the fields.
struct DivisionCase {
  const char* Name;
  const char* Grundzahl;
  const char* Tagstunden;
};

const DivisionCase kDivisions[] = {
    {"Decimal", "100", "100"},
    {"TwentyFourSixty", "24", "60"},
    {"OneHourOfOneMinute", "1", "1"},  // only the civil texts move
};

class RunningForm : public testing::TestWithParam<DivisionCase> {};

// The screen shows at each refresh the bitmap as the ticks before it left
// it; the timer wakes for the refreshes whose picture differs from the one
// before, and about once a second to look ahead.
TEST_P(RunningForm, EveryRefreshShowsThePictureOfItsInstant) {
  const DivisionCase& c = GetParam();
  RunningShell shell;
  shell.Carry(shell.form.FieldChanged(0, c.Grundzahl));
  shell.Carry(shell.form.FieldChanged(1, c.Tagstunden));
  shell.Start();
  const ClockSettings settings = shell.form.Settings();
  constexpr int kRefreshes = 150;  // three seconds
  int changes = 0;
  PictureShows before = PictureAt(settings, shell.Frame(), shell.ClockAt(0ns));
  const int ticksAtStart = shell.ticks;
  for (int n = 1; n <= kRefreshes; ++n) {
    const nanoseconds at = n * kPeriod;
    shell.RunUntil(at);
    PictureShows expected = PictureAt(settings, shell.Frame(), shell.ClockAt(at));
    ASSERT_EQ(shell.bitmap.Shows, expected) << "refresh " << n;
    if (expected != before) ++changes;
    before = std::move(expected);
  }
  const int ticks = shell.ticks - ticksAtStart;
  EXPECT_GE(changes, 3);  // the civil seconds at least
  EXPECT_LE(ticks, changes + kRefreshes / 50 + 1) << changes << " changes";
  EXPECT_EQ(shell.bitmap.Wholes, 1);  // every later paint draws only what changed
}

INSTANTIATE_TEST_SUITE_P(Divisions, RunningForm, testing::ValuesIn(kDivisions),
                         [](const auto& info) { return std::string(info.param.Name); });

// A clock standing still: after the first picture the ticks, never more
// than one a refresh, record nothing and ask no paint.
TEST(RunningForm, AClockStandingStillAsksNothingAfterItsPicture) {
  RunningShell shell;
  shell.Clock().Stand();
  shell.Start();
  const int ticks = shell.ticks;
  const int paints = shell.paints;
  shell.RunUntil(10s);
  EXPECT_EQ(shell.paints, paints);
  EXPECT_LE(shell.ticks - ticks, 10s / kPeriod);
  EXPECT_EQ(shell.bitmap.Wholes, 1);
}

// A clock held still rests: the wakes come further and further apart, two
// refreshes, four, up to once a second, and never ask for a paint. Started
// again, it is followed within a second, and from then on at every refresh.
TEST(RunningForm, AHeldClockWakesOnceASecondAndIsFollowedWhenItRunsAgain) {
  RunningShell shell;
  shell.Start();
  shell.RunUntil(1s);
  shell.Clock().Set(shell.ClockAt(1s));
  shell.Clock().Stand();
  const auto ticksIn = [&shell](nanoseconds until) {
    const int before = shell.ticks;
    shell.RunUntil(until);
    return shell.ticks - before;
  };
  const int paints = shell.paints;
  EXPECT_LE(ticksIn(2s), 8);  // 1, 2, 4, ... refreshes apart
  for (nanoseconds second = 3s; second <= 10s; second += 1s) {
    EXPECT_LE(ticksIn(second), 2) << "in the second before " << second.count() << " ns";
  }
  EXPECT_EQ(shell.paints, paints);

  shell.Clock().Set(shell.ClockAt(10s));
  shell.Clock().Run();
  const Instant restarted = shell.ClockAt(10s);
  shell.RunUntil(11s);
  EXPECT_GT(shell.paints, paints);
  for (int n = 1; n <= 25; ++n) {
    const nanoseconds at = 11s + n * kPeriod;
    shell.RunUntil(at);
    ASSERT_EQ(shell.bitmap.Shows, PictureAt(shell.form.Settings(), shell.Frame(),
                                            restarted + floor<milliseconds>(at - 10s)))
        << "refresh " << n << " after the second the clock ran again";
  }
}

// A clock that moves only every other refresh (a coarse system time): a
// refresh that finds it standing does not make the next one late.
TEST(RunningForm, ACoarseClockIsShownAtTheRefreshOfEachStep) {
  RunningShell shell;
  shell.Start();
  const Instant start = shell.ClockAt(0ns);
  // 40 ms steps of the reading beside 20 ms refreshes.
  const auto coarse = [&](nanoseconds at) { return start + floor<milliseconds>(at / 40ms * 40ms); };
  shell.Clock().Stand();
  for (int n = 1; n <= 100; ++n) {
    const nanoseconds at = n * kPeriod;
    shell.Clock().Set(coarse(at));
    shell.RunUntil(at);
    ASSERT_EQ(shell.bitmap.Shows, PictureAt(shell.form.Settings(), shell.Frame(), coarse(at)))
        << "refresh " << n;
  }
}

// Off the screen the timer rests after its next tick and the clock is not
// read; back on it, one tick at once brings the picture of that instant.
TEST(RunningForm, OffTheScreenNothingTicksAndBackOnItThePictureIsThereAtOnce) {
  RunningShell shell;
  shell.Start();
  shell.RunUntil(100ms);
  shell.platform.Visible = false;
  shell.Carry(shell.form.Exposed());
  shell.RunUntil(200ms);
  EXPECT_FALSE(shell.timerAt.has_value());
  const int reads = shell.Clock().Reads();
  const int ticks = shell.ticks;
  shell.RunUntil(5s);
  EXPECT_EQ(shell.Clock().Reads(), reads);
  EXPECT_EQ(shell.ticks, ticks);

  shell.platform.Visible = true;
  shell.Carry(shell.form.Exposed());
  EXPECT_EQ(shell.timerAt, 5s);
  shell.RunUntil(5s);
  EXPECT_EQ(shell.ticks, ticks + 1);
  EXPECT_EQ(shell.bitmap.Shows, PictureAt(shell.form.Settings(), shell.Frame(), shell.ClockAt(5s)));
  // Shown again while its timer runs: no second timer.
  EXPECT_FALSE(shell.form.Exposed().TickAfter.has_value());
}

// width, height, ratio: the paint box after the change.
struct BoxCase {
  const char* Name;
  PaintBoxView Box;
};

const BoxCase kBoxes[] = {
    {"Narrower", {472, 495, 1}},
    {"Taller", {940, 800, 1}},
    {"OtherScreenRatio", {940, 495, 1.5}},
};

class NewPaintBox : public testing::TestWithParam<BoxCase> {};

// A new size or device pixel ratio: the whole picture again, of the new
// size, at the next refresh, and afterwards only what changed.
TEST_P(NewPaintBox, GetsAWholePictureOfItsSize) {
  RunningShell shell;
  shell.Start();
  shell.RunUntil(100ms);
  shell.platform.Box = GetParam().Box;
  shell.Carry(shell.form.WindowChanged());
  shell.RunUntil(100ms + kPeriod);
  EXPECT_EQ(shell.bitmap.Wholes, 2);
  EXPECT_EQ(shell.bitmap.Made.Width, GetParam().Box.Width);
  EXPECT_EQ(shell.bitmap.Made.Height, GetParam().Box.Height);
  EXPECT_EQ(shell.bitmap.Made.DevicePixelRatio, GetParam().Box.DevicePixelRatio);
  shell.RunUntil(1s);
  EXPECT_EQ(shell.bitmap.Wholes, 2);
  EXPECT_EQ(shell.bitmap.Shows, PictureAt(shell.form.Settings(), shell.Frame(), shell.ClockAt(1s)));
}

INSTANTIATE_TEST_SUITE_P(Boxes, NewPaintBox, testing::ValuesIn(kBoxes),
                         [](const auto& info) { return std::string(info.param.Name); });

// A bitmap of the size cannot be made (too large for memory): the paint
// shows nothing, and the next paint tries a whole picture again.
TEST(RunningForm, ABitmapThatCannotBeMadeIsTriedAgainWhole) {
  RunningShell shell;
  shell.bitmap.CanMake = false;
  shell.Carry(shell.form.Create());
  shell.Tick();
  EXPECT_FALSE(shell.Paint().BitmapReady);
  shell.RunUntil(100ms);
  EXPECT_FALSE(shell.bitmap.Holds);
  EXPECT_TRUE(shell.bitmap.Changes.empty());  // never a part of a picture it does not hold

  shell.bitmap.CanMake = true;
  const int wholes = shell.bitmap.Wholes;
  shell.RunUntil(200ms);
  EXPECT_EQ(shell.bitmap.Wholes, wholes + 1);
  EXPECT_TRUE(shell.bitmap.Holds);
  EXPECT_EQ(shell.bitmap.Shows,
            PictureAt(shell.form.Settings(), shell.Frame(), shell.ClockAt(200ms)));
}

}  // namespace
}  // namespace quivendel
