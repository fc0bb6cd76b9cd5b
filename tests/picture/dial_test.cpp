// One dial drawn on a recording canvas: what it draws, in which order, where
// and in which colours. Positions are checked against the clock-face
// geometry itself (a value v of a ring of N lies at 2πv/N from three
// o'clock, counter-clockwise for Direction +1), not against the dial's own
// arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dial_ops.h"
#include "picture/dial.h"
#include "recording_canvas.h"
#include "support/named_case.h"
#include "time/clock_reading.h"
#include "time/day_division.h"
#include "time/local_moment.h"

namespace quivendel {
namespace {

// The first dial of the window at its design size.
constexpr int kCx = 235;
constexpr int kCy = 247;
constexpr int kR = 215;

struct Spot {
  double x;
  double y;
};

// The point at radius r in the direction of the value `value` of a ring of
// `n` divisions, seen on the picture (y down).
Spot ValueSpot(double r, double value, double n, int direction) {
  const double alpha = 2 * std::numbers::pi * value / n;
  return {kCx + r * std::cos(alpha), kCy - direction * r * std::sin(alpha)};
}

Spot CellCentre(const CanvasOp& text) {
  return {(text.P1.X + text.P2.X) / 2.0, (text.P1.Y + text.P2.Y) / 2.0};
}

Spot AsSpot(TPoint p) {
  return {double(p.X), double(p.Y)};
}

// A rounded coordinate lies within half a pixel of the exact one.
constexpr double kRounded = 0.5 + 1e-9;
// A text cell's centre: its top left is rounded, then moved by half its
// width and height, each truncated.
constexpr double kCentred = 1.0 + 1e-9;

testing::AssertionResult Near(Spot got, Spot want, double tolerance) {
  if (std::abs(got.x - want.x) <= tolerance && std::abs(got.y - want.y) <= tolerance) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "(" << got.x << ", " << got.y << ") is not within "
                                     << tolerance << " of (" << want.x << ", " << want.y << ")";
}

class DialTest : public testing::Test {
 protected:
  // The canvas as the picture hands it to a dial: Verdana 18 pt bold black.
  void SetUp() override {
    canvas.SetFontName("Verdana");
    canvas.SetFontSize(18);
    canvas.SetFontBold(true);
  }

  DialInputs Inputs(const DayDivision& division, int direction, int radius = kR) {
    DialInputs inputs;
    inputs.Canvas = &canvas;
    inputs.Division = division;
    inputs.cy = kCy;
    inputs.R = radius;
    inputs.Direction = direction;
    return inputs;
  }

  // The reading at a millisecond of the day.
  static ClockReading At(std::int32_t millisecond, const DayDivision& division) {
    return ReadClock(TimeOfDayValue(millisecond), division);
  }

  // A reading with only the unit count set (its second hand rests at zero).
  static ClockReading Units(std::int32_t units) {
    ClockReading reading;
    reading.Units = units;
    return reading;
  }

  DialOps Draw(const DialInputs& inputs) {
    DrawDial(inputs, kCx);
    DialOps dial;
    EXPECT_TRUE(ParseDial(canvas.Ops(), inputs.Division.Base, &dial));
    return dial;
  }

