#include "form/running_picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quivendel {

RunningPicture::RunningPicture(const TextMetrics& metrics, LineReach reach)
    : metrics_(metrics), reach_(reach), schedule_(kFallbackRefreshRate) {}

RunningPicture::Tick RunningPicture::OnTick(std::chrono::nanoseconds now, double refreshRate,
                                            const PictureKey& key, const UtcClock& clock) {
  Tick result;
  schedule_.SetRefreshRate(refreshRate, now);
  const RefreshSchedule::Tick tick = schedule_.OnTick(now);
  if (tick.Paint) {
    const Instant instant = clock.Now();
    if (!IsLatest(key)) {
      result.Taken = Take(key, instant);
      result.Redraw.All = true;
      Forecast(tick.Wait);
    } else if (PictureShows shows = WhatPictureShows(layers_->Plan(), instant); shows != shows_) {
      Moved(instant, std::move(shows), result);
      Forecast(tick.Wait);
    } else {
      at_ = instant;  // the same picture
      Rest(tick.Wait);
    }
  }
  result.Wait = tick.Wait + (forecast_.Refreshes - 1) * schedule_.Period();
  return result;
}

RunningPicture::Paint RunningPicture::OnPaint(const PictureKey& key, const UtcClock& clock,
                                              KeptLayers& layers) {
  Paint result;
  if (!IsLatest(key)) {
    result.Taken = Take(key, clock.Now());
    result.Redraw.All = true;
  }
  const bool whole = keptKey_ != key_;
  if (!layers.Bring(*layers_, shows_, pendingTexts_, whole)) {
    keptKey_.reset();
    return result;  // no bitmap of this size; the next picture tries again
  }
  pendingTexts_.clear();
  keptKey_ = key_;
  result.Ready = true;
  return result;
}

void RunningPicture::LookAtNextTick() {
  forecast_.Refreshes = 1;
  rest_ = 1;
}

std::optional<Instant> RunningPicture::PictureInstant() const {
  if (!key_) return std::nullopt;
  return at_;
}

bool RunningPicture::IsLatest(const PictureKey& key) const {
  return key_ && key == *key_;
}

// The picture of the key at the instant: its layers, what it shows. The
// window's layers hold another picture until they are drawn anew.
TakenPicture RunningPicture::Take(const PictureKey& key, Instant instant) {
  used_ = key.Settings;
  const PicturePlan plan = PlanPicture(ReadPictureSettings(used_), key.Frame);
  shows_ = WhatPictureShows(plan, instant);
  layers_.emplace(plan, key.DevicePixelRatio, shows_, metrics_, reach_);
  key_ = key;
  at_ = instant;
  keptKey_.reset();
  pendingTexts_.clear();
  rest_ = 1;
  return {used_, shows_.Report, instant};
}

// The picture moved on: the paint box is asked for the boxes that changed,
// and the kept layer's gather until the paint.
void RunningPicture::Moved(Instant instant, PictureShows shows, Tick& tick) {
  ChangedBoxes changed = layers_->Changes(shows_, shows);
  pendingTexts_.insert(pendingTexts_.end(), changed.Texts.begin(), changed.Texts.end());
  tick.Redraw.Boxes = std::move(changed.All);
  shows_ = std::move(shows);
  at_ = instant;
  rest_ = 1;
  tick.Taken = TakenPicture{used_, shows_.Report, instant};
}

int RunningPicture::Horizon() const {
  return static_cast<int>(std::ceil(schedule_.RefreshRate()));
}

// The refresh at which the latest picture next changes, looked for up to a
// second ahead.
void RunningPicture::Forecast(std::chrono::nanoseconds untilNext) {
  const PicturePlan& plan = layers_->Plan();
  forecast_ = ForecastChange(at_, untilNext, schedule_.Period(), Horizon(), [&](Instant instant) {
    return WhatPictureShows(plan, instant) != shows_;
  });
}

// A reading that stayed: the forecast from here, but not sooner than the
// rest, which doubles each time up to a second.
void RunningPicture::Rest(std::chrono::nanoseconds untilNext) {
  Forecast(untilNext);
  forecast_.Refreshes = std::min(std::max(forecast_.Refreshes, rest_), Horizon());
  rest_ = std::min(rest_ * 2, Horizon());
}

}  // namespace quivendel
