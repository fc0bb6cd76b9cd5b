// The computer's clock as an instant: milliseconds of UTC since 1970,
// without any time zone. Everything one picture shows comes from one reading.
#pragma once

#include <chrono>
#include <cstdint>

namespace quivendel {

// UTC milliseconds since 1970-01-01T00:00:00Z, a signed 64-bit count.
using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

// The instant of a POSIX clock reading: whole seconds since 1970 and the
// nanoseconds after them (0 to 999 999 999), taken down to the millisecond.
Instant InstantOfTimespec(std::int64_t seconds, std::int64_t nanoseconds);

// The instant of a Windows file time: 100-nanosecond ticks since
// 1601-01-01T00:00:00Z, taken down to the millisecond; a negative count
// (which only an emulated clock gives) lies before 1601.
Instant InstantOfFileTime(std::int64_t ticks);

class UtcClock {
 public:
  virtual ~UtcClock() = default;
  virtual Instant Now() const = 0;
};

// The operating system's real-time clock: CLOCK_REALTIME, or Windows'
// system time as a file time.
class SystemClock final : public UtcClock {
 public:
  Instant Now() const override;
};

// A clock that always shows the same instant (tests, quivendel-render --at).
class FixedClock final : public UtcClock {
 public:
  explicit FixedClock(Instant instant) : instant_(instant) {}
  Instant Now() const override { return instant_; }
  void Set(Instant instant) { instant_ = instant; }

 private:
  Instant instant_;
};

}  // namespace quivendel
