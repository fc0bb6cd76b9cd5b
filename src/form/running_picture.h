// The window's picture while the clock runs. At a refresh whose picture may
// be new, what the picture shows at the clock's instant is worked out,
// without drawing, and held against what the last one showed: that is the
// one comparison there is. A change gives the boxes of device pixels in
// which the two pictures can differ, straight from the old and the new
// hands and texts; the paint box is asked to show those again, and the texts'
// boxes gather until a paint brings the window's kept layers up to date. The
// forecast says at which of the coming refreshes the picture next changes,
// so that the timer sleeps through the refreshes between; a reading that did
// not change when the forecast said it would (a clock held still) is looked
// at after twice as many refreshes each time, up to one a second.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "form/change_forecast.h"
#include "form/clock_settings.h"
#include "form/picture_key.h"
#include "form/refresh_schedule.h"
#include "picture/clock_picture.h"
#include "picture/device_box.h"
#include "picture/picture_layers.h"
#include "picture/text_metrics.h"
#include "time/utc_clock.h"

namespace quivendel {

// A picture taken: the settings it read, as it corrected them, what its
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
  // Texts are measured as the window's layers draw them, whose lines reach
  // so far beyond their bands; the metrics outlive the running picture.
  RunningPicture(const TextMetrics& metrics, LineReach reach);

  struct Tick {
    std::optional<TakenPicture> Taken;  // when the tick found a new picture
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
    std::optional<TakenPicture> Taken;  // when the paint took a picture
    quivendel::Redraw Redraw;
    bool Ready = false;  // the layers hold the last picture
  };

  // Brings the layers to the last picture: its texts drawn again where
  // they changed since the paint before, everything when it is new or of
  // another key. A paint before the first picture, or after the key
  // changed, takes the picture of the clock's instant itself; the time
  // moves the picture on at the ticks only, so that every change reaches
  // the screen through the boxes it changed.
  Paint OnPaint(const PictureKey& key, const UtcClock& clock, KeptLayers& layers);

  // The next tick looks for a change, whenever the forecast said the
  // picture would next change.
  void LookAtNextTick();

  // The instant of the picture last looked at; none before the first.
  std::optional<Instant> PictureInstant() const;

 private:
  TakenPicture Take(const PictureKey& key, Instant instant);
  void Moved(Instant instant, PictureShows shows, Tick& tick);
  void Forecast(std::chrono::nanoseconds untilNext);
  void Rest(std::chrono::nanoseconds untilNext);
  int Horizon() const;
  bool IsLatest(const PictureKey& key) const;

  const TextMetrics& metrics_;
  LineReach reach_;
  RefreshSchedule schedule_;
  // The latest picture: its key, the settings as it corrected them, its
  // layers, what it shows and the instant it was last looked at.
  std::optional<PictureKey> key_;
  ClockSettings used_;
  std::optional<PictureLayers> layers_;
  PictureShows shows_;
  Instant at_;
  // The key of the picture the window's layers hold, and the boxes that
  // hold every pixel of their kept layer that differs from the latest.
  std::optional<PictureKey> keptKey_;
  std::vector<DeviceBox> pendingTexts_;
  ChangeForecast forecast_;
  // Refreshes to sleep after a reading that stood still when it was to move.
  int rest_ = 1;
};

}  // namespace quivendel
