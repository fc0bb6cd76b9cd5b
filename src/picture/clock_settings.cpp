/*
 * Finds the second dial's mode names by number or by word in one constant table, and corrects the
 * number fields' texts by running them through ReadClamped.
 */
#include "picture/clock_settings.h"

#include "time/read_clamped.h"

namespace quivendel {
namespace {

constexpr bool ModesInTheirOwnOrder() {
  for (std::size_t i = 0; i < kSecondDialModes.size(); ++i) {
    if (static_cast<std::size_t>(kSecondDialModes[i].Mode) != i) return false;
  }
  return true;
}
// Reordering the table or the enumeration alone stops the build here.
static_assert(ModesInTheirOwnOrder(), "NamesOf looks a mode up by its number");

}  // namespace

std::int32_t DirectionOf(const ClockSettings& settings) {
  return settings.CounterClockwise ? 1 : -1;
}

const SecondDialModeNames& NamesOf(SecondDialMode mode) {
  return kSecondDialModes.at(static_cast<std::size_t>(mode));
}

// The match is exact, case included: "ortszeit" is found, "Ortszeit" gives nullopt.
std::optional<SecondDialMode> ModeOfWord(std::string_view word) {
  for (const SecondDialModeNames& names : kSecondDialModes) {
    if (word == names.Word) return names.Mode;
  }
  return std::nullopt;
}

ClockSettings Corrected(ClockSettings settings) {
  for (const NumberFieldRule& field : kNumberFields) {
    // The returned number is dropped; only the rewritten text matters, and it lands in this
    // function's own copy.
    ReadClamped(settings.*field.Text, field.Min, field.Max);
  }
  return settings;
}

}  // namespace quivendel
