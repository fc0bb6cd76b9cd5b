// The typing rule both windows' number fields follow, on a control that
// only records: a correction waits while the user types and shows when the
// typing ends, if the text is still the one it corrects; shown in the
// focused field it is selected, and one of an emptied field waits for
// Enter or the focus leaving.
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
  bool Selected = false;  // the whole text, as the next key replaces it
  bool Focus = true;
  bool PauseRunning = false;
  int PauseStarts = 0;
  std::vector<std::string> SetTexts;  // what the rule put in, in order

  std::string Text() const override { return Shown; }
  bool HasFocus() const override { return Focus; }
  void SetText(const std::string& text) override {
    SetTexts.push_back(text);
    Shown = text;
    Selected = false;
  }
  void SelectAll() override { Selected = true; }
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
  control.Selected = false;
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

// However it comes to show, a correction in the field that has the focus
// is selected, so that the next key replaces it instead of adding to it
// ("1" and then 24 typed must not give 124); without the focus there is
// nothing to select.
struct ShownCase {
  const char* Name;
  bool Focus;     // when it shows
  bool Typed;     // "250" typed before the correction, else shown
  bool ByPause;   // the typing ends by the pause, else Enter or leaving
  bool Selected;  // the corrected text then
};

const ShownCase kShown[] = {
    {"AtOnceWithTheFocus", true, false, false, true},
    {"AfterThePause", true, true, true, true},
    {"AtEnter", true, true, false, true},
    {"AtOnceWithoutTheFocus", false, false, false, false},
    {"WhenTheFocusLeft", false, true, false, false},
};

class CorrectionShown : public testing::TestWithParam<ShownCase> {};

TEST_P(CorrectionShown, IsSelectedInTheFocusedField) {
  const ShownCase& row = GetParam();
  FakeControl control;
  FieldTyping typing(control);
  if (row.Typed) {
    Type(control, typing, "250");
  } else {
    control.Shown = "250";
  }
  control.Focus = row.Typed || row.Focus;
  typing.Correct("250", "200");
  control.Focus = row.Focus;
  if (row.ByPause) {
    typing.PauseEnded(false);
  } else if (row.Typed) {
    typing.TypingEnded();
  }
  EXPECT_EQ(control.Shown, "200");
  EXPECT_EQ(control.Selected, row.Selected);
}

INSTANTIATE_TEST_SUITE_P(Ways, CorrectionShown, testing::ValuesIn(kShown),
                         [](const auto& info) { return std::string(info.param.Name); });

// A text that holds no digit yet: the user emptied the field, or began a
// number with its sign. Its correction waits through the pause and every
// later picture for Enter or the focus leaving; any other text's shows at
// the pause.
struct WaitCase {
  const char* Name;
  const char* Text;
  const char* Corrected;
  bool WaitsForTheEnd;
};

const WaitCase kWaits[] = {
    {"Empty", "", "1", true},
    {"Spaces", "  ", "1", true},
    {"LoneMinus", "-", "0", true},
    {"LonePlus", "+", "0", true},
    {"SpacesAndASign", " -", "0", true},
    {"Letters", "abc", "1", false},
    {"AZero", "0", "1", false},
    {"ASignAndLetters", "-a", "0", false},
    {"TwoSigns", "--", "0", false},
};

class EmptiedField : public testing::TestWithParam<WaitCase> {};

TEST_P(EmptiedField, ItsCorrectionWaitsForEnterOrTheFocusLeaving) {
  const WaitCase& row = GetParam();
  for (const bool byEnter : {true, false}) {
    SCOPED_TRACE(byEnter ? "Enter" : "the focus leaves");
    FakeControl control;
    FieldTyping typing(control);
    Type(control, typing, row.Text);
    typing.Correct(row.Text, row.Corrected);
    typing.PauseEnded(false);
    typing.Correct(row.Text, row.Corrected);  // the next picture
    EXPECT_EQ(control.Shown, row.WaitsForTheEnd ? row.Text : row.Corrected);
    if (!byEnter) control.Focus = false;
    typing.TypingEnded();
    EXPECT_EQ(control.Shown, row.Corrected);
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, EmptiedField, testing::ValuesIn(kWaits),
                         [](const auto& info) { return std::string(info.param.Name); });

// Stunden/Tag emptied, a rest longer than the pause with a picture now and
// then, 24 typed and Tab: the field holds 24, never "1" nor "124".
TEST(FieldTyping, AnEmptiedFieldTakesTheNumberTypedAfterARest) {
  FakeControl control;
  FieldTyping typing(control);
  Type(control, typing, "");
  typing.Correct("", "1");
  typing.PauseEnded(false);
  typing.Correct("", "1");
  Type(control, typing, "2");
  Type(control, typing, "24");
  control.Focus = false;
  typing.TypingEnded();
  EXPECT_EQ(control.Shown, "24");
  EXPECT_EQ(control.SetTexts, std::vector<std::string>{});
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
