#include "time/clock_texts.h"

#include <string>

namespace quivendel {
namespace {

// Added to every part of the division text so that its last digits are the
// part zero-padded to two or three places.
constexpr std::int32_t kPaddingOffset = 1000;

std::string PaddedPart(std::int32_t value, int digits) {
  return LastDigits(std::to_string(value + kPaddingOffset), digits);
}

std::string TwoDigits(unsigned value) {
  const std::string text = std::to_string(value);
  return text.size() == 1 ? "0" + text : text;
}

}  // namespace

std::string LastDigits(std::string_view text, int k) {
  if (k < 0 || text.size() < static_cast<std::size_t>(k)) return std::string(text);
  return std::string(text.substr(text.size() - k));
}

std::string DivisionText(const ClockReading& reading, const DayDivision& division) {
  return PaddedPart(reading.DivHour, division.HourDigits) + ":" +
         PaddedPart(reading.DivMinute, division.MinSecDigits) + ":" +
         PaddedPart(reading.DivSecond, division.MinSecDigits);
}

std::string CivilText(const ClockReading& reading) {
  return TwoDigits(reading.CivilHour) + ":" + TwoDigits(reading.CivilMinute) + ":" +
         TwoDigits(reading.CivilSecond);
}

}  // namespace quivendel
