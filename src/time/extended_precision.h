// The x87 unit's precision control. The clock's long double arithmetic needs
// the 64-bit significand of x86's extended format; Linux starts every thread
// with it, but the Windows C runtime starts new threads with 53 bits, at
// which the same expressions round as doubles do.
#pragma once

namespace quivendel {

enum class X87Precision {
  Single,    // 24-bit significand
  Double,    // 53-bit
  Extended,  // 64-bit
  None,      // no x87 unit: long double is whatever the platform makes it
};

X87Precision CurrentX87Precision();

// Sets the precision control of this thread, leaving the rest of the
// control word (rounding, exception masks) as it is. Nothing without x87.
void SetX87Precision(X87Precision precision);

// Sets this thread to the 64-bit significand unless it has it already;
// true when the thread computes at that precision afterwards (or has no
// x87 unit). Cheap enough to call before every picture.
bool EnsureExtendedPrecision();

}  // namespace quivendel
