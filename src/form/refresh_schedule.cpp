/*
 * Numbers the refreshes from a start time and remembers the last number painted, so a tick paints
 * only when its number is higher. Rate, period and start change together, because the numbers
 * count whole periods since that start.
 */
#include "form/refresh_schedule.h"

#include <cmath>

namespace quivendel {
namespace {

constexpr long double kNanosecondsPerSecond = 1e9L;

double UsableRate(double refreshRate) {
  return std::isfinite(refreshRate) && refreshRate > 0 ? refreshRate : kFallbackRefreshRate;
}

}  // namespace

RefreshSchedule::RefreshSchedule(double refreshRate)
    : rate_(UsableRate(refreshRate)), periodNs_(kNanosecondsPerSecond / rate_) {}

void RefreshSchedule::SetRefreshRate(double refreshRate, Duration now) {
  // Compares usable rates, so an unknown rate reported again at the fallback does not restart the
  // count.
  if (UsableRate(refreshRate) == rate_) return;
  rate_ = UsableRate(refreshRate);
  periodNs_ = kNanosecondsPerSecond / rate_;
  start_ = now;
  // Before the first picture, the refresh in progress has none yet.
  painted_ = painted_ < 0 ? -1 : 0;
}

RefreshSchedule::Duration RefreshSchedule::Period() const {
  return Duration(static_cast<std::int64_t>(std::llround(periodNs_)));
}

std::int64_t RefreshSchedule::RefreshAt(Duration time) const {
  const long double sinceStart = static_cast<long double>((time - start_).count());
  return static_cast<std::int64_t>(std::floor(sinceStart / periodNs_));
}

RefreshSchedule::Tick RefreshSchedule::OnTick(Duration now) {
  Tick tick;
  const std::int64_t refresh = RefreshAt(now);
  // A timer that fires a little early finds the refresh already painted.
  if (refresh > painted_) {
    tick.Paint = true;
    painted_ = refresh;
  }
  // Counted from the last painted refresh: at 60 a second, a tick at 16.6 ms is still in refresh 0
  // and waits about 0.07 ms for refresh 1.
  const long double nextNs = static_cast<long double>(start_.count()) + (painted_ + 1) * periodNs_;
  const auto wait = static_cast<std::int64_t>(std::ceil(nextNs)) - now.count();
  tick.Wait = Duration(wait > 0 ? wait : 1);
  return tick;
}

}  // namespace quivendel
