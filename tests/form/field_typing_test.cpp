// The typing rule both windows' number fields follow, on a control that
// only records: a correction waits while the user types and shows when the
// typing ends, if the text is still the one it corrects.
#include "form/field_typing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/named_case.h"

namespace quivendel {
namespace {

// A field's control: its text, its focus, and its one-shot pause.
class FakeControl final : public FieldControl {
 public:
  std::string Shown = "100";
  bool Focus = true;
  bool PauseRunning = false;
  int PauseStarts = 0;
  std::vector<std::string> SetTexts;  // what the rule put in, in order

  std::string Text() const override { return Shown; }
  bool HasFocus() const override { return Focus; }
  void SetText(const std::string& text) override {
    SetTexts.push_back(text);
    Shown = text;
  }
  void StartPause(std::chrono::milliseconds pause) override {
    EXPECT_EQ(pause, FieldTyping::kPause);
    PauseRunning = true;
    ++PauseStarts;
  }
  void StopPause() override { PauseRunning = false; }
};

// The user types a text into the field, key by key as the control tells.
void Type(FakeControl& control, FieldTyping& typing, const std::string& text) {
  typing.KeyActivity();
  control.Shown = text;
  typing.Typed();
}

TEST(FieldTyping, WithoutTypingACorrectionShowsAtOnceIfItsTextIsShown) {
  FakeControl control;
  FieldTyping typing(control);
  control.Shown = "250";
  typing.Correct("250", "200");
  EXPECT_EQ(control.Shown, "200");
  // Focus or not: nobody typed.
  control.Focus = false;
  typing.Correct("abc", "1");
  EXPECT_EQ(control.Shown, "200") << "a correction of another text";
  EXPECT_EQ(control.SetTexts, std::vector<std::string>{"200"});
  EXPECT_FALSE(control.PauseRunning);
}

// How the typing ends.
struct EndCase {
  const char* Name;
  void (*End)(FieldTyping&);
};

const EndCase kEnds[] = {
    {"FocusLeavesOrEnter", [](FieldTyping& typing) { typing.TypingEnded(); }},
    {"APauseWithoutAKey", [](FieldTyping& typing) { typing.PauseEnded(false); }},
};

class TypingEnds : public testing::TestWithParam<EndCase> {};

TEST_P(TypingEnds, TheHeldCorrectionShowsThen) {
  FakeControl control;
  FieldTyping typing(control);
  Type(control, typing, "250");
  EXPECT_TRUE(typing.Typing());
  EXPECT_TRUE(control.PauseRunning);
  typing.Correct("250", "200");
  EXPECT_EQ(control.Shown, "250");
  GetParam().End(typing);
  EXPECT_EQ(control.Shown, "200");
  EXPECT_FALSE(typing.Typing());
  EXPECT_FALSE(control.PauseRunning);
}

// A lone "-" reads 0, but "-75" typed on is what the field keeps.
TEST_P(TypingEnds, ACorrectionOfAnEarlierTextIsDropped) {
  FakeControl control;
  FieldTyping typing(control);
  Type(control, typing, "-");
  typing.Correct("-", "0");
  Type(control, typing, "-75");
  GetParam().End(typing);
  EXPECT_EQ(control.Shown, "-75");
  EXPECT_EQ(control.SetTexts, std::vector<std::string>{});
  // Once ended, nothing is held for later.
  Type(control, typing, "-");
  typing.TypingEnded();
  EXPECT_EQ(control.SetTexts, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Ends, TypingEnds, testing::ValuesIn(kEnds),
                         [](const auto& info) { return std::string(info.param.Name); });

// While a key is held or an input method composes the pause starts again;
// every key while typing starts it again, none before.
TEST(FieldTyping, APauseWhileBusyWaitsAgain) {
  FakeControl control;
  FieldTyping typing(control);
  typing.KeyActivity();
  EXPECT_EQ(control.PauseStarts, 0) << "no typing yet";
  Type(control, typing, "250");
  typing.Correct("250", "200");
  const int starts = control.PauseStarts;
  typing.KeyActivity();
  EXPECT_EQ(control.PauseStarts, starts + 1);
  typing.PauseEnded(true);
  EXPECT_EQ(control.PauseStarts, starts + 2);
  EXPECT_EQ(control.Shown, "250");
  EXPECT_TRUE(typing.Typing());
  typing.PauseEnded(false);
  EXPECT_EQ(control.Shown, "200");
}

// Typing is into the field that has the focus: once the focus is gone
// (and the control did not tell), a correction shows at once.
TEST(FieldTyping, TypingNeedsTheFocus) {
  FakeControl control;
  FieldTyping typing(control);
  Type(control, typing, "250");
  control.Focus = false;
  EXPECT_FALSE(typing.Typing());
  typing.Correct("250", "200");
  EXPECT_EQ(control.Shown, "200");
}

// The program's own text is no typing; another text than the field's
// drops the correction held for the field's, the same text keeps it.
TEST(FieldTyping, TheProgramsTextDropsAHeldCorrectionOnlyWhenItDiffers) {
  FakeControl control;
  FieldTyping typing(control);
  Type(control, typing, "250");
  typing.Correct("250", "200");
  typing.ShowText("250");
  EXPECT_EQ(control.SetTexts, std::vector<std::string>{});
  typing.TypingEnded();
  EXPECT_EQ(control.Shown, "200");

  Type(control, typing, "250");
  typing.Correct("250", "200");
  typing.ShowText("60");
  EXPECT_EQ(control.Shown, "60");
  control.Shown = "250";
  typing.TypingEnded();
  EXPECT_EQ(control.Shown, "250");
}

}  // namespace
}  // namespace quivendel
