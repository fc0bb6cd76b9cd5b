/*
 * The position alone decides between replaying a noted moment and recording one.
 */
#include "window/replay_clock.h"

namespace quivendel {

LocalMoment ReplayClock::Now() const {
  if (next_ == moments_.size()) moments_.push_back(source_.Now());
  return moments_[next_++];
}

}  // namespace quivendel
