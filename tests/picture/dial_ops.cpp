/*
 * Sorts one dial's recorded operations into named parts by walking them once in drawing order,
 * checking each kind before it copies; an index past the end matches no kind, so a short list
 * fails instead of being read beyond.
 */
#include "dial_ops.h"

namespace quivendel {

testing::AssertionResult ParseDial(std::span<const CanvasOp> ops, int g, DialOps* dial) {
  const auto kindAt = [&](std::size_t i, OpKind kind) {
    return i < ops.size() && ops[i].Kind == kind;
  };
  if (!kindAt(0, OpKind::Ellipse) || !kindAt(1, OpKind::Text) || !kindAt(2, OpKind::Text)) {
    return testing::AssertionFailure() << "no face and two texts at the start";
  }
  *dial = DialOps{};
  dial->Face = ops[0];
  dial->DivisionText = ops[1];
  dial->CivilText = ops[2];
  std::size_t i = 3;
  for (; i < 3 + static_cast<std::size_t>(g); ++i) {
    if (!kindAt(i, OpKind::Line)) return testing::AssertionFailure() << "minute mark " << i - 3;
    dial->MinuteMarks.push_back(ops[i]);
  }
  // The hour hand ends the pairs: it is a line followed by another line, not by a text, so it
  // stays for the check below.
  for (; kindAt(i, OpKind::Line) && kindAt(i + 1, OpKind::Text); i += 2) {
    dial->HourMarks.push_back(ops[i]);
    dial->Numbers.push_back(ops[i + 1]);
  }
  if (!kindAt(i, OpKind::Line) || !kindAt(i + 1, OpKind::Line) || !kindAt(i + 2, OpKind::Line) ||
      !kindAt(i + 3, OpKind::Ellipse) || i + 4 != ops.size()) {
    return testing::AssertionFailure()
           << "no three hands and a hub at the end, from op " << i << " of " << ops.size();
  }
  dial->HourHand = ops[i];
  dial->MinuteHand = ops[i + 1];
  dial->SecondHand = ops[i + 2];
  dial->Hub = ops[i + 3];
  return testing::AssertionSuccess();
}

}  // namespace quivendel
