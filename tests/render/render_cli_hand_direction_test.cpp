// The PNG that quivendel-render writes points every hand where the picture
// says: for moments whose hands point every way, the built program's PNG is
// read back along each hand's line, as a recording of the same picture from
// the same command line gives it, and where the hand mirrored would lie;
// and at the scales of the window's compact view, where its text readout
// says.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <cmath>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "hand_lines.h"
#include "hand_moments.h"
#include "readout_hands.h"
#include "render/command_line_window.h"
#include "render/render_options.h"
#include "run_program.h"

namespace quivendel {
namespace {

using testing_support::ProgramRun;
using testing_support::RunProgram;

const std::string kProgram = QUIVENDEL_RENDER_PROGRAM;

// The command line that shows the row's picture.
std::vector<std::string> Arguments(const HandMoment& row) {
  std::vector<std::string> arguments = {"--at",   MomentText(row.At), "--base",
                                        row.Base, "--hours",          row.Hours};
  if (row.Clockwise) arguments.push_back("--clockwise");
  if (row.OneDial) arguments.push_back("--one-dial");
  return arguments;
}

// The hands of the picture those arguments describe, recorded in this
// process from the window the command line sets up.
std::vector<DialHands> HandsOf(const std::vector<std::string>& arguments) {
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  const CommandLine command = ParseCommandLine(views);
  EXPECT_EQ(command.Action, CommandAction::Render) << command.Error;
  CommandLineWindow window(command.Options);
  return RecordedHands({window.Settings(), window.Frame(), window.At()});
}

class RenderedHands : public testing::TestWithParam<HandMoment> {};

TEST_P(RenderedHands, LieInThePngWhereTheRecordingPutsThemAndNotMirrored) {
  const HandMoment& row = GetParam();
  std::vector<std::string> arguments = Arguments(row);
  const std::vector<DialHands> hands = HandsOf(arguments);
  ASSERT_EQ(hands.size(), row.OneDial ? 1u : 2u);
  ASSERT_EQ(MirrorsTooClose(hands), "") << "choose another moment for " << row.Name;
  arguments.insert(arguments.end(), {"--format", "png"});
  const ProgramRun run = RunProgram(kProgram, arguments);
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  const QImage png =
      QImage::fromData(QByteArray(run.Out.data(), static_cast<qsizetype>(run.Out.size())), "PNG");
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(HandFaults(png, hands), "");
}

INSTANTIATE_TEST_SUITE_P(Moments, RenderedHands, testing::ValuesIn(HandMoments()),
                         [](const auto& info) { return std::string(info.param.Name); });

// The scale as the command line takes it, and its name.
struct Scale {
  const char* Name;
  const char* Text;
  double Value;
};
// The compact view at 240, 470 and 1880 pixels wide, at device pixel
// ratio 1 and 2; 240 / 940 to 17 digits.
constexpr Scale kScales[] = {
    {"Compact470AtRatio2", "1", 1},
    {"Compact1880", "2", 2},
    {"Compact1880AtRatio2", "4", 4},
};

using ScaledCase = std::tuple<HandMoment, Scale>;

class ScaledHands : public testing::TestWithParam<ScaledCase> {};

// The design picture, of one dial or two, drawn at the scale: its hands
// where the program's own readout of the same moment puts them.
TEST_P(ScaledHands, PointWhereTheReadoutSays) {
  const auto& [row, scale] = GetParam();
  std::vector<std::string> arguments = Arguments(row);
  if (row.OneDial) arguments.insert(arguments.end(), {"--size", "472x495"});
  std::vector<std::string> text = arguments;
  text.insert(text.end(), {"--format", "text"});
  const ProgramRun readout = RunProgram(kProgram, text);
  ASSERT_EQ(readout.ExitStatus, 0) << readout.Err;
  const std::vector<ReadoutTurns> turns =
      TurnsOfReadoutText(readout.Out, std::stoi(row.Base), std::stoi(row.Hours));
  ASSERT_EQ(turns.size(), row.OneDial ? 1u : 2u) << readout.Out;

  arguments.insert(arguments.end(), {"--format", "png", "--scale", scale.Text});
  const ProgramRun run = RunProgram(kProgram, arguments);
  ASSERT_EQ(run.ExitStatus, 0) << run.Err;
  const QImage png =
      QImage::fromData(QByteArray(run.Out.data(), static_cast<qsizetype>(run.Out.size())), "PNG");
  ASSERT_EQ(png.width(), std::lround((row.OneDial ? 472 : 940) * scale.Value));
  ASSERT_EQ(png.height(), std::lround(495 * scale.Value));
  EXPECT_EQ(ReadoutHandFaults(png, scale.Value, turns, !row.Clockwise), "") << readout.Out;
  // Read the other way round, the same picture has its hands mirrored.
  EXPECT_NE(ReadoutHandFaults(png, scale.Value, turns, row.Clockwise), "");
}

INSTANTIATE_TEST_SUITE_P(Moments, ScaledHands,
                         testing::Combine(testing::ValuesIn(HandMoments()),
                                          testing::ValuesIn(kScales)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).Name) +
                                  std::get<1>(info.param).Name;
                         });

}  // namespace
}  // namespace quivendel
