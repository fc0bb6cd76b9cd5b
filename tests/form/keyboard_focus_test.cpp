// Where the keyboard reaches in the panel: a control the client area does
// not show, not even in part, takes no focus.
#include "form/keyboard_focus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/form_layout.h"

namespace quivendel {
namespace {

struct ReachCase {
  const char* Name;
  Box Control;
  bool Reached;
};

// In a client area of 472 x 536 from (0, 0).
const ReachCase kReaches[] = {
    {"Inside", {96, 503, 73, 24}, true},
    {"CutAtTheRightEdge", {440, 503, 73, 24}, true},
    {"OnePixelInside", {471, 503, 73, 24}, true},
    {"JustBeyondTheRightEdge", {472, 503, 73, 24}, false},
    {"FarBeyond", {680, 507, 73, 17}, false},
    {"BelowTheBottom", {96, 536, 73, 24}, false},
    {"AboveTheTop", {96, -24, 73, 24}, false},
    {"LeftOfTheLeftEdge", {-73, 503, 73, 24}, false},
};

class Reach : public testing::TestWithParam<ReachCase> {};

TEST_P(Reach, OnlyControlsTheClientAreaShowsAtLeastInPart) {
  EXPECT_EQ(WithinReach(GetParam().Control, {0, 0, 472, 536}), GetParam().Reached);
}

INSTANTIATE_TEST_SUITE_P(Boxes, Reach, testing::ValuesIn(kReaches),
                         [](const auto& info) { return std::string(info.param.Name); });

// The panel's design: with one dial the keyboard reaches the first two
// fields and nothing to their right; with two, every control.
std::vector<std::string> ReachedAt(int clientWidth) {
  const Box client{0, 0, clientWidth, kPanelHeight};
  std::vector<std::string> reached;
  for (const RadioButtonDesign& button : kRadioButtonDesigns) {
    if (WithinReach(button.Box, client)) reached.push_back(button.Name);
  }
  for (const FieldDesign& field : kFieldDesigns) {
    if (WithinReach(field.FieldBox, client)) reached.push_back(field.FieldName);
  }
  return reached;
}

TEST(Reach, ThePanelWithOneDialAndWithTwo) {
  EXPECT_EQ(ReachedAt(kOneDialWidth), (std::vector<std::string>{"se_grundzahl", "se_tagstunden"}));
  EXPECT_EQ(ReachedAt(kTwoDialsWidth),
            (std::vector<std::string>{"RadioButton3", "RadioButton1", "RadioButton2",
                                      "se_grundzahl", "se_tagstunden", "se_laenge"}));
}

}  // namespace
}  // namespace quivendel
