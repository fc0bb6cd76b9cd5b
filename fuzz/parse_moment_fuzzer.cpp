// The --at parser on any bytes. Whatever it accepts is a real calendar date
// and time of day, and is exactly the text that moment formats to; every
// real moment, formatted, is accepted and comes back unchanged.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "byte_reader.h"
#include "fuzz_check.h"
#include "render/parse_moment.h"
#include "time/clock_reading.h"
#include "time/local_clock.h"

namespace {

using quivendel::LocalMoment;
using quivendel::ParseMoment;

constexpr std::int32_t kMaxYear = 9999;  // four digits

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

void CheckAccepted(std::string_view text) {
  const std::optional<LocalMoment> moment = ParseMoment(text);
  if (!moment) return;
  FUZZ_CHECK(RealMoment(*moment));
  const bool wholeSecond = moment->MillisecondOfDay % 1000 == 0;
  FUZZ_CHECK(text == Format(*moment, true) || (wholeSecond && text == Format(*moment, false)));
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

void CheckRoundTrip(const LocalMoment& moment) {
  const std::optional<LocalMoment> parsed = ParseMoment(Format(moment, true));
  FUZZ_CHECK(parsed && SameMoment(*parsed, moment));
  LocalMoment whole = moment;
  whole.MillisecondOfDay -= moment.MillisecondOfDay % 1000;
  const std::optional<LocalMoment> parsedWhole = ParseMoment(Format(whole, false));
  FUZZ_CHECK(parsedWhole && SameMoment(*parsedWhole, whole));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckAccepted(std::string_view(reinterpret_cast<const char*>(data), size));
  quivendel::fuzz::ByteReader in(data, size);
  CheckRoundTrip(ReadMoment(in));
  return 0;
}
