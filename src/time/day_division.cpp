#include "time/day_division.h"

namespace quivendel {
namespace {

// Texts of hours, minutes and seconds grow a third digit above this value.
constexpr std::int32_t kTwoDigitMaximum = 100;

// Every how many hour positions a dial draws a number, for H up to each bound.
struct LabelStepRow {
  std::int32_t MaxDayHours;
  std::int32_t Step;
};
constexpr LabelStepRow kLabelSteps[] = {{30, 1}, {60, 2}, {100, 5}};
constexpr std::int32_t kLargestLabelStep = 10;

std::int32_t DigitsFor(std::int32_t value) {
  return value <= kTwoDigitMaximum ? 2 : 3;
}

std::int32_t LabelStepFor(std::int32_t dayHours) {
  for (const LabelStepRow& row : kLabelSteps) {
    if (dayHours <= row.MaxDayHours) return row.Step;
  }
  return kLargestLabelStep;
}

}  // namespace

DayDivision MakeDayDivision(std::int32_t base, std::int32_t dayHours) {
  DayDivision division;
  division.Base = base;
  division.DayHours = dayHours;
  division.HourDigits = DigitsFor(dayHours);
  division.MinSecDigits = DigitsFor(base);
  division.LabelStep = LabelStepFor(dayHours);
  return division;
}

std::int32_t UnitsPerDay(const DayDivision& division) {
  return division.DayHours * division.Base * division.Base;
}

}  // namespace quivendel
