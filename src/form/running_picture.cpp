#include "form/running_picture.h"

#include <cmath>
#include <utility>

namespace quivendel {
namespace {

PictureShows WhatShows(const PictureKey& key, Instant instant) {
  ClockSettings settings = key.Settings;
  return WhatPictureShows(ReadPictureSettings(settings), key.Frame, instant);
}

}  // namespace

RunningPicture::RunningPicture(const TextMetrics& metrics)
    : metrics_(metrics), schedule_(kFallbackRefreshRate) {}

// A clock that stood still since the last recording changes nothing; nor
// does an instant whose picture shows what the last one showed.
RunningPicture::Tick RunningPicture::OnTick(std::chrono::nanoseconds now, double refreshRate,
                                            const PictureKey& key, const UtcClock& clock) {
  Tick result;
  schedule_.SetRefreshRate(refreshRate, now);
  const RefreshSchedule::Tick tick = schedule_.OnTick(now);
  if (tick.Paint) {
    const Instant instant = clock.Now();
    if (!IsLatest(key) || instant != latestAt_) {
      PictureShows shows = WhatShows(key, instant);
      if (!IsLatest(key) || shows != latestShows_) {
        result.Taken = Take(key, instant, std::move(shows), result.Redraw);
      } else {
        latestAt_ = instant;  // the same picture
      }
      Forecast(tick.Wait);
    }
  }
  result.Wait = tick.Wait + (forecast_.Refreshes - 1) * schedule_.Period();
  return result;
}

RunningPicture::Paint RunningPicture::OnPaint(const PictureKey& key, const UtcClock& clock,
                                              PictureBitmap& bitmap) {
  Paint result;
  if (!IsLatest(key)) {
    const Instant instant = clock.Now();
    result.Taken = Take(key, instant, WhatShows(key, instant), result.Redraw);
  }
  if (keptKey_ && *keptKey_ == *latestKey_ && pendingKnown_) {
    bitmap.ShowChanges(latest_, Coarsened(std::move(pending_), kMostChangedBoxes, kChangedBoxCost));
  } else if (!bitmap.ShowWhole(latest_, latestKey_->Frame.Width, latestKey_->Frame.Height,
                               latestKey_->DevicePixelRatio)) {
    keptKey_.reset();
    pendingKnown_ = false;
    return result;  // no bitmap of this size; the next picture tries again
  }
  pending_.clear();
  pendingKnown_ = true;
  keptKey_ = latestKey_;
  result.Ready = true;
  return result;
}

void RunningPicture::LookAtNextTick() {
  forecast_.Refreshes = 1;
}

std::optional<Instant> RunningPicture::PictureInstant() const {
  if (!latestKey_) return std::nullopt;
  return latestAt_;
}

bool RunningPicture::IsLatest(const PictureKey& key) const {
  return latestKey_ && key == *latestKey_;
}

// The picture of the key at the instant, written down rather than drawn.
TakenPicture RunningPicture::Take(const PictureKey& key, Instant instant, PictureShows shows,
                                  Redraw& redraw) {
  TakenPicture taken{key.Settings, {}, instant};
  PictureRecorder recorder(metrics_);
  taken.Report = PaintClockPicture(recorder, ReadPictureSettings(taken.Used), key.Frame, instant);
  std::vector<PictureOp> ops = recorder.TakeOps();
  redraw = Changes(ops, key);
  latest_ = std::move(ops);
  latestShows_ = std::move(shows);
  latestKey_ = key;
  latestAt_ = instant;
  return taken;
}

// The pixels that differ from the last recording: all of them for another
// key. The boxes gather until the next paint brings the bitmap up to date.
Redraw RunningPicture::Changes(const std::vector<PictureOp>& ops, const PictureKey& key) {
  std::optional<std::vector<DeviceBox>> changed;
  if (IsLatest(key)) changed = ChangedPixels(latest_, ops, key.DevicePixelRatio);
  if (!changed) {
    pendingKnown_ = false;
    return {.All = true, .Boxes = {}};
  }
  pending_.insert(pending_.end(), changed->begin(), changed->end());
  return {.All = false, .Boxes = std::move(*changed)};
}

// The refresh at which the picture of the last key next changes, looked
// for up to a second ahead.
void RunningPicture::Forecast(std::chrono::nanoseconds untilNext) {
  const PictureKey key = *latestKey_;
  const int horizon = static_cast<int>(std::ceil(schedule_.RefreshRate()));
  forecast_ = ForecastChange(
      latestAt_, untilNext, schedule_.Period(), horizon,
      [this, &key](Instant instant) { return WhatShows(key, instant) != latestShows_; });
}

}  // namespace quivendel
