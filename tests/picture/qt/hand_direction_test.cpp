// The bitmap picture points every hand where the picture says: for moments
// whose hands point every way, in several day divisions, both directions,
// one and two dials and two device pixel ratios, the bitmap is read back
// pixel by pixel along each hand's line as a recording of the same picture
// gives it, and where the hand mirrored would lie.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "hand_lines.h"
#include "hand_moments.h"
#include "picture/qt/render_picture.h"

namespace quivendel {
namespace {

constexpr QSize kWindowPicture(940, 495);
constexpr int kOctants = 8;
constexpr int kWideHand = 3;

// The table's own promise: read together, its rows point the wide hands
// and the thin one into every octant of the screen, in both directions.
TEST(HandMomentTable, PointsWideAndThinHandsIntoEveryOctantBothWays) {
  // (clockwise, wide, octant)
  std::set<std::tuple<bool, bool, int>> seen;
  for (const HandMoment& row : HandMoments()) {
    for (const DialHands& dial : RecordedHands(MomentPicture(row, kWindowPicture))) {
      for (const Hand& hand : dial.Hands) {
        seen.insert({row.Clockwise, hand.Width >= kWideHand, ScreenOctant(dial, hand)});
      }
    }
  }
  for (const bool clockwise : {false, true}) {
    for (const bool wide : {false, true}) {
      for (int octant = 0; octant < kOctants; ++octant) {
        EXPECT_TRUE(seen.count({clockwise, wide, octant}))
            << (clockwise ? "clockwise, " : "counter-clockwise, ")
            << (wide ? "wide hand" : "thin hand") << ", octant " << octant;
      }
    }
  }
}

using HandCase = std::tuple<HandMoment, qreal>;

class BitmapHands : public testing::TestWithParam<HandCase> {};

TEST_P(BitmapHands, LieWhereTheRecordingPutsThemAndNotMirrored) {
  const auto& [row, ratio] = GetParam();
  TestPicture picture = MomentPicture(row, kWindowPicture);
  const std::vector<DialHands> hands = RecordedHands(picture);
  ASSERT_EQ(hands.size(), row.OneDial ? 1u : 2u);
  ASSERT_EQ(MirrorsTooClose(hands), "") << "choose another moment for " << row.Name;
  const QImage image =
      RenderImage(kWindowPicture, ratio, [&](TCanvas& canvas) { picture.Paint(canvas); });
  EXPECT_EQ(HandFaults(image, hands), "");
}

std::string CaseName(const testing::TestParamInfo<HandCase>& info) {
  const auto& [row, ratio] = info.param;
  return std::string(row.Name) + "AtRatio" + std::to_string(static_cast<int>(ratio));
}

INSTANTIATE_TEST_SUITE_P(Moments, BitmapHands,
                         testing::Combine(testing::ValuesIn(HandMoments()), testing::Values(1, 2)),
                         CaseName);

}  // namespace
}  // namespace quivendel
