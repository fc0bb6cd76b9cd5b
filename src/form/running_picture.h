// The window's picture while the clock runs. At a refresh whose picture may
// be new the picture of the instant is recorded, not drawn, and only when
// something changed: the key (settings, frame, device pixel ratio), or what
// the picture shows at the instant. The boxes of device pixels in which it
// differs from the last recording are gathered until a paint brings the
// kept bitmap up to date, drawn again there only; and the forecast says at
// which of the coming refreshes the picture next changes, so that the
// timer sleeps through the refreshes between.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "form/change_forecast.h"
#include "form/clock_settings.h"
#include "form/picture_key.h"
#include "form/refresh_schedule.h"
#include "picture/clock_picture.h"
#include "picture/damage.h"
#include "picture/picture_bitmap.h"
#include "picture/picture_ops.h"
#include "picture/text_metrics.h"
#include "time/utc_clock.h"

namespace quivendel {

// A picture recorded: the settings it read, as it corrected them, what its
// dials showed, and its instant.
struct TakenPicture {
  ClockSettings Used;
  PictureReport Report;
  Instant At;
};

// What of the paint box must be drawn again.
struct Redraw {
  bool All = false;
  std::vector<DeviceBox> Boxes;  // device pixels, when not all
};

class RunningPicture {
 public:
  // Texts are measured as the kept bitmap draws them.
  explicit RunningPicture(const TextMetrics& metrics);

  struct Tick {
    std::optional<TakenPicture> Taken;  // when the tick recorded a picture
    quivendel::Redraw Redraw;
    std::chrono::nanoseconds Wait{0};  // until the next tick, > 0
  };

  // A tick of the timer at `now` on the monotonic clock, the screen
  // refreshing `refreshRate` times a second (0: unknown), for the picture
  // of `key`. The clock is read when the tick falls in a refresh that has
  // no picture yet.
  Tick OnTick(std::chrono::nanoseconds now, double refreshRate, const PictureKey& key,
              const UtcClock& clock);

  struct Paint {
    std::optional<TakenPicture> Taken;  // when the paint recorded a picture
    quivendel::Redraw Redraw;
    bool Ready = false;  // the bitmap holds the last recording
  };

  // Brings the bitmap to the last recording: drawn again only where it
  // changed since the paint before, whole when it is new or of another
  // key. A paint before the first recording, or after the key changed,
  // records the picture of the clock's instant itself; the time moves the
  // picture on at the ticks only, so that every change reaches the screen
  // through the boxes it changed.
  Paint OnPaint(const PictureKey& key, const UtcClock& clock, PictureBitmap& bitmap);

  // The next tick looks for a change, whenever the forecast said the
  // picture would next change.
  void LookAtNextTick();

  // The instant of the picture last recorded; none before the first.
  std::optional<Instant> PictureInstant() const;

 private:
  TakenPicture Take(const PictureKey& key, Instant instant, PictureShows shows, Redraw& redraw);
  Redraw Changes(const std::vector<PictureOp>& ops, const PictureKey& key);
  void Forecast(std::chrono::nanoseconds untilNext);
  bool IsLatest(const PictureKey& key) const;

  const TextMetrics& metrics_;
  RefreshSchedule schedule_;
  // The picture as last recorded, for the key and instant it was taken at,
  // and what it shows.
  std::vector<PictureOp> latest_;
  std::optional<PictureKey> latestKey_;
  Instant latestAt_;
  PictureShows latestShows_;
  // The key of the picture the bitmap holds; the boxes that hold every
  // pixel in which the last recording differs from it, when known.
  std::optional<PictureKey> keptKey_;
  std::vector<DeviceBox> pending_;
  bool pendingKnown_ = false;
  ChangeForecast forecast_;
};

}  // namespace quivendel
