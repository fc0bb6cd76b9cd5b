// The --at parser on any bytes. Whatever it accepts is a real calendar date
// and time of day with at most a zone designator, and is exactly the text
// that moment formats to; every real moment, formatted, is accepted and comes
// back unchanged. The instant it names shows the written time again: at the
// written offset, or as Central European Time; only a wall time in the hour
// skipped when summer time begins names none.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "byte_reader.h"
#include "fuzz_check.h"
#include "render/parse_moment.h"
#include "time/central_european_time.h"
#include "time/clock_reading.h"
#include "time/local_moment.h"

namespace {

using quivendel::LocalMoment;
using quivendel::ParseMoment;
using quivendel::WrittenMoment;
using std::chrono::minutes;

constexpr std::int32_t kMaxYear = 9999;                   // four digits
constexpr std::int32_t kMaxOffsetMinutes = 23 * 60 + 59;  // +23:59

bool SameMoment(const LocalMoment& a, const LocalMoment& b) {
  return a.Date.Year == b.Date.Year && a.Date.Month == b.Date.Month && a.Date.Day == b.Date.Day &&
         a.MillisecondOfDay == b.MillisecondOfDay;
}

bool RealMoment(const LocalMoment& m) {
  using namespace std::chrono;
  const year_month_day date{year(m.Date.Year), month(unsigned(m.Date.Month)),
                            day(unsigned(m.Date.Day))};
  return m.Date.Year >= 0 && m.Date.Year <= kMaxYear && date.ok() && m.MillisecondOfDay >= 0 &&
         m.MillisecondOfDay < quivendel::kMillisecondsPerDay;
}

// YYYY-MM-DDTHH:MM:SS, with .mmm when asked for.
std::string Format(const LocalMoment& m, bool withMilliseconds) {
  const std::int32_t ms = m.MillisecondOfDay;
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", m.Date.Year, m.Date.Month,
                m.Date.Day, ms / 3'600'000, ms / 60'000 % 60, ms / 1000 % 60);
  std::string result = text;
  if (withMilliseconds) {
    std::snprintf(text, sizeof text, ".%03d", ms % 1000);
    result += text;
  }
  return result;
}

// +hh:mm or -hh:mm of an offset; a zero offset also as "-00:00".
std::string Designator(minutes offset, bool negative) {
  const int total = static_cast<int>(std::abs(offset.count()));
  char text[16];
  std::snprintf(text, sizeof text, "%c%02d:%02d", negative ? '-' : '+', total / 60, total % 60);
  return text;
}

// The designators that name the offset.
bool NamesOffset(std::string_view designator, const std::optional<minutes>& offset) {
  if (!offset) return designator.empty();
  if (offset->count() == 0 && designator == "Z") return true;
  return designator == Designator(*offset, offset->count() < 0) ||
         (offset->count() == 0 && designator == Designator(*offset, true));
}

// The instant shows the written time: at the written offset, or as Central
// European Time; none only in the hour skipped on the day summer time begins.
void CheckInstant(const WrittenMoment& moment) {
  const std::optional<quivendel::Instant> instant = quivendel::InstantOf(moment);
  if (moment.Offset) {
    FUZZ_CHECK(instant && SameMoment(quivendel::MomentAt(*instant, *moment.Offset), moment.Wall));
    return;
  }
  if (!instant) {
    // Read as winter time it is summer time already, read as summer time not yet.
    const auto asWinter = quivendel::InstantAt(moment.Wall, quivendel::OffsetFromUtc(false));
    const auto asSummer = quivendel::InstantAt(moment.Wall, quivendel::OffsetFromUtc(true));
    FUZZ_CHECK(quivendel::CentralEuropeanTimeAt(asWinter).SummerTime);
    FUZZ_CHECK(!quivendel::CentralEuropeanTimeAt(asSummer).SummerTime);
    return;
  }
  FUZZ_CHECK(SameMoment(quivendel::CentralEuropeanTimeAt(*instant).Wall, moment.Wall));
}

void CheckAccepted(std::string_view text) {
  const std::optional<WrittenMoment> moment = ParseMoment(text);
  if (!moment) return;
  FUZZ_CHECK(RealMoment(moment->Wall));
  FUZZ_CHECK(!moment->Offset || std::abs(moment->Offset->count()) <= kMaxOffsetMinutes);
  const bool wholeSecond = moment->Wall.MillisecondOfDay % 1000 == 0;
  const std::string withMs = Format(moment->Wall, true);
  const std::string withoutMs = Format(moment->Wall, false);
  const bool namesWall = text.starts_with(withMs) || (wholeSecond && text.starts_with(withoutMs));
  FUZZ_CHECK(namesWall);
  const std::size_t wallLength = text.starts_with(withMs) ? withMs.size() : withoutMs.size();
  FUZZ_CHECK(NamesOffset(text.substr(wallLength), moment->Offset));
  CheckInstant(*moment);
}

LocalMoment ReadMoment(quivendel::fuzz::ByteReader& in) {
  using namespace std::chrono;
  const auto y = year(static_cast<int>(in.InRange(1, kMaxYear)));
  const auto m = month(static_cast<unsigned>(in.InRange(1, 12)));
  const auto lastDay = static_cast<unsigned>(year_month_day_last(y / m / last).day());
  const auto d = static_cast<std::int32_t>(in.InRange(1, lastDay));
  const auto ms = static_cast<std::int32_t>(in.InRange(0, quivendel::kMillisecondsPerDay - 1));
  return {{int(y), std::int32_t(unsigned(m)), d}, ms};
}

// Without a designator, "Z", or an offset of either sign.
std::optional<minutes> ReadOffset(quivendel::fuzz::ByteReader& in) {
  switch (in.Byte() % 3) {
    case 0:
      return std::nullopt;
    case 1:
      return minutes{0};
    default:
      return minutes{in.InRange(-kMaxOffsetMinutes, kMaxOffsetMinutes)};
  }
}

void CheckRoundTrip(const LocalMoment& moment, const std::optional<minutes>& offset) {
  const std::string designator =
      !offset ? "" : (offset->count() == 0 ? "Z" : Designator(*offset, offset->count() < 0));
  const std::optional<WrittenMoment> parsed = ParseMoment(Format(moment, true) + designator);
  FUZZ_CHECK(parsed && SameMoment(parsed->Wall, moment) && parsed->Offset == offset);
  LocalMoment whole = moment;
  whole.MillisecondOfDay -= moment.MillisecondOfDay % 1000;
  const std::optional<WrittenMoment> parsedWhole = ParseMoment(Format(whole, false) + designator);
  FUZZ_CHECK(parsedWhole && SameMoment(parsedWhole->Wall, whole) && parsedWhole->Offset == offset);
  CheckInstant(*parsed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckAccepted(std::string_view(reinterpret_cast<const char*>(data), size));
  quivendel::fuzz::ByteReader in(data, size);
  const LocalMoment moment = ReadMoment(in);
  CheckRoundTrip(moment, ReadOffset(in));
  return 0;
}
