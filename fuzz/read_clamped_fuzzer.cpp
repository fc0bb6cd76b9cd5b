// Any bytes a user could type into a number field, read with every range the
// clock uses: the number is in range, agrees with a plain reference reading,
// the field then shows it as decimal text, and a second reading neither
// changes the number nor the text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "form/read_clamped.h"
#include "fuzz_check.h"
#include "reference_field_number.h"
#include "time/day_division.h"
#include "time/second_dial.h"

namespace {

struct FieldRange {
  std::int32_t Lo;
  std::int32_t Hi;
};

// se_grundzahl, se_tagstunden and se_laenge.
constexpr FieldRange kRanges[] = {
    {quivendel::kMinBase, quivendel::kMaxBase},
    {quivendel::kMinDayHours, quivendel::kMaxDayHours},
    {quivendel::kMinLongitude, quivendel::kMaxLongitude},
};

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

void CheckParse(std::string_view text) {
  const std::int64_t parsed = quivendel::ParseFieldNumber(text);
  const std::int64_t expected = quivendel::fuzz::ReferenceFieldNumber(text);
  if (expected > -kInt32Max && expected < kInt32Max) {
    FUZZ_CHECK(parsed == expected);
  } else {
    // Saturated: only the side it lies on is fixed.
    FUZZ_CHECK((parsed > 0) == (expected > 0));
    FUZZ_CHECK(parsed >= kInt32Max || parsed <= -kInt32Max);
  }
}

void CheckRange(const std::string& text, FieldRange range) {
  std::string field = text;
  const std::int32_t value = quivendel::ReadClamped(field, range.Lo, range.Hi);
  FUZZ_CHECK(value >= range.Lo && value <= range.Hi);

  const std::int64_t expected = quivendel::fuzz::ReferenceFieldNumber(text);
  FUZZ_CHECK(value == std::clamp<std::int64_t>(expected, range.Lo, range.Hi));

  // The text is now the number's decimal text, and stays so.
  const std::string shown = std::to_string(value);
  FUZZ_CHECK(field == shown);
  const std::int32_t again = quivendel::ReadClamped(field, range.Lo, range.Hi);
  FUZZ_CHECK(again == value);
  FUZZ_CHECK(field == shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckParse(text);
  for (const FieldRange range : kRanges) CheckRange(text, range);
  return 0;
}
