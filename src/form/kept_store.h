// Where the kept state lives from one run to the next: the settings file on
// Linux, the registry on Windows. Each store reads once at start, through
// the checks of kept_settings.h, and writes whenever the keeper asks; a
// store that could not use what it found leaves it as it is for the run.
#pragma once

#include <optional>
#include <string>

#include "form/kept_settings.h"

namespace quivendel {

class KeptStore {
 public:
  struct Reading {
    KeptState State;
    std::optional<std::string> Problem;  // what the user must know, in German
  };

  virtual ~KeptStore() = default;

  // The kept state, or the start values for what the store cannot give.
  virtual Reading Read() = 0;

  // Writes the state. A German line the first time it cannot or may not be
  // written; none again after that, and none when all is well.
  virtual std::optional<std::string> Write(const KeptState& state) = 0;
};

}  // namespace quivendel
