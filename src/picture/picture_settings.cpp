/*
 * Finds a mode's names by its number and a mode by its word, in one table whose order is checked
 * at compile time.
 */
#include "picture/picture_settings.h"

#include <cstddef>

namespace quivendel {
namespace {

constexpr bool ModesInTheirOwnOrder() {
  for (std::size_t i = 0; i < kSecondDialModes.size(); ++i) {
    if (static_cast<std::size_t>(kSecondDialModes[i].Mode) != i) return false;
  }
  return true;
}
static_assert(ModesInTheirOwnOrder(), "NamesOf looks a mode up by its number");

}  // namespace

const SecondDialModeNames& NamesOf(SecondDialMode mode) {
  // A number outside the table makes at() throw std::out_of_range.
  return kSecondDialModes.at(static_cast<std::size_t>(mode));
}

std::optional<SecondDialMode> ModeOfWord(std::string_view word) {
  for (const SecondDialModeNames& names : kSecondDialModes) {
    // Case counts: "sternzeit" finds its mode, "Sternzeit" gives nullopt.
    if (word == names.Word) return names.Mode;
  }
  return std::nullopt;
}

}  // namespace quivendel
