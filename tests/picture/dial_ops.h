// The recorded operations of one dial, split into its parts by the order a
// dial draws them in.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "recording_canvas.h"

namespace quivendel {

struct DialOps {
  CanvasOp Face;
  CanvasOp DivisionText;
  CanvasOp CivilText;
  std::vector<CanvasOp> MinuteMarks;
  std::vector<CanvasOp> HourMarks;  // one per number
  std::vector<CanvasOp> Numbers;
  CanvasOp HourHand;
  CanvasOp MinuteHand;
  CanvasOp SecondHand;
  CanvasOp Hub;
};

// Expects exactly one dial of base g: face, the two texts, g minute marks,
// pairs of hour mark and number, three hands and the hub.
testing::AssertionResult ParseDial(std::span<const CanvasOp> ops, int g, DialOps* dial);

}  // namespace quivendel
