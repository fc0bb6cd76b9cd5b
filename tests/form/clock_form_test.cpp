// The window's form without a window: the state fields and what each
// handler does to them and to the settings, the corrections and readings
// every picture brings, the summer-time flag, and what "Kopieren" records.
#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "emf_reader.h"
#include "form/clock_form.h"
#include "form/clock_settings.h"
#include "form/form_layout.h"
#include "form/readings_text.h"
#include "form_shell.h"
#include "picture/clock_picture.h"
#include "recording_canvas.h"
#include "support/named_case.h"
#include "test_picture.h"

namespace quivendel {
namespace {

using namespace std::chrono;

// 15 January 2024, 12:00 in Berlin: MMEZ 50:00:00 and MWZ 45:83:33.
constexpr Instant kWinterNoon = sys_days{2024y / January / 15} + 11h;
constexpr Instant kSummerNoon = sys_days{2024y / July / 15} + 10h;

// A form on a clock standing at the instant.
struct StillForm : FormShell {
  explicit StillForm(Instant at = kWinterNoon) : FormShell(at) { Clock().Stand(); }
};

// The picture of the settings at the instant, as the recording canvas
// writes it down.
std::vector<std::string> RecordedPicture(ClockSettings settings, const PictureFrame& frame,
                                         Instant instant) {
  RecordingCanvas canvas;
  TestPicture{settings, frame, instant}.Paint(canvas);
  return RecordedOps(canvas.Ops());
}

TEST(ClockForm, StartsWithTheDesignValuesAndItsTimerRunning) {
  StillForm shell;
  const FormActions created = shell.form.Create();
  const FormFields& fields = shell.form.Fields();
  EXPECT_TRUE(fields.SecondDialShown);
  EXPECT_FALSE(fields.SummerTime);
  EXPECT_EQ(fields.Direction, 1);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(fields.AngleOffset), std::uint64_t{0x3FF921FB54442D18});
  EXPECT_EQ(shell.form.Settings(), ClockSettings{});
  EXPECT_EQ(created.TickAfter, milliseconds(0));
  EXPECT_FALSE(shell.form.PictureInstant().has_value());
}

// --- The items of "Einstellungen" ----------------------------------------

// name: the item's; what the first click changes in the settings, and the
// paint box width it asks for (none: no width).
struct ItemCase {
  const char* Name;
  std::function<void(ClockSettings&)> Change;
  std::optional<int> FirstWidth;
  std::optional<int> SecondWidth;
};

const ItemCase kItems[] = {
    {"zweiteUhr1", [](ClockSettings& s) { s.SecondDialShown = false; }, 472, 940},
    {"mathematischeRichtung1", [](ClockSettings& s) { s.CounterClockwise = false; }, std::nullopt,
     std::nullopt},
    {"Zeitbezeichnungen1", [](ClockSettings& s) { s.LabelsShown = false; }, std::nullopt,
     std::nullopt},
    {"Kompaktansicht1", [](ClockSettings& s) { s.CompactView = true; }, std::nullopt,
     std::nullopt},
    {"ImmerImVordergrund1", [](ClockSettings& s) { s.StaysOnTop = true; }, std::nullopt,
     std::nullopt},
};

// The design's item of that name; a test without it cannot go on.
const MenuItemDesign& ItemNamed(std::string_view name) {
  for (const MenuDesign& menu : kMenus) {
    for (const MenuItemDesign& item : menu.Items) {
      if (item.Name == name) return item;
    }
  }
  throw std::invalid_argument("no menu item " + std::string(name));
}

class MenuItem : public testing::TestWithParam<ItemCase> {};

// The first click changes its setting alone, the controls and the item's
// check mark show it, and it shows at the next refresh; the second is back
// at the start, where the mark is the setting's start value.
TEST_P(MenuItem, AClickTogglesItsSettingAndTwiceIsBack) {
  const ItemCase& c = GetParam();
  const MenuItemDesign& item = ItemNamed(c.Name);
  ASSERT_TRUE(item.Command.has_value());
  StillForm shell;
  shell.Start();
  ClockSettings changed;
  c.Change(changed);
  EXPECT_NE(CheckedFor(item), CheckedFor(item, changed));

  const FormActions first = shell.form.Choose(*item.Command);
  EXPECT_EQ(shell.form.Settings(), changed);
  EXPECT_EQ(first.Controls, changed);
  EXPECT_EQ(first.PaintBoxWidth, c.FirstWidth);
  EXPECT_EQ(first.TickAfter, milliseconds(0));
  EXPECT_TRUE(first.SettingsChanged);
  EXPECT_EQ(shell.form.Fields().SecondDialShown, changed.SecondDialShown);
  EXPECT_EQ(shell.form.Fields().Direction, DirectionOf(changed));

  const FormActions second = shell.form.Choose(*item.Command);
  EXPECT_EQ(shell.form.Settings(), ClockSettings{});
  EXPECT_EQ(second.Controls, ClockSettings{});
  EXPECT_EQ(second.PaintBoxWidth, c.SecondWidth);
  EXPECT_EQ(shell.form.Fields().Direction, 1);
}

INSTANTIATE_TEST_SUITE_P(Einstellungen, MenuItem, testing::ValuesIn(kItems),
                         [](const auto& info) { return std::string(info.param.Name); });

// "Über Quivendel …" asks for the box and changes nothing; "Ende", which
// Strg+Q also gives, closes the window. Both keys stand in the table.
TEST(ClockForm, HilfeShowsTheBoxAndEndeCloses) {
  StillForm shell;
  shell.Start();
  const MenuItemDesign& about = ItemNamed("Ueber1");
  ASSERT_EQ(about.Command, MenuCommand::Ueber);
  const FormActions shown = shell.form.Choose(*about.Command);
  EXPECT_TRUE(shown.ShowAbout);
  EXPECT_FALSE(shown.Close);
  EXPECT_FALSE(shown.SettingsChanged);
  EXPECT_FALSE(shown.Controls.has_value());
  EXPECT_EQ(shell.form.Settings(), ClockSettings{});

  const MenuItemDesign& ende = ItemNamed("Ende1");
  EXPECT_EQ(ende.Shortcut, ItemShortcut::Quit);
  EXPECT_EQ(ItemNamed("Kopieren1").Shortcut, ItemShortcut::Copy);
  const FormActions closed = shell.form.Choose(*ende.Command);
  EXPECT_TRUE(closed.Close);
  EXPECT_FALSE(closed.ShowAbout);
  EXPECT_STREQ(kMenus.back().Caption, "&Hilfe");
}

// "zweite Uhr" off and on again draws one dial, then two: the next tick's
// picture follows the check mark and the paint box's width.
TEST(ClockForm, TheNextPictureFollowsZweiteUhr) {
  StillForm shell;
  shell.Start();
  ASSERT_TRUE(shell.form.LastReport().Second.has_value());
  shell.platform.Box.Width = *shell.Carry(shell.form.ToggleSecondDial()).PaintBoxWidth;
  shell.Tick();
  shell.Tick();
  EXPECT_FALSE(shell.form.LastReport().Second.has_value());
  EXPECT_TRUE(shell.redrawAll);
  shell.Paint();
  EXPECT_EQ(shell.bitmap.Made.Width, 472);

  shell.platform.Box.Width = *shell.Carry(shell.form.ToggleSecondDial()).PaintBoxWidth;
  shell.Tick();
  shell.Tick();
  EXPECT_EQ(shell.form.LastReport().Second->Label, "MWZ");
}

TEST(ClockForm, EndeClosesTheWindow) {
  StillForm shell;
  EXPECT_TRUE(shell.form.Close().Close);
}

// --- The controls --------------------------------------------------------

TEST(ClockForm, AChangedControlShowsAtTheNextRefreshAndTheSameValueChangesNothing) {
  StillForm shell;
  shell.Start();
  const FormActions typed = shell.form.FieldChanged(1, "24");
  EXPECT_EQ(shell.form.Settings().Tagstunden, "24");
  EXPECT_EQ(typed.TickAfter, milliseconds(0));
  EXPECT_TRUE(typed.SettingsChanged);
  EXPECT_FALSE(typed.Controls.has_value());  // the field shows it already

  const FormActions again = shell.form.FieldChanged(1, "24");
  EXPECT_FALSE(again.TickAfter.has_value());
  EXPECT_FALSE(again.SettingsChanged);

  const FormActions chosen = shell.form.ModeChosen(SecondDialMode::Sternzeit);
  EXPECT_EQ(shell.form.Settings().Mode, SecondDialMode::Sternzeit);
  EXPECT_EQ(chosen.TickAfter, milliseconds(0));
  EXPECT_TRUE(shell.form.ModeChosen(SecondDialMode::Sternzeit).Corrections.empty());
  EXPECT_FALSE(shell.form.ModeChosen(SecondDialMode::Sternzeit).SettingsChanged);
}

// Off the screen a change is kept, and the timer goes on resting.
TEST(ClockForm, OffTheScreenAChangeAsksNoTick) {
  StillForm shell;
  shell.Start();
  shell.platform.Visible = false;
  const FormActions typed = shell.form.FieldChanged(0, "60");
  EXPECT_FALSE(typed.TickAfter.has_value());
  EXPECT_TRUE(typed.SettingsChanged);
  EXPECT_FALSE(shell.form.ToggleSecondDial().TickAfter.has_value());
}

// The settings kept from the last run: the controls show them, the fields
// follow, and "zweite Uhr" off narrows the paint box.
TEST(ClockForm, ShownSettingsReachTheControlsAndTheFields) {
  StillForm shell;
  ClockSettings kept;
  kept.Grundzahl = "60";
  kept.Tagstunden = "24";
  kept.Laenge = "-75";
  kept.Mode = SecondDialMode::Ortszeit;
  kept.SecondDialShown = false;
  kept.CounterClockwise = false;
  kept.LabelsShown = false;
  const FormActions shown = shell.form.ShowSettings(kept);
  EXPECT_EQ(shell.form.Settings(), kept);
  EXPECT_EQ(shown.Controls, kept);
  EXPECT_EQ(shown.PaintBoxWidth, 472);
  EXPECT_FALSE(shell.form.Fields().SecondDialShown);
  EXPECT_EQ(shell.form.Fields().Direction, -1);
  // The width only when the second dial changes.
  EXPECT_FALSE(shell.form.ShowSettings(kept).PaintBoxWidth.has_value());
  EXPECT_EQ(shell.form.ShowSettings(ClockSettings{}).PaintBoxWidth, 940);
}

// --- What every picture brings -------------------------------------------

// mode: the second dial's; typed: into the three fields; corrected: each
// field's correction after the next picture (none: it stays).
struct CorrectionCase {
  const char* Name;
  SecondDialMode Mode;
  const char* Typed[3];
  std::optional<std::string> Corrected[3];
};

const CorrectionCase kCorrections[] = {
    {"InRange", SecondDialMode::Sternzeit, {"60", "24", "-75"}, {}},
    {"AboveTheRange", SecondDialMode::Ortszeit, {"250", "201", "181"}, {"200", "200", "180"}},
    {"Letters", SecondDialMode::Sternzeit, {"abc", "", "x"}, {"1", "1", "0"}},
    // Digits before a stray character keep their sign.
    {"StoppedNumbersKeepTheirSign",
     SecondDialMode::Ortszeit,
     {"60a", "-24a", "-13.5"},
     {"60", "1", "-13"}},
    // World time does not read the longitude.
    {"WeltzeitLeavesTheLongitude", SecondDialMode::Weltzeit, {"0", "007", "abc"}, {"1", "7", {}}},
};

class PictureCorrections : public testing::TestWithParam<CorrectionCase> {};

// The field keeps what was typed; the correction goes to the shell, which
// shows it when the typing ends.
TEST_P(PictureCorrections, EveryPictureCorrectsTheFieldsItReads) {
  const CorrectionCase& c = GetParam();
  StillForm shell;
  shell.Start();
  shell.Carry(shell.form.ModeChosen(c.Mode));
  for (std::size_t i = 0; i < 3; ++i) shell.Carry(shell.form.FieldChanged(i, c.Typed[i]));
  shell.Tick();
  const FormActions& tick = shell.Tick();
  std::vector<FieldCorrection> expected;
  for (std::size_t i = 0; i < 3; ++i) {
    if (c.Corrected[i]) expected.push_back({i, c.Typed[i], *c.Corrected[i]});
  }
  EXPECT_EQ(tick.Corrections, expected);
  EXPECT_EQ(shell.form.Settings().Grundzahl, c.Typed[0]);

  // A copy and a picture on any canvas correct the same way.
  EXPECT_EQ(shell.form.Copy().Then.Corrections, expected);
  RecordingCanvas canvas;
  EXPECT_EQ(shell.form.PaintPicture(canvas).Corrections, expected);
}

INSTANTIATE_TEST_SUITE_P(Fields, PictureCorrections, testing::ValuesIn(kCorrections));

// The screen readers hear the readings when they change, and only then.
TEST(ClockForm, ReadingsAreToldWhenTheyChange) {
  StillForm shell;
  shell.Carry(shell.form.Create());
  EXPECT_EQ(shell.Tick().Readings, "MMEZ 50:00:00, 12:00:00; MWZ 45:83:33, 11:00:00");
  // A new picture of the same readings: the labels hidden.
  shell.Carry(shell.form.ToggleLabels());
  shell.Tick();
  shell.Tick();
  EXPECT_TRUE(shell.redrawAll);
  EXPECT_FALSE(shell.last.Readings.has_value());
  shell.Clock().Set(kWinterNoon + 1h);
  shell.Tick();
  ASSERT_TRUE(shell.last.Readings.has_value());
  EXPECT_EQ(shell.last.Readings->rfind("MMEZ 54:16:66, 13:00:00", 0), 0u) << *shell.last.Readings;
}

// Activation sets the flag from the clock; every picture after it follows
// its own instant.
TEST(ClockForm, SummerTimeAtActivationAndAtEveryPicture) {
  StillForm shell(kSummerNoon);
  shell.Carry(shell.form.Create());
  EXPECT_FALSE(shell.form.Fields().SummerTime);
  shell.form.Activate();
  EXPECT_TRUE(shell.form.Fields().SummerTime);

  shell.Clock().Set(kWinterNoon);
  shell.form.Activate();
  EXPECT_FALSE(shell.form.Fields().SummerTime);
  shell.Clock().Set(kSummerNoon);
  shell.Tick();
  EXPECT_TRUE(shell.form.Fields().SummerTime);
  EXPECT_EQ(shell.form.LastReport().First.Label, "MMESZ");
}

// --- "Kopieren" ------------------------------------------------------------

// screen: what the platform tells; box: the paint box; size: the copy's
// frame in hundredths of a millimetre.
struct CopyCase {
  const char* Name;
  ScreenSize Screen;
  PaintBoxView Box;
  std::int64_t Width;  // hundredths of a millimetre
  std::int64_t Height;
};

const CopyCase kCopies[] = {
    // 96 pixels an inch: 940 px are 248.708 mm, 495 px 130.969 mm.
    {"At96PerInch", {{1920, 508}, {1080, 285.75}}, {940, 495, 1}, 24871, 13097},
    // 338 mm over 1280 px, across and down (its 270 mm over 1024 px would
    // say 0.2637 mm down): 940 px are 248.21875 mm, 495 px 130.7109375 mm.
    {"AWideScreen", {{1280, 338}, {1024, 270}}, {940, 495, 2}, 24822, 13071},
    {"OneDial", {{1280, 338}, {1024, 270}}, {472, 495, 1.5}, 12464, 13071},
    // A screen that does not tell its size: 96 pixels an inch.
    {"NoSizeTold", {}, {940, 495, 1}, 24871, 13097},
    {"NoHeightTold", {{1280, 338}, {1024, 0}}, {940, 495, 1}, 24822, 13071},
};

class Kopieren : public testing::TestWithParam<CopyCase> {};

// One reading of the clock; the paint box's size and ratio; the settings
// as the picture corrects them; and the recorded picture is the picture of
// that instant.
TEST_P(Kopieren, RecordsThePictureOfOneInstantAtTheScreensSize) {
  const CopyCase& c = GetParam();
  StillForm shell(kWinterNoon + 3h);
  shell.Start();
  shell.platform.Measures = c.Screen;
  shell.platform.Box = c.Box;
  shell.Carry(shell.form.FieldChanged(0, "250"));
  const std::optional<Instant> running = shell.form.PictureInstant();
  const int reads = shell.Clock().Reads();

  const CopyOrder order = shell.form.Copy();
  EXPECT_EQ(shell.Clock().Reads(), reads + 1);
  EXPECT_EQ(order.At, kWinterNoon + 3h);
  EXPECT_EQ(order.Size, OfHundredthsOfMm(c.Width, c.Height));
  EXPECT_EQ(order.Frame, (PictureFrame{c.Box.Width, c.Box.Height, kAngleOffset}));
  EXPECT_EQ(order.DevicePixelRatio, c.Box.DevicePixelRatio);
  EXPECT_EQ(order.Settings.Grundzahl, "200");
  EXPECT_EQ(order.Then.Corrections, (std::vector<FieldCorrection>{{0, "250", "200"}}));
  EXPECT_EQ(shell.form.LastReport().First.CivilText, "15:00:00");
  EXPECT_EQ(order.Text, ReadoutText(shell.form.LastReport()));
  EXPECT_TRUE(order.Text.starts_with("MMEZ ")) << order.Text;
  EXPECT_EQ(shell.form.PictureInstant(), running);  // the running picture is another

  RecordingCanvas canvas;
  order.Paint(canvas);
  ClockSettings expected;
  expected.Grundzahl = "250";
  EXPECT_EQ(RecordedOps(canvas.Ops()), RecordedPicture(expected, order.Frame, kWinterNoon + 3h));
}

INSTANTIATE_TEST_SUITE_P(Screens, Kopieren, testing::ValuesIn(kCopies));

// With the second dial hidden one dial is copied, without the labels none.
TEST(ClockForm, TheCopyFollowsTheItems) {
  StillForm shell;
  shell.Start();
  shell.Carry(shell.form.ToggleSecondDial());
  shell.Carry(shell.form.ToggleLabels());
  RecordingCanvas canvas;
  shell.form.Copy().Paint(canvas);
  int texts = 0;
  for (const CanvasOp& op : canvas.OfKind(OpKind::Text)) {
    EXPECT_NE(op.Text, "MMEZ");
    EXPECT_NE(op.Text, "MWZ");
    ++texts;
  }
  EXPECT_GT(texts, 0);
  EXPECT_EQ(canvas.OfKind(OpKind::Ellipse).size(), 2u);  // one face, one hub
}

}  // namespace
}  // namespace quivendel
