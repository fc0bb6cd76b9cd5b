#include "time/central_european_time.h"

#include "time/summer_time.h"

namespace quivendel {

CentralEuropeanTime CentralEuropeanTimeAt(Instant instant) {
  const bool summerTime = SummerTimeAt(instant);
  return {MomentAt(instant, OffsetFromUtc(summerTime)), summerTime};
}

std::optional<Instant> InstantOfWallTime(const LocalMoment& wall) {
  // Each reading of the wall time is right where its own offset is in force.
  const Instant asSummer = InstantAt(wall, OffsetFromUtc(true));
  if (SummerTimeAt(asSummer)) return asSummer;
  const Instant asStandard = InstantAt(wall, OffsetFromUtc(false));
  if (!SummerTimeAt(asStandard)) return asStandard;
  return std::nullopt;
}

}  // namespace quivendel
