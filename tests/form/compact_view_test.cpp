// The compact view without a window: how the picture fits the paint box
// (and how a picture too large for a window's bitmap is drawn at a lower
// ratio and stretched), entering and leaving the view with the place of
// each, the double click, the context menu's items, "zweite Uhr" and
// "Kopieren" in the view, and staying on top.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "form/clock_form.h"
#include "form/compact_view.h"
#include "form/form_layout.h"
#include "form/picture_fit.h"
#include "form_shell.h"
#include "support/named_case.h"

namespace quivendel {
namespace {

using namespace std::chrono;

constexpr Instant kWinterNoon = sys_days{2024y / January / 15} + 11h;

// --- How the picture fits ----------------------------------------------

// view: the paint box; compact, second: the view and "zweite Uhr"; frame,
// ratio: the picture's; shown: the paint box's device pixels it covers.
struct FitCase {
  const char* Name;
  PaintBoxView View;
  bool Compact;
  bool Second;
  int FrameWidth;
  int FrameHeight;
  double Ratio;
  DeviceBox Shown;
};

const FitCase kFits[] = {
    // The normal view: the paint box's own picture at the screen's ratio.
    {"NormalAtTheDesignSize", {940, 495, 1}, false, true, 940, 495, 1, {0, 0, 940, 495}},
    {"NormalAtRatio125", {940, 495, 1.25}, false, true, 940, 495, 1.25, {0, 0, 1175, 619}},
    {"NormalLargest", {8192, 8192, 1}, false, true, 8192, 8192, 1, {0, 0, 8192, 8192}},
    // The compact view: the design picture, as high as the box where it is
    // wider than the picture, as wide where it is higher, in the middle.
    {"CompactDefault", {240, 126, 1}, true, true, 940, 495, 126.0 / 495, {0, 0, 239, 126}},
    {"Compact240Wide", {240, 127, 1}, true, true, 940, 495, 240.0 / 940, {0, 0, 240, 126}},
    {"CompactHalf", {470, 300, 1}, true, true, 940, 495, 0.5, {0, 26, 470, 274}},
    {"CompactHalfAtRatio2", {470, 300, 2}, true, true, 940, 495, 1, {0, 52, 940, 547}},
    {"CompactTwice", {1880, 990, 1}, true, true, 940, 495, 2, {0, 0, 1880, 990}},
    {"CompactWide", {1000, 99, 1}, true, true, 940, 495, 0.2, {406, 0, 594, 99}},
    {"CompactOneDial", {120, 126, 1}, true, false, 472, 495, 120.0 / 472, {0, 0, 120, 126}},
    {"CompactOneDialAtRatio2", {236, 495, 2}, true, false, 472, 495, 1, {0, 247, 472, 742}},
    {"CompactLeast", {64, 64, 1}, true, true, 940, 495, 64.0 / 940, {0, 15, 64, 49}},
};

class PictureFits : public testing::TestWithParam<FitCase> {};

TEST_P(PictureFits, TheDesignPictureScaledAsAWholeInTheMiddle) {
  const FitCase& c = GetParam();
  const PictureFit fit = FitPicture(c.View, c.Compact, c.Second, kAngleOffset);
  EXPECT_EQ(fit.Frame, (PictureFrame{c.FrameWidth, c.FrameHeight, kAngleOffset}));
  EXPECT_DOUBLE_EQ(fit.Ratio, c.Ratio);
  EXPECT_EQ(fit.Shown, c.Shown);
  EXPECT_FALSE(fit.Stretched());
  EXPECT_EQ(fit.BitmapWidth(), c.Shown.X2 - c.Shown.X1);
  EXPECT_EQ(fit.BitmapHeight(), c.Shown.Y2 - c.Shown.Y1);
  // The bitmap's boxes go where the picture stands.
  EXPECT_EQ(fit.ToPaintBox({1, 2, 5, 9}),
            (DeviceBox{c.Shown.X1 + 1, c.Shown.Y1 + 2, c.Shown.X1 + 5, c.Shown.Y1 + 9}));
}

INSTANTIATE_TEST_SUITE_P(Views, PictureFits, testing::ValuesIn(kFits),
                         [](const auto& info) { return std::string(info.param.Name); });

// view: beyond a window's bitmap; the picture is drawn at the largest
// ratio whose bitmap holds no more, and shown over the whole of what it
// would have covered.
struct LargeCase {
  const char* Name;
  PaintBoxView View;
  bool Compact;
};

const LargeCase kLarge[] = {
    {"OneRowBeyond", {8192, 8193, 1}, false},   {"Huge", {9000, 9000, 1}, false},
    {"HugeAtRatio2", {6000, 6000, 2}, false},   {"WideAndLow", {16777215, 17, 1}, false},
    {"CompactAtRatio3", {5000, 2633, 3}, true},
};

class LargePictures : public testing::TestWithParam<LargeCase> {};

TEST_P(LargePictures, AreDrawnAtTheLargestRatioWithinTheLimitAndStretched) {
  const LargeCase& c = GetParam();
  const PictureFit fit = FitPicture(c.View, c.Compact, true, kAngleOffset);
  const auto pixels = [&fit](double ratio) {
    return std::int64_t{DevicePixels(fit.Frame.Width, ratio)} *
           DevicePixels(fit.Frame.Height, ratio);
  };
  EXPECT_LE(pixels(fit.Ratio), kMostWindowBitmapPixels);
  EXPECT_GT(pixels(fit.Ratio * (1 + 1e-4)), kMostWindowBitmapPixels) << "not the largest";
  EXPECT_GT(fit.BitmapWidth(), 0);
  EXPECT_GT(fit.BitmapHeight(), 0);
  EXPECT_TRUE(fit.Stretched());
  const PictureFit unlimited =
      FitPicture(c.View, c.Compact, true, kAngleOffset, std::int64_t{1} << 62);
  EXPECT_EQ(fit.Shown, unlimited.Shown);
  EXPECT_EQ(fit.Frame, unlimited.Frame);
  EXPECT_LT(fit.Ratio, unlimited.Ratio);
}

INSTANTIATE_TEST_SUITE_P(Limit, LargePictures, testing::ValuesIn(kLarge),
                         [](const auto& info) { return std::string(info.param.Name); });

// Every shown pixel of a stretched bitmap lies in the paint box's box of
// the bitmap pixels it is made from: the nearest one and, stretched
// smoothly, its neighbours. Swept over every box of a small bitmap.
TEST(StretchedPictures, TheBoxesHoldEveryShownPixelTheirPixelsMake) {
  for (const PaintBoxView view : {PaintBoxView{100, 50, 1}, PaintBoxView{37, 90, 1.5}}) {
    const PictureFit fit = FitPicture(view, false, true, kAngleOffset, 600);
    ASSERT_TRUE(fit.Stretched());
    const int width = fit.BitmapWidth();
    const int height = fit.BitmapHeight();
    const int shownWidth = fit.Shown.X2 - fit.Shown.X1;
    const int shownHeight = fit.Shown.Y2 - fit.Shown.Y1;
    const auto sources = [](int shown, int at, int count, int bitmap) {
      const double centre = (at + 0.5) * bitmap / shown - 0.5;
      return std::pair{std::clamp(static_cast<int>(std::floor(centre)), 0, count - 1),
                       std::clamp(static_cast<int>(std::ceil(centre)), 0, count - 1)};
    };
    for (int x1 = 0; x1 < width; ++x1) {
      for (int x2 = x1 + 1; x2 <= width; ++x2) {
        const DeviceBox box = fit.ToPaintBox({x1, 0, x2, height});
        for (int x = 0; x < shownWidth; ++x) {
          const auto [low, high] = sources(shownWidth, x, width, width);
          if ((low >= x1 && low < x2) || (high >= x1 && high < x2)) {
            EXPECT_TRUE(x + fit.Shown.X1 >= box.X1 && x + fit.Shown.X1 < box.X2)
                << view.Width << ": column " << x << " of " << x1 << ".." << x2;
          }
        }
      }
    }
    for (int y1 = 0; y1 < height; ++y1) {
      const DeviceBox box = fit.ToPaintBox({0, y1, width, y1 + 1});
      for (int y = 0; y < shownHeight; ++y) {
        const auto [low, high] = sources(shownHeight, y, height, height);
        if (low == y1 || high == y1) {
          EXPECT_TRUE(y >= box.Y1 && y < box.Y2) << view.Width << ": row " << y << " of " << y1;
        }
      }
    }
  }
}

// The other way: every shown pixel of a box is made from bitmap pixels
// within the bitmap's box of it, stretched or not, and a box beside the
// picture needs none. Swept over every one-pixel-wide box of the paint box.
TEST(StretchedPictures, EveryShownPixelIsMadeFromTheBitmapsBoxOfIt) {
  const PaintBoxView views[] = {{100, 50, 1}, {37, 90, 1.5}, {300, 126, 1}};
  for (const PaintBoxView& view : views) {
    const bool compact = view.Width == 300;
    const PictureFit fit = FitPicture(view, compact, true, kAngleOffset, compact ? 1 << 30 : 600);
    const DeviceBox shown = fit.Shown;
    const int width = fit.BitmapWidth();
    const int shownWidth = shown.X2 - shown.X1;
    const int boxWidth = DevicePixels(view.Width, view.DevicePixelRatio);
    const int boxHeight = DevicePixels(view.Height, view.DevicePixelRatio);
    for (int x = 0; x < boxWidth; ++x) {
      const DeviceBox box = fit.ToBitmap({x, 0, x + 1, boxHeight});
      if (x < shown.X1 || x >= shown.X2) {
        EXPECT_TRUE(box.Empty()) << view.Width << ": column " << x << " beside the picture";
        continue;
      }
      const double centre = (x - shown.X1 + 0.5) * width / shownWidth - 0.5;
      const int low = std::clamp(static_cast<int>(std::floor(centre)), 0, width - 1);
      const int high = std::clamp(static_cast<int>(std::ceil(centre)), 0, width - 1);
      EXPECT_TRUE(box.X1 <= low && high < box.X2) << view.Width << ": column " << x;
      EXPECT_EQ(box.Y1, 0);
      EXPECT_EQ(box.Y2, fit.BitmapHeight());
    }
  }
}

// --- The context menu ----------------------------------------------------

// Every command of the menu bar, once, in its order; its separators, and
// one between menus.
TEST(ContextMenu, OffersEveryItemOfTheMenuBarInItsOrder) {
  std::vector<const MenuItemDesign*> bar;
  for (const MenuDesign& menu : kMenus) {
    if (!bar.empty()) bar.push_back(nullptr);
    for (const MenuItemDesign& item : menu.Items) bar.push_back(item.Command ? &item : nullptr);
  }
  std::vector<const MenuItemDesign*> offered;
  for (const MenuItemDesign* item : ContextMenuItems()) {
    offered.push_back(item->Command ? item : nullptr);
    if (!item->Command) {
      EXPECT_EQ(item->Caption, nullptr);
    }
  }
  EXPECT_EQ(offered, bar);
  std::set<MenuCommand> commands;
  for (const MenuItemDesign* item : offered) {
    if (item != nullptr) commands.insert(*item->Command);
  }
  EXPECT_EQ(commands.size(), kMenuCommands);
}

// In the one menu every item's letter chooses it alone.
TEST(ContextMenu, EachItemHasALetterOfItsOwn) {
  std::set<std::string> letters;
  for (const MenuItemDesign* item : ContextMenuItems()) {
    if (item->Caption == nullptr) continue;
    const std::string caption = item->Caption;
    const std::size_t mark = caption.find('&');
    ASSERT_NE(mark, std::string::npos) << caption;
    // One letter, in UTF-8 ("Ü" takes two bytes), in small letters.
    std::string letter = caption.substr(mark + 1, (caption[mark + 1] & 0x80) ? 2 : 1);
    if (letter == "\xc3\x9c") letter = "\xc3\xbc";
    for (char& c : letter) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(letters.insert(letter).second) << caption << " shares its letter";
  }
}

// --- The form in the compact view ------------------------------------------

// A form on a clock standing still, its window shown at a place.
struct CompactForm : FormShell {
  static constexpr WindowPlace kNormal{100, 80, 940, 556};
  CompactForm() : FormShell(kWinterNoon) {
    Clock().Stand();
    platform.At = kNormal;
    Start();
  }
  // The shell carries out a change of view: the window goes to the place,
  // or keeps its corner at the view's own size.
  void Enter(const FormActions& actions) {
    ASSERT_TRUE(actions.View.has_value());
    const ViewChange& view = *actions.View;
    const WindowPlace place = view.Place.value_or(
        WindowPlace{platform.At->X, platform.At->Y, view.PaintBoxWidth, view.PaintBoxHeight});
    platform.At = place;
    platform.Box.Width = place.Width;
    platform.Box.Height = view.Compact ? place.Height : place.Height - 61;
  }
};

const MenuItemDesign& Item(MenuCommand command) {
  for (const MenuDesign& menu : kMenus) {
    for (const MenuItemDesign& item : menu.Items) {
      if (item.Command == command) return item;
    }
  }
  throw std::invalid_argument("no such item");
}

// The item is checked, the view changes to the compact one at its own
// size, where the window stands, and the next picture is the design
// picture at the scale that fits it.
TEST(CompactView, KompaktansichtShowsTheDesignPictureScaled) {
  CompactForm shell;
  const MenuItemDesign& item = Item(MenuCommand::Kompaktansicht);
  EXPECT_EQ(item.Shortcut, ItemShortcut::Compact);
  EXPECT_FALSE(CheckedFor(item));
  EXPECT_FALSE(shell.form.OffersContextMenu());
  const FormActions entered = shell.form.Choose(MenuCommand::Kompaktansicht);
  EXPECT_EQ(entered.View, (ViewChange{true, std::nullopt, 240, 126, true}));
  ASSERT_TRUE(entered.Controls.has_value());
  EXPECT_TRUE(CheckedFor(item, *entered.Controls));
  EXPECT_TRUE(entered.SettingsChanged);
  EXPECT_TRUE(entered.RedrawAll);
  EXPECT_TRUE(shell.form.OffersContextMenu());
  shell.Carry(entered);
  shell.Enter(entered);
  shell.Tick();
  shell.Paint();
  EXPECT_EQ(shell.bitmap.Made.Width, 940);
  EXPECT_EQ(shell.bitmap.Made.Height, 495);
  EXPECT_DOUBLE_EQ(shell.bitmap.Made.DevicePixelRatio, 126.0 / 495);
  // The readings are those of the design picture.
  EXPECT_EQ(shell.form.LastReport().First.DivisionText, "50:00:00");
}

// Leaving keeps the compact place, and goes back to the normal one; the
// next time the compact view is where it was left.
TEST(CompactView, EachViewGoesBackToWhereItWasLeft) {
  CompactForm shell;
  shell.Enter(shell.Carry(shell.form.ToggleCompactView()));
  EXPECT_EQ(shell.platform.At, (WindowPlace{100, 80, 240, 126}));
  const WindowPlace moved{1500, 10, 300, 158};
  shell.platform.At = moved;
  EXPECT_EQ(shell.form.Places(), (ViewPlaces{CompactForm::kNormal, moved}));

  const FormActions left = shell.form.PictureDoubleClicked();
  EXPECT_EQ(left.View, (ViewChange{false, CompactForm::kNormal, 940, 495, false}));
  EXPECT_FALSE(shell.form.Settings().CompactView);
  shell.Enter(left);
  EXPECT_EQ(shell.form.Places(), (ViewPlaces{CompactForm::kNormal, moved}));
  EXPECT_FALSE(shell.form.PictureDoubleClicked().View.has_value()) << "only the compact view";

  const FormActions again = shell.form.ToggleCompactView();
  EXPECT_EQ(again.View, (ViewChange{true, moved, 240, 126, true}));
}

// A window that is not shown as the user left it (not yet shown,
// minimised, maximised) gives no place to keep: the view's last one stays.
TEST(CompactView, AWindowNotShownKeepsTheLastPlace) {
  CompactForm shell;
  shell.form.KeptPlaces({WindowPlace{5, 6, 700, 500}, WindowPlace{7, 8, 200, 105}});
  shell.platform.At.reset();
  const FormActions entered = shell.form.ToggleCompactView();
  EXPECT_EQ(entered.View, (ViewChange{true, WindowPlace{7, 8, 200, 105}, 240, 126, true}));
  EXPECT_EQ(shell.form.ToggleCompactView().View,
            (ViewChange{false, WindowPlace{5, 6, 700, 500}, 940, 495, false}));
}

// The settings kept from the last run: the view and staying on top are
// asked for only where they differ from what the window shows; the kept
// compact view with one dial opens at its own width.
TEST(CompactView, KeptSettingsAskForTheViewAndStayingOnTop) {
  FormShell shell(kWinterNoon);
  ClockSettings kept;
  kept.CompactView = true;
  kept.StaysOnTop = true;
  kept.SecondDialShown = false;
  const FormActions shown = shell.form.ShowSettings(kept);
  EXPECT_EQ(shown.View, (ViewChange{true, std::nullopt, 120, 126, true}));
  EXPECT_EQ(shown.StaysOnTop, true);
  EXPECT_FALSE(shown.PaintBoxWidth.has_value()) << "the view's place decides";
  EXPECT_EQ(shell.form.Settings(), kept);
  const FormActions same = shell.form.ShowSettings(kept);
  EXPECT_FALSE(same.View.has_value());
  EXPECT_FALSE(same.StaysOnTop.has_value());
  EXPECT_EQ(shell.form.Places(), ViewPlaces{}) << "nothing shown yet, nothing to keep";
}

TEST(CompactView, ImmerImVordergrundTogglesStayingOnTop) {
  CompactForm shell;
  const MenuItemDesign& item = Item(MenuCommand::ImmerImVordergrund);
  EXPECT_FALSE(CheckedFor(item));
  const FormActions on = shell.form.Choose(MenuCommand::ImmerImVordergrund);
  EXPECT_EQ(on.StaysOnTop, true);
  EXPECT_TRUE(on.SettingsChanged);
  ASSERT_TRUE(on.Controls.has_value());
  EXPECT_TRUE(CheckedFor(item, *on.Controls));
  EXPECT_FALSE(on.View.has_value());
  EXPECT_EQ(shell.form.Choose(MenuCommand::ImmerImVordergrund).StaysOnTop, false);
}

// "zweite Uhr" in the compact view keeps the scale: the window as wide as
// the other design picture is at it.
TEST(CompactView, ZweiteUhrKeepsTheScale) {
  CompactForm shell;
  shell.Enter(shell.Carry(shell.form.ToggleCompactView()));
  shell.platform.Box = {470, 248, 1};
  EXPECT_EQ(shell.form.ToggleSecondDial().PaintBoxWidth, 236);
  shell.platform.Box.Width = 236;
  EXPECT_EQ(shell.form.ToggleSecondDial().PaintBoxWidth, 470);
  shell.platform.Box = {64, 64, 1};
  EXPECT_EQ(shell.form.ToggleSecondDial().PaintBoxWidth, kLeastCompactWidth);
}

// The paint box asks for the device pixels where the picture shows the
// changes: those of the normal picture of the same size, moved to where
// the picture stands in the compact view.
TEST(CompactView, TheChangedBoxesStandWhereThePictureDoes) {
  FormShell normal(kWinterNoon);
  FormShell compact(kWinterNoon);
  compact.Carry(compact.form.ShowSettings([] {
    ClockSettings settings;
    settings.CompactView = true;
    return settings;
  }()));
  compact.platform.Box = {940, 600, 1};  // the design picture at scale 1, 52 rows down
  normal.Start();
  compact.Start();
  for (int step = 0; step < 10; ++step) {
    normal.Tick();
    compact.Tick();
  }
  ASSERT_FALSE(normal.redraw.empty());
  std::vector<DeviceBox> moved;
  for (DeviceBox box : normal.redraw) {
    box.Y1 += 52;
    box.Y2 += 52;
    moved.push_back(box);
  }
  EXPECT_EQ(compact.redraw, moved);
}

// "Kopieren" in the compact view copies the design picture, its bitmap at
// the ratio shown, of the physical size of what is shown; a window beyond
// the bitmap's limit copies a bitmap within it.
TEST(CompactView, KopierenCopiesThePictureAsShown) {
  CompactForm shell;
  shell.Enter(shell.Carry(shell.form.ToggleCompactView()));
  shell.platform.Box = {470, 300, 2};
  const CopyOrder order = shell.form.Copy();
  EXPECT_EQ(order.Frame, (PictureFrame{940, 495, kAngleOffset}));
  EXPECT_DOUBLE_EQ(order.DevicePixelRatio, 1);
  // 470 x 248 pixels at 96 an inch.
  EXPECT_EQ(order.Size, OfHundredthsOfMm(12435, 6562));

  shell.Enter(shell.Carry(shell.form.ToggleCompactView()));
  shell.platform.Box = {9000, 9000, 1};
  const CopyOrder huge = shell.form.Copy();
  EXPECT_EQ(huge.Frame, (PictureFrame{9000, 9000, kAngleOffset}));
  EXPECT_LT(huge.DevicePixelRatio, 1);
  EXPECT_LE(std::int64_t{DevicePixels(9000, huge.DevicePixelRatio)} *
                DevicePixels(9000, huge.DevicePixelRatio),
            kMostWindowBitmapPixels);
  EXPECT_EQ(huge.Size, CopySizeOf(9000, 9000, shell.platform.Measures));
}

}  // namespace
}  // namespace quivendel
