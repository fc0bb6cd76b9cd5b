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

#include "bounded_canvas.h"
#include "byte_reader.h"
#include "fuzz_check.h"
#include "picture/clock_picture.h"
#include "time/central_european_time.h"
#include "time/clock_reading.h"
#include "time/clock_texts.h"
#include "time/day_division.h"
#include "time/local_moment.h"
#include "time/read_clamped.h"
#include "time/second_dial.h"
#include "time/text_field.h"

namespace {

using namespace quivendel;
using fuzz::ByteReader;

// The largest paint box a Qt widget can have (QWIDGETSIZE_MAX).
constexpr int kMaxSizeBits = 24;
constexpr std::size_t kMaxFieldText = 32;
constexpr std::int32_t kMaxYear = 9999;

struct FuzzCase {
  std::string Grundzahl, Tagstunden, Laenge;
  bool SecondDialShown = true;
  bool LabelsShown = true;
  std::int32_t Direction = 1;
  SecondDialMode Mode = SecondDialMode::Weltzeit;
  int Width = 0, Height = 0;
  Instant At;
};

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

FuzzCase ReadCase(ByteReader& in) {
  FuzzCase c;
  const std::uint8_t flags = in.Byte();
  c.SecondDialShown = flags & 1;
  c.LabelsShown = flags & 4;
  c.Direction = (flags & 8) ? -1 : 1;
  c.Mode = static_cast<SecondDialMode>(in.Byte() % 3);
  c.Width = static_cast<int>(in.Scaled(kMaxSizeBits));
  c.Height = static_cast<int>(in.Scaled(kMaxSizeBits));
  c.At = InstantAt(ReadMoment(in), std::chrono::minutes{0});
  c.Grundzahl = in.Text(kMaxFieldText);
  c.Tagstunden = in.Text(kMaxFieldText);
  c.Laenge = in.Text(kMaxFieldText);
  return c;
}

// Already corrected: reading it again gives a number in range and no write.
void CheckCorrected(StringField& field, std::int32_t lo, std::int32_t hi) {
  const int writes = field.Writes();
  const std::int32_t value = ReadClamped(field, lo, hi);
  FUZZ_CHECK(value >= lo && value <= hi);
  FUZZ_CHECK(field.Writes() == writes);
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

const char* ModeLabel(SecondDialMode mode) {
  switch (mode) {
    case SecondDialMode::Sternzeit:
      return "MSZ";
    case SecondDialMode::Ortszeit:
      return "MOZ";
    default:
      return "MWZ";
  }
}

DialReport Expected(const char* label, ClockValue v, const DayDivision& division) {
  const ClockReading reading = ReadClock(v, division);
  return {label, DivisionText(reading, division), CivilText(reading)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ByteReader in(data, size);
  const FuzzCase c = ReadCase(in);

  StringField grundzahl(c.Grundzahl), tagstunden(c.Tagstunden), laenge(c.Laenge);
  PictureSettings settings;
  settings.Grundzahl = &grundzahl;
  settings.Tagstunden = &tagstunden;
  settings.Laenge = &laenge;
  settings.SecondDialShown = c.SecondDialShown;
  settings.Direction = c.Direction;
  settings.Mode = c.Mode;
  settings.LabelsShown = c.LabelsShown;
  settings.Width = c.Width;
  settings.Height = c.Height;

  fuzz::BoundedCanvas canvas(c.Width, c.Height);
  const PictureReport report = PaintClockPicture(canvas, settings, c.At);
  FUZZ_CHECK(canvas.Operations() > 0);
  FUZZ_CHECK(canvas.AllInBounds());

  CheckCorrected(grundzahl, kMinBase, kMaxBase);
  CheckCorrected(tagstunden, kMinDayHours, kMaxDayHours);
  const bool readsLongitude = c.SecondDialShown && c.Mode != SecondDialMode::Weltzeit;
  if (readsLongitude) {
    CheckCorrected(laenge, kMinLongitude, kMaxLongitude);
  } else {
    FUZZ_CHECK(laenge.Writes() == 0 && laenge.Text() == c.Laenge);
  }

  StringField g(c.Grundzahl), h(c.Tagstunden), l(c.Laenge);
  const DayDivision division = MakeDayDivision(ReadClamped(g, kMinBase, kMaxBase),
                                               ReadClamped(h, kMinDayHours, kMaxDayHours));
  const CentralEuropeanTime time = CentralEuropeanTimeAt(c.At);
  const std::int32_t wallMs = MillisecondOfDayAt(c.At, time.SummerTime ? 2 : 1);
  FUZZ_CHECK(time.Wall.MillisecondOfDay == wallMs);
  const ClockValue local = TimeOfDayValue(wallMs);
  FUZZ_CHECK(report.First == Expected(time.SummerTime ? "MMESZ" : "MMEZ", local, division));
  FUZZ_CHECK(report.First.CivilText == CivilOf(wallMs));
  FUZZ_CHECK(report.Second.has_value() == c.SecondDialShown);
  if (report.Second) {
    const ClockValue v = SecondDialValue(time, c.Mode, l);
    FUZZ_CHECK(*report.Second == Expected(ModeLabel(c.Mode), v, division));
    if (c.Mode == SecondDialMode::Weltzeit) {
      FUZZ_CHECK(report.Second->CivilText == CivilOf(MillisecondOfDayAt(c.At, 0)));
    }
  }
  return 0;
}
