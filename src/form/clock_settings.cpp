/*
 * Turns the typed texts into a picture's numbers; reading and correcting are one step, because
 * ReadClamped rewrites the text it is given.
 */
#include "form/clock_settings.h"

#include "form/read_clamped.h"

namespace quivendel {
namespace {

// Only Sternzeit and Ortszeit read the longitude, and only on a second dial.
bool LongitudeRead(const ClockSettings& settings) {
  return settings.SecondDialShown && settings.Mode != SecondDialMode::Weltzeit;
}

}  // namespace

std::int32_t DirectionOf(const ClockSettings& settings) {
  return DirectionOf(settings.CounterClockwise);
}

PictureSettings ReadPictureSettings(ClockSettings& settings) {
  PictureSettings read;
  read.Base = ReadClamped(settings.Grundzahl, kMinBase, kMaxBase);
  read.DayHours = ReadClamped(settings.Tagstunden, kMinDayHours, kMaxDayHours);
  // With Weltzeit or no second dial the read is skipped, so a half-typed Laenge stays as it is and
  // read.Longitude keeps its initial value.
  if (LongitudeRead(settings)) {
    read.Longitude = ReadClamped(settings.Laenge, kMinLongitude, kMaxLongitude);
  }
  read.Mode = settings.Mode;
  read.SecondDialShown = settings.SecondDialShown;
  read.CounterClockwise = settings.CounterClockwise;
  read.LabelsShown = settings.LabelsShown;
  return read;
}

ClockSettings Corrected(ClockSettings settings) {
  for (const NumberFieldRule& field : kNumberFields) {
    // The number is dropped: only the rewritten text counts, and it lands in the by-value copy.
    ReadClamped(settings.*field.Text, field.Min, field.Max);
  }
  return settings;
}

}  // namespace quivendel
