// What the clock starts with from its store. What the store holds is used
// where it passes the checks of kept_settings.h; the start values stand in
// for the rest. Whatever could not be used is not left there as a trap for
// every later run: a copy of what the store held is set aside, the
// unusable values are replaced by what the clock uses instead, and from
// then on the settings are kept as usual. A store that cannot be read at
// all, or may not be written, is left as it is for the run.
#pragma once

#include <optional>
#include <string>

#include "form/kept_settings.h"
#include "form/kept_store.h"

namespace quivendel {

struct KeptStart {
  KeptState State;                     // what the store holds, made usable
  std::optional<std::string> Problem;  // one German line for the user
  bool MayWrite = true;                // false: nothing is written in this run
};

// Looks at the store, and sets aside and replaces what it cannot use.
KeptStart StartKeeping(KeptStore& store);

}  // namespace quivendel
