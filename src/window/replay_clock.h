// A clock that lets a second picture show the same moments as the first:
// while recording it reads the clock it wraps and notes every moment; after
// Rewind it hands out the same moments again, in the same order. "Kopieren"
// draws its vector picture and its bitmap with one.
#pragma once

#include <cstddef>
#include <vector>

#include "time/local_clock.h"

namespace quivendel {

class ReplayClock final : public LocalClock {
 public:
  explicit ReplayClock(const LocalClock& source) : source_(source) {}

  // Recording: the source's moment, noted. Replaying: the next noted one;
  // past the last, the source again.
  LocalMoment Now() const override;

  // From here on, the noted moments from the first.
  void Rewind() { next_ = 0; }

 private:
  const LocalClock& source_;
  // Reading a clock is const; noting what it read is this clock's purpose.
  mutable std::vector<LocalMoment> moments_;
  mutable std::size_t next_ = 0;
};

}  // namespace quivendel
