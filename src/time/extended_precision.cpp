/*
 * Reads and sets the x87 precision control through the two bits of the control word that hold it.
 * EnsureExtendedPrecision looks at the current setting, changes it only if needed and reads it
 * back, so its result reports what the unit really holds. Builds for other processors report None
 * and change nothing, which counts as success.
 */
#include "time/extended_precision.h"

#include <cstdint>

namespace quivendel {

#if defined(__i386__) || defined(__x86_64__)

namespace {

// Bits 8 and 9 of the control word: 00 single, 10 double, 11 extended.
constexpr std::uint16_t kPrecisionMask = 0x0300;
constexpr std::uint16_t kSingleBits = 0x0000;
constexpr std::uint16_t kDoubleBits = 0x0200;
constexpr std::uint16_t kExtendedBits = 0x0300;

std::uint16_t ControlWord() {
  std::uint16_t word;
  __asm__ volatile("fnstcw %0" : "=m"(word));
  return word;
}

void LoadControlWord(std::uint16_t word) {
  __asm__ volatile("fldcw %0" : : "m"(word));
}

std::uint16_t BitsOf(X87Precision precision) {
  switch (precision) {
    case X87Precision::Single:
      return kSingleBits;
    case X87Precision::Double:
      return kDoubleBits;
    case X87Precision::Extended:
    // None has no bits of its own; asking for it here sets extended.
    case X87Precision::None:
      break;
  }
  return kExtendedBits;
}

}  // namespace

X87Precision CurrentX87Precision() {
  switch (ControlWord() & kPrecisionMask) {
    case kSingleBits:
      return X87Precision::Single;
    case kExtendedBits:
      return X87Precision::Extended;
    default:  // 10, and the reserved 01, which the unit treats as double
      return X87Precision::Double;
  }
}

void SetX87Precision(X87Precision precision) {
  const std::uint16_t word = ControlWord();
  // Clears the two bits, then sets the wanted ones: 0x027F with Extended becomes 0x007F, then
  // 0x037F.
  const auto wanted = static_cast<std::uint16_t>((word & ~kPrecisionMask) | BitsOf(precision));
  if (wanted != word) LoadControlWord(wanted);
}

#else

X87Precision CurrentX87Precision() {
  return X87Precision::None;
}

void SetX87Precision(X87Precision) {}

#endif

bool EnsureExtendedPrecision() {
  const X87Precision now = CurrentX87Precision();
  if (now == X87Precision::Extended || now == X87Precision::None) return true;
  SetX87Precision(X87Precision::Extended);
  return CurrentX87Precision() == X87Precision::Extended;
}

}  // namespace quivendel
