// The tests' look at the window's private state.
#pragma once

#include "window/form1.h"

namespace quivendel {

struct TForm1Probe {
  static bool SecondDialShown(const TForm1& form) { return form.SecondDialShown; }
  static bool SummerTime(const TForm1& form) { return form.SummerTime; }
  static std::int32_t Direction(const TForm1& form) { return form.Direction; }
  static double AngleOffset(const TForm1& form) { return form.AngleOffset; }
  static const PictureReport& LastReport(const TForm1& form) { return form.lastReport_; }
};

}  // namespace quivendel
