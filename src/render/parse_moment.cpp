/*
 * Reads a written date and time with fixed character positions and turns it into an instant.
 * ParseMoment first settles how long the date and time part is, hands exactly that slice to WallAt
 * for the calendar day and the millisecond of the day, and reads what remains as the offset. A
 * failed step yields nullopt, which is passed up without a reason. InstantOf is the separate
 * second step, which combines wall time and offset.
 */
#include "render/parse_moment.h"

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "time/central_european_time.h"

namespace quivendel {
namespace {

// Character positions in YYYY-MM-DDTHH:MM:SS.mmm.
constexpr std::size_t kYearAt = 0;
constexpr std::size_t kMonthAt = 5;
constexpr std::size_t kDayAt = 8;
constexpr std::size_t kHourAt = 11;
constexpr std::size_t kMinuteAt = 14;
constexpr std::size_t kSecondAt = 17;
constexpr std::size_t kMillisecondAt = 20;
constexpr std::size_t kLengthWithoutMilliseconds = 19;
constexpr std::size_t kLengthWithMilliseconds = 23;

// Character positions in +hh:mm.
constexpr std::size_t kOffsetHourAt = 1;
constexpr std::size_t kOffsetColonAt = 3;
constexpr std::size_t kOffsetMinuteAt = 4;
constexpr std::size_t kOffsetLength = 6;

struct Separator {
  std::size_t At;
  char Char;
};
constexpr Separator kSeparators[] = {{4, '-'}, {7, '-'}, {10, 'T'}, {13, ':'}, {16, ':'}};
constexpr Separator kMillisecondSeparator{19, '.'};

constexpr std::int32_t kHoursPerDay = 24;
constexpr std::int32_t kMinutesPerHour = 60;
constexpr std::int32_t kSecondsPerMinute = 60;
constexpr std::int32_t kMillisecondsPerSecond = 1000;

// The value of exactly `count` decimal digits at `at`, or -1 when any of them
// is not a digit.
std::int32_t DigitsAt(std::string_view text, std::size_t at, std::size_t count) {
  std::int32_t value = 0;
  for (char c : text.substr(at, count)) {
    // Signs and spaces fail here too, so "+5" gives -1. Callers must make sure the text reaches
    // `at` + `count`: substr would otherwise shorten the slice or throw.
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Indexes without a bounds check, so the text must have at least 19 characters; ParseMoment
// refuses shorter ones. The size is tested before position 19 is read, which a 19-character text
// doesn't have.
bool SeparatorsInPlace(std::string_view text) {
  for (const Separator& s : kSeparators) {
    if (text[s.At] != s.Char) return false;
  }
  return text.size() == kLengthWithoutMilliseconds ||
         text[kMillisecondSeparator.At] == kMillisecondSeparator.Char;
}

// The date and time in front of the designator: 23 characters when a "."
// follows the seconds, else 19.
std::size_t DateTimeLength(std::string_view text) {
  if (text.size() > kMillisecondSeparator.At &&
      text[kMillisecondSeparator.At] == kMillisecondSeparator.Char) {
    return kLengthWithMilliseconds;
  }
  return kLengthWithoutMilliseconds;
}

std::optional<LocalDate> DateAt(std::string_view text) {
  const std::int32_t year = DigitsAt(text, kYearAt, 4);    // [0, 9999]
  const std::int32_t month = DigitsAt(text, kMonthAt, 2);  // [0, 99]
  const std::int32_t day = DigitsAt(text, kDayAt, 2);      // [0, 99]
  // Must come before the calendar check: chrono accepts negative years, so a -1 for unreadable
  // digits would pass as the year -1.
  if (year < 0 || month < 0 || day < 0) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{year},
                                         std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  // Refuses days the calendar lacks, such as 2023-02-29, and month or day 00.
  if (!date.ok()) return std::nullopt;
  return LocalDate{year, month, day};
}

std::optional<std::int32_t> MillisecondOfDayAt(std::string_view text) {
  const std::int32_t hour = DigitsAt(text, kHourAt, 2);      // [0, 99]
  const std::int32_t minute = DigitsAt(text, kMinuteAt, 2);  // [0, 99]
  const std::int32_t second = DigitsAt(text, kSecondAt, 2);  // [0, 99]
  const std::int32_t millisecond =
      text.size() == kLengthWithMilliseconds ? DigitsAt(text, kMillisecondAt, 3) : 0;
  if (hour < 0 || minute < 0 || second < 0 || millisecond < 0) return std::nullopt;
  // 24:00:00 and a leap second's :60 are refused, which keeps the result within one day.
  if (hour >= kHoursPerDay || minute >= kMinutesPerHour || second >= kSecondsPerMinute) {
    return std::nullopt;
  }
  // For 12:30:15.250 this is (12 * 60 + 30) * 60 + 15 = 45015 seconds, and the result is 45015250.
  const std::int32_t seconds = (hour * kMinutesPerHour + minute) * kSecondsPerMinute + second;
  return seconds * kMillisecondsPerSecond + millisecond;  // [0, 86 399 999]
}

std::optional<LocalMoment> WallAt(std::string_view text) {
  if (!SeparatorsInPlace(text)) return std::nullopt;
  const std::optional<LocalDate> date = DateAt(text);
  const std::optional<std::int32_t> millisecondOfDay = MillisecondOfDayAt(text);
  if (!date || !millisecondOfDay) return std::nullopt;
  return LocalMoment{*date, *millisecondOfDay};
}

// "Z" or +hh:mm / -hh:mm as minutes ahead of UTC.
std::optional<std::chrono::minutes> OffsetOf(std::string_view designator) {
  if (designator == "Z") return std::chrono::minutes{0};
  if (designator.size() != kOffsetLength || designator[kOffsetColonAt] != ':') return std::nullopt;
  if (designator[0] != '+' && designator[0] != '-') return std::nullopt;
  const std::int32_t hour = DigitsAt(designator, kOffsetHourAt, 2);      // [-1, 99]
  const std::int32_t minute = DigitsAt(designator, kOffsetMinuteAt, 2);  // [-1, 99]
  if (hour < 0 || minute < 0 || hour >= kHoursPerDay || minute >= kMinutesPerHour) {
    return std::nullopt;
  }
  const std::chrono::minutes offset{hour * kMinutesPerHour + minute};  // [0, 1439]
  // "-05:30" gives 330 minutes and returns -330.
  return designator[0] == '-' ? -offset : offset;
}

}  // namespace

std::optional<WrittenMoment> ParseMoment(std::string_view text) {
  const std::size_t length = DateTimeLength(text);
  // A "." promises three digits: a text ending in "12:00:00.5" has 21 of the 23 characters and
  // stops here.
  if (text.size() < length) return std::nullopt;
  const std::optional<LocalMoment> wall = WallAt(text.substr(0, length));
  if (!wall) return std::nullopt;
  const std::string_view designator = text.substr(length);
  if (designator.empty()) return WrittenMoment{*wall, std::nullopt};
  const std::optional<std::chrono::minutes> offset = OffsetOf(designator);
  // An unreadable designator fails the whole text; treated as absent, it would turn the moment
  // into plain wall time.
  if (!offset) return std::nullopt;
  return WrittenMoment{*wall, *offset};
}

std::optional<Instant> InstantOf(const WrittenMoment& moment) {
  // Tests whether an offset was written, not its value: "Z" is an offset of 0 and still comes this
  // way.
  if (moment.Offset) return InstantAt(moment.Wall, *moment.Offset);
  return InstantOfWallTime(moment.Wall);
}

}  // namespace quivendel
