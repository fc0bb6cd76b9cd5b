// A kept state other than the start one in every value, for the tests of
// the stores that keep it and of the keys and texts it is kept as.
#pragma once

#include "form/kept_settings.h"

namespace quivendel {

inline KeptState EveryValueChanged(SecondDialMode mode) {
  KeptState state;
  state.Settings.Grundzahl = "60";
  state.Settings.Tagstunden = "24";
  state.Settings.Laenge = "-75";
  state.Settings.Mode = mode;
  state.Settings.SecondDialShown = false;
  state.Settings.CounterClockwise = false;
  state.Settings.LabelsShown = false;
  state.Settings.CompactView = true;
  state.Settings.StaysOnTop = true;
  state.Places.Normal = WindowPlace{-1200, -3, 472, 300};
  state.Places.Compact = WindowPlace{1500, 7, 240, 126};
  return state;
}

}  // namespace quivendel