  RecordingCanvas canvas;
};

TEST_F(DialTest, DrawLineIsOneSegmentEndingAtItsSecondPoint) {
  DrawLine(canvas, 1, 2, -3, 40);
  ASSERT_EQ(canvas.Ops().size(), 1u);
  EXPECT_EQ(canvas.Ops()[0].Kind, OpKind::Line);
  EXPECT_EQ(canvas.Ops()[0].P1, (TPoint{1, 2}));
  EXPECT_EQ(canvas.Ops()[0].P2, (TPoint{-3, 40}));
  EXPECT_EQ(canvas.PenPos(), (TPoint{-3, 40}));
}

// The defaults at 12:00:00.000, worked out by hand: 0.6 R = 129, 0.72 R =
// 154.8, 0.95 R = 204.25; texts are 10 px a character, 24 px (18 pt) or
// 21 px (16 pt) high.
TEST_F(DialTest, DefaultsAtNoonByHand) {
  const DayDivision division = MakeDayDivision(100, 100);
  DialInputs inputs = Inputs(division, +1);
  inputs.Reading = At(12 * 3'600'000, division);
  const DialOps dial = Draw(inputs);

  EXPECT_EQ(dial.Face.P1, (TPoint{18, 30}));
  EXPECT_EQ(dial.Face.P2, (TPoint{453, 465}));
  EXPECT_EQ(dial.DivisionText.Text, "50:00:00");
  EXPECT_EQ(dial.DivisionText.P1, (TPoint{195, 147}));
  EXPECT_EQ(dial.CivilText.Text, "12:00:00");
  EXPECT_EQ(dial.CivilText.P1, (TPoint{195, 337}));
  // Minute mark 0 at three o'clock.
  EXPECT_EQ(dial.MinuteMarks[0].P1, (TPoint{439, 247}));
  EXPECT_EQ(dial.MinuteMarks[0].P2, (TPoint{450, 247}));
  // The hour hand on the number 50 at nine o'clock, the others at three.
  EXPECT_EQ(dial.HourHand.P1, (TPoint{235, 247}));
  EXPECT_EQ(dial.HourHand.P2, (TPoint{106, 247}));
  EXPECT_EQ(dial.MinuteHand.P2, (TPoint{450, 247}));
  EXPECT_EQ(dial.SecondHand.P1, (TPoint{235, 247}));
  EXPECT_EQ(dial.SecondHand.P2, (TPoint{450, 247}));
  EXPECT_EQ(dial.Hub.P1, (TPoint{228, 240}));
  EXPECT_EQ(dial.Hub.P2, (TPoint{243, 255}));
}

// Where a number stands, worked out by hand at the design size.
struct NumberCase {
  const char* Name;
  int g;
  int H;
  int direction;
  const char* number;
  TPoint topLeft;  // of its text cell: centre ± 155, less half the cell
};

class DialNumberTest : public DialTest, public testing::WithParamInterface<NumberCase> {};

TEST_P(DialNumberTest, StandsWhereTheClockFaceSays) {
  const NumberCase& c = GetParam();
  const DayDivision division = MakeDayDivision(c.g, c.H);
  const DialOps dial = Draw(Inputs(division, c.direction));
  int found = 0;
  for (const CanvasOp& number : dial.Numbers) {
    if (number.Text != c.number) continue;
    ++found;
    EXPECT_EQ(number.P1, c.topLeft);
  }
  EXPECT_EQ(found, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, DialNumberTest,
    testing::Values(NumberCase{"Decimal100AtThree", 100, 100, +1, "100", {375, 237}},
                    NumberCase{"Decimal25AtTwelve", 100, 100, +1, "25", {225, 82}},
                    NumberCase{"Decimal50AtNine", 100, 100, +1, "50", {70, 237}},
                    NumberCase{"Decimal75AtSix", 100, 100, +1, "75", {225, 392}},
                    NumberCase{"Clockwise24AtThree", 60, 24, -1, "24", {380, 237}},
                    NumberCase{"Clockwise6AtSix", 60, 24, -1, "6", {230, 392}},
                    NumberCase{"Clockwise18AtTwelve", 60, 24, -1, "18", {225, 82}},
                    NumberCase{"Counter6AtTwelve", 60, 24, +1, "6", {230, 82}},
                    NumberCase{"TwoHundred200AtThree", 100, 200, +1, "200", {375, 237}},
                    NumberCase{"TwoHundred50AtTwelve", 100, 200, +1, "50", {225, 82}},
                    NumberCase{"SingleHour1AtThree", 100, 1, +1, "1", {385, 237}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Divisions for the sweeps below.
struct DivisionCase {
  const char* Name;
  int g;
  int H;
  int direction;
  int radius;
  int labelStep;  // every how many hour positions a number stands
};

// clang-format off
const DivisionCase kDivisions[] = {
    {"Decimal", 100, 100, +1, 215, 5},
    {"TwentyFourClockwise", 60, 24, -1, 215, 1},
    {"Largest", 200, 200, +1, 216, 10},
    {"SingleMinuteMark", 1, 100, +1, 215, 5},
    {"SingleHour", 100, 1, +1, 215, 1},
    {"OneByOneClockwise", 1, 1, -1, 30, 1},
    {"ThirtyOneHours", 7, 31, -1, 37, 2},
    {"SixtyHours", 150, 60, +1, 100, 2},
    {"SixtyOneHours", 13, 61, -1, 64, 5},
    {"HundredOneHours", 101, 101, +1, 215, 10},
};
// clang-format on

class DialSweepTest : public DialTest, public testing::WithParamInterface<DivisionCase> {
 protected:
  DayDivision division() const { return MakeDayDivision(GetParam().g, GetParam().H); }
};

// Minute mark i runs from 0.95 R to R towards the value g − i; hour mark
// and number at position j towards the value H − j, which is the number.
TEST_P(DialSweepTest, MarksAndNumbersStandOnTheirValues) {
  const DivisionCase& c = GetParam();
  const DialOps dial = Draw(Inputs(division(), c.direction, c.radius));

  ASSERT_EQ(dial.MinuteMarks.size(), std::size_t(c.g));
  for (int i = 0; i < c.g; ++i) {
    const CanvasOp& mark = dial.MinuteMarks[i];
    EXPECT_TRUE(
        Near(AsSpot(mark.P1), ValueSpot(0.95 * c.radius, c.g - i, c.g, c.direction), kRounded))
        << "minute mark " << i;
    EXPECT_TRUE(Near(AsSpot(mark.P2), ValueSpot(c.radius, c.g - i, c.g, c.direction), kRounded))
        << "minute mark " << i;
  }

  const std::size_t numbers = (c.H + c.labelStep - 1) / c.labelStep;
  ASSERT_EQ(dial.Numbers.size(), numbers);
  for (std::size_t k = 0; k < numbers; ++k) {
    const int value = c.H - static_cast<int>(k) * c.labelStep;
    EXPECT_EQ(dial.Numbers[k].Text, std::to_string(value));
    EXPECT_TRUE(Near(CellCentre(dial.Numbers[k]),
                     ValueSpot(0.72 * c.radius, value, c.H, c.direction), kCentred))
        << "number " << value;
    EXPECT_TRUE(Near(AsSpot(dial.HourMarks[k].P1),
                     ValueSpot(0.8 * c.radius, value, c.H, c.direction), kRounded))
        << "hour mark " << value;
    EXPECT_TRUE(
        Near(AsSpot(dial.HourMarks[k].P2), ValueSpot(c.radius, value, c.H, c.direction), kRounded))
        << "hour mark " << value;
  }
}

// Every hour and every minute of the division: the hour hand (0.6 R) points
// at DivHour + DivMinute/g of H, the minute hand (R) at DivMinute +
// DivSecond/g of g; both start at the centre.
TEST_P(DialSweepTest, HourAndMinuteHandsPointAtTheirValues) {
  const DivisionCase& c = GetParam();
  const DayDivision d = division();
  const auto check = [&](int hour, int minute, int second) {
    canvas = RecordingCanvas();
    DialInputs inputs = Inputs(d, c.direction, c.radius);
    inputs.Reading = Units((hour * c.g + minute) * c.g + second);
    const DialOps dial = Draw(inputs);
    EXPECT_EQ(dial.HourHand.P1, (TPoint{kCx, kCy}));
    EXPECT_EQ(dial.MinuteHand.P1, (TPoint{kCx, kCy}));
    EXPECT_TRUE(Near(AsSpot(dial.HourHand.P2),
                     ValueSpot(0.6 * c.radius, hour + double(minute) / c.g, c.H, c.direction),
                     kRounded))
        << "hour hand at " << hour << ":" << minute << ":" << second;
    EXPECT_TRUE(Near(AsSpot(dial.MinuteHand.P2),
                     ValueSpot(c.radius, minute + double(second) / c.g, c.g, c.direction),
                     kRounded))
        << "minute hand at " << hour << ":" << minute << ":" << second;
  };
  for (int hour = 0; hour < c.H; ++hour) check(hour, (hour * 7) % c.g, (hour * 13) % c.g);
  for (int minute = 0; minute < c.g; ++minute) check(c.H / 2, minute, (minute * 11) % c.g);
}

// Keeps only the second hand: the one thin blue line of a dial.
class SecondHandCanvas final : public TCanvas {
 public:
  void Rectangle(int, int, int, int) override {}
  void Ellipse(int, int, int, int) override {}
  void TextOut(int, int, std::string_view) override {}
  int TextWidth(std::string_view text) override { return 10 * static_cast<int>(text.size()); }
  int TextHeight(std::string_view) override { return 21; }
  void Draw(int, int, const TBitmap&) override {}

  std::vector<std::pair<TPoint, TPoint>> hands;

 protected:
  void DrawLineSegment(TPoint from, TPoint to) override {
    if (Pen().Color == clBlue && Pen().Width == 1) hands.emplace_back(from, to);
  }
};

// Across the day the second hand points at the fraction of the current
// division minute that has passed, counted exactly in integers:
// w = ((ms · H · g) mod 86 400 000) · g / 86 400 000.
TEST_P(DialSweepTest, SecondHandMovesSmoothlyThroughTheMinute) {
  const DivisionCase& c = GetParam();
  const DayDivision d = division();
  constexpr std::int64_t kStep = 43'201;  // ms; 2000 readings a day, at odd phases
  for (std::int64_t ms = 0; ms < kMillisecondsPerDay; ms += kStep) {
    SecondHandCanvas hands;
    DialInputs inputs = Inputs(d, c.direction, c.radius);
    inputs.Canvas = &hands;
    inputs.Reading = At(static_cast<std::int32_t>(ms), d);
    DrawDial(inputs, kCx);
    const std::int64_t minuteTicks = ms * c.H * c.g % kMillisecondsPerDay;
    const double w = double(minuteTicks) * c.g / double(kMillisecondsPerDay);
    ASSERT_EQ(hands.hands.size(), 1u);
    EXPECT_EQ(hands.hands[0].first, (TPoint{kCx, kCy}));
    ASSERT_TRUE(
        Near(AsSpot(hands.hands[0].second), ValueSpot(c.radius, w, c.g, c.direction), kRounded))
        << "at " << ms << " ms, w = " << w;
  }
}

INSTANTIATE_TEST_SUITE_P(Divisions, DialSweepTest, testing::ValuesIn(kDivisions),
                         [](const auto& info) { return std::string(info.param.Name); });

// Pixels that sit on a rounding edge, where only the exact arithmetic gives
// the right one: x = R sin θ and y = R cos θ held as doubles, everything else
// with a 64-bit significand, ties to even. The expected pixels were worked out
// apart from this code, by the same steps in 64-bit arbitrary-precision
// arithmetic.
enum class Part { MinuteMarkInner, MinuteMarkOuter, HourHandEnd };

struct PixelCase {
  const char* Name;
  int g;
  int H;
  int radius;
  std::int32_t units;  // the reading
  Part part;
  int mark;  // minute mark i
  TPoint want;
};

class DialPixelTest : public DialTest, public testing::WithParamInterface<PixelCase> {};

TEST_P(DialPixelTest, RoundsLikeTheExactArithmetic) {
  const PixelCase& c = GetParam();
  DialInputs inputs = Inputs(MakeDayDivision(c.g, c.H), +1, c.radius);
  inputs.Reading = Units(c.units);
  const DialOps dial = Draw(inputs);
  switch (c.part) {
    case Part::MinuteMarkInner:
      EXPECT_EQ(dial.MinuteMarks.at(c.mark).P1, c.want);
      break;
    case Part::MinuteMarkOuter:
      EXPECT_EQ(dial.MinuteMarks.at(c.mark).P2, c.want);
      break;
    case Part::HourHandEnd:
      EXPECT_EQ(dial.HourHand.P2, c.want);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, DialPixelTest,
    testing::Values(
        // R sin θ is exactly 0.5 as a double (a hair above in extended): 0.
        PixelCase{"TieOnXRoundsToEven", 6, 24, 1, 0, Part::MinuteMarkOuter, 1, {235, 248}},
        PixelCase{"NegativeTieOnX", 6, 24, 1, 0, Part::MinuteMarkOuter, 4, {235, 246}},
        PixelCase{"TieOnYRoundsToEven", 12, 24, 1, 0, Part::MinuteMarkOuter, 5, {234, 247}},
        // 107.49999999999999 and -107.50000000000001 at the design radius.
        PixelCase{
            "NearTieBelowAtDesignRadius", 60, 24, 215, 0, Part::MinuteMarkOuter, 50, {342, 61}},
        PixelCase{
            "NearTieAboveAtDesignRadius", 60, 24, 215, 0, Part::MinuteMarkOuter, 25, {49, 355}},
        PixelCase{"NearTieSmallRadius", 12, 24, 5, 0, Part::MinuteMarkOuter, 5, {231, 250}},
        // 0.95 in extended precision is a little above 0.95: 0.95 * 10 rounds up.
        PixelCase{"ExtendedProportion", 6, 24, 10, 0, Part::MinuteMarkInner, 0, {245, 247}},
        PixelCase{"ExtendedProportionLeft", 6, 24, 10, 0, Part::MinuteMarkInner, 3, {225, 247}},
        // sin θ * 0.6 * 5 = 1.4999999999999998 for the hour 5 of 6.
        PixelCase{"HourHandNearTie", 60, 6, 5, 5 * 60 * 60, Part::HourHandEnd, 0, {236, 250}},
        // cos θ * 0.6 * 5 = 1.5000000000000002 at 1:05 of a day of 2 hours of 6 minutes.
        PixelCase{
            "HourHandNearTieOnY", 6, 2, 5, (1 * 6 + 5) * 6, Part::HourHandEnd, 0, {238, 249}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Dial texts at the design size: above and below the centre, centred.
TEST_F(DialTest, TextsAreCentredAboveAndBelowTheCentre) {
  const DayDivision division = MakeDayDivision(150, 100);
  DialInputs inputs = Inputs(division, +1);
  inputs.Reading = At(13 * 3'600'000 + 45 * 60'000 + 30'250, division);
  const DialOps dial = Draw(inputs);
  EXPECT_EQ(dial.DivisionText.Text, "57:049:000");
  EXPECT_EQ(dial.DivisionText.P1, (TPoint{kCx - 50, kCy - 100}));
  EXPECT_EQ(dial.CivilText.Text, "13:45:30");
  EXPECT_EQ(dial.CivilText.P1, (TPoint{kCx - 40, kCy + 90}));
}

// The texts and the hands take the split of the unit count, not fields the
// caller may have left in the reading.
TEST_F(DialTest, SplitsTheUnitCountItself) {
  const DayDivision division = MakeDayDivision(100, 100);
  DialInputs inputs = Inputs(division, +1);
  inputs.Reading = Units(750'000);  // 75:00:00, the hour hand at six o'clock
  inputs.Reading.DivHour = 3;
  inputs.Reading.DivMinute = 4;
  const DialOps dial = Draw(inputs);
  EXPECT_EQ(dial.DivisionText.Text, "75:00:00");
  EXPECT_EQ(dial.HourHand.P2, (TPoint{kCx, kCy + 129}));
}

// A second dial finds the pen the first one left: its face is outlined in
// blue. Whatever it finds, it leaves Verdana 16 pt bold red, a solid blue
// brush and a thin blue pen.
TEST_F(DialTest, FaceTakesTheCallersPenAndTheDialLeavesItsOwnState) {
  const DayDivision division = MakeDayDivision(100, 100);
  const DialInputs inputs = Inputs(division, +1);
  DrawDial(inputs, kCx);
  canvas.SetFontColor(clBlack);
  canvas.SetFontSize(18);
  canvas.SetBrushColor(clWhite);
  const std::size_t secondStart = canvas.Ops().size();
  DrawDial(inputs, 705);

  const CanvasOp& secondFace = canvas.Ops()[secondStart];
  ASSERT_EQ(secondFace.Kind, OpKind::Ellipse);
  EXPECT_EQ(secondFace.Pen.Color, clBlue);
  EXPECT_EQ(secondFace.Pen.Width, 1);
  EXPECT_EQ(secondFace.Brush.Color, clWhite);
  EXPECT_EQ(secondFace.Brush.Style, TBrushStyle::bsSolid);

  EXPECT_EQ(canvas.Font().Name, "Verdana");
  EXPECT_EQ(canvas.Font().Size, 16);
  EXPECT_TRUE(canvas.Font().Bold);
  EXPECT_EQ(canvas.Font().Color, clRed);
  EXPECT_EQ(canvas.Brush().Color, clBlue);
  EXPECT_EQ(canvas.Brush().Style, TBrushStyle::bsSolid);
  EXPECT_EQ(canvas.Pen().Color, clBlue);
  EXPECT_EQ(canvas.Pen().Width, 1);
}

// A very small picture: the face box turns inside out and the marks shrink
// to the centre, but every part is still drawn.
class DialRadiusTest : public DialTest, public testing::WithParamInterface<int> {};

TEST_P(DialRadiusTest, DegenerateRadiusStillDrawsEveryPart) {
  const int radius = GetParam();
  const DayDivision division = MakeDayDivision(100, 100);
  DialInputs inputs = Inputs(division, +1, radius);
  inputs.Reading = At(12 * 3'600'000 + 432, division);
  const DialOps dial = Draw(inputs);
  EXPECT_EQ(dial.Face.P1, (TPoint{kCx - radius - 2, kCy - radius - 2}));
  EXPECT_EQ(dial.Face.P2, (TPoint{kCx + radius + 3, kCy + radius + 3}));
  EXPECT_EQ(dial.MinuteMarks.size(), 100u);
  EXPECT_EQ(dial.Numbers.size(), 20u);
  for (const CanvasOp& mark : dial.MinuteMarks) {
    EXPECT_LE(std::abs(mark.P2.X - kCx), std::abs(radius));
    EXPECT_LE(std::abs(mark.P2.Y - kCy), std::abs(radius));
  }
  EXPECT_EQ(dial.Hub.P1, (TPoint{kCx - 7, kCy - 7}));
}

INSTANTIATE_TEST_SUITE_P(Small, DialRadiusTest, testing::Values(0, -1, -20));

}  // namespace
}  // namespace quivendel
