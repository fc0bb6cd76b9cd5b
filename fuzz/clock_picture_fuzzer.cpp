// The whole picture for whatever a user can set and whatever the clock can
// say: arbitrary field texts, menu flags, mode, size (down to nothing) and
// any instant of the years 1 to 9999. Every picture draws within sane
// bounds, corrects the fields it reads and no others, and reports the
// readings the time model gives for that instant: the first dial one or two
// hours ahead of UTC, world time the instant's UTC.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "byte_reader.h"
#include "form/clock_settings.h"
#include "form/read_clamped.h"
#include "fuzz_check.h"
#include "picture/clock_picture.h"
#include "picture_bounds.h"
#include "recording_canvas.h"
#include "test_picture.h"
#include "time/central_european_time.h"
#include "time/clock_reading.h"
#include "time/clock_texts.h"
#include "time/day_division.h"
#include "time/local_moment.h"
#include "time/second_dial.h"

namespace {

using namespace quivendel;
using fuzz::ByteReader;

// The largest paint box a Qt widget can have (QWIDGETSIZE_MAX).
constexpr int kMaxSizeBits = 24;
constexpr std::size_t kMaxFieldText = 32;
constexpr std::int32_t kMaxYear = 9999;

// A UTC date and time of day.
LocalMoment ReadMoment(ByteReader& in) {
  using namespace std::chrono;
  const auto y = year(static_cast<int>(in.InRange(1, kMaxYear)));
  const auto m = month(static_cast<unsigned>(in.InRange(1, 12)));
  const auto lastDay = year_month_day_last(y / m / last).day();
  const auto d = static_cast<std::int32_t>(in.InRange(1, static_cast<unsigned>(lastDay)));
  const auto ms = static_cast<std::int32_t>(in.InRange(0, kMillisecondsPerDay - 1));
  return {{int(y), std::int32_t(unsigned(m)), d}, ms};
}

TestPicture ReadCase(ByteReader& in) {
  TestPicture c;
  const std::uint8_t flags = in.Byte();
  c.Settings.SecondDialShown = flags & 1;
  c.Settings.LabelsShown = flags & 4;
  c.Settings.CounterClockwise = !(flags & 8);
  c.Settings.Mode = kSecondDialModes[in.Byte() % kSecondDialModes.size()].Mode;
  c.Frame.Width = static_cast<int>(in.Scaled(kMaxSizeBits));
  c.Frame.Height = static_cast<int>(in.Scaled(kMaxSizeBits));
  c.At = InstantAt(ReadMoment(in), std::chrono::minutes{0});
  c.Settings.Grundzahl = in.Text(kMaxFieldText);
  c.Settings.Tagstunden = in.Text(kMaxFieldText);
  c.Settings.Laenge = in.Text(kMaxFieldText);
  return c;
}

// Already corrected: reading it again gives a number in range and leaves
// the text as it is.
void CheckCorrected(const std::string& text, std::int32_t lo, std::int32_t hi) {
  std::string again = text;
  const std::int32_t value = ReadClamped(again, lo, hi);
  FUZZ_CHECK(value >= lo && value <= hi);
  FUZZ_CHECK(again == text);
}

// The millisecond of the UTC day, shifted by whole hours.
std::int32_t MillisecondOfDayAt(Instant instant, int hoursAhead) {
  const std::int64_t ms = instant.time_since_epoch().count() + hoursAhead * 3'600'000LL;
  return static_cast<std::int32_t>((ms % kMillisecondsPerDay + kMillisecondsPerDay) %
                                   kMillisecondsPerDay);
}

// hh:mm:ss straight from the millisecond of the day.
std::string CivilOf(std::int32_t ms) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", ms / 3'600'000, ms / 60'000 % 60,
                ms / 1000 % 60);
  return text;
}

DialReport Expected(std::string_view label, ClockValue v, const DayDivision& division) {
  const ClockReading reading = ReadClock(v, division);
  return {std::string(label), DivisionText(reading, division), CivilText(reading)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ByteReader in(data, size);
  const TestPicture c = ReadCase(in);

  TestPicture picture = c;
  const ClockSettings& settings = picture.Settings;
  RecordingCanvas canvas;
  const PictureReport report = picture.Paint(canvas);
  FUZZ_CHECK(!canvas.Ops().empty());
  FUZZ_CHECK(!FirstPointOutside(canvas.Ops(), c.Frame.Width, c.Frame.Height));

  // Only the texts changed, and only those the picture read.
  ClockSettings others = settings;
  others.Grundzahl = c.Settings.Grundzahl;
  others.Tagstunden = c.Settings.Tagstunden;
  others.Laenge = c.Settings.Laenge;
  FUZZ_CHECK(others == c.Settings);
  CheckCorrected(settings.Grundzahl, kMinBase, kMaxBase);
  CheckCorrected(settings.Tagstunden, kMinDayHours, kMaxDayHours);
  const bool readsLongitude =
      c.Settings.SecondDialShown && c.Settings.Mode != SecondDialMode::Weltzeit;
  if (readsLongitude) {
    CheckCorrected(settings.Laenge, kMinLongitude, kMaxLongitude);
  } else {
    FUZZ_CHECK(settings.Laenge == c.Settings.Laenge);
  }

  std::string g = c.Settings.Grundzahl, h = c.Settings.Tagstunden, l = c.Settings.Laenge;
  const DayDivision division = MakeDayDivision(ReadClamped(g, kMinBase, kMaxBase),
                                               ReadClamped(h, kMinDayHours, kMaxDayHours));
  const std::int32_t longitude = ReadClamped(l, kMinLongitude, kMaxLongitude);
  const CentralEuropeanTime time = CentralEuropeanTimeAt(c.At);
  const std::int32_t wallMs = MillisecondOfDayAt(c.At, time.SummerTime ? 2 : 1);
  FUZZ_CHECK(time.Wall.MillisecondOfDay == wallMs);
  const ClockValue local = TimeOfDayValue(wallMs);
  FUZZ_CHECK(report.First == Expected(time.SummerTime ? "MMESZ" : "MMEZ", local, division));
  FUZZ_CHECK(report.First.CivilText == CivilOf(wallMs));
  FUZZ_CHECK(report.Second.has_value() == c.Settings.SecondDialShown);
  if (report.Second) {
    const ClockValue v = SecondDialValue(time, c.Settings.Mode, longitude);
    FUZZ_CHECK(*report.Second == Expected(NamesOf(c.Settings.Mode).Label, v, division));
    if (c.Settings.Mode == SecondDialMode::Weltzeit) {
      FUZZ_CHECK(report.Second->CivilText == CivilOf(MillisecondOfDayAt(c.At, 0)));
    }
  }
  return 0;
}
