// The PNG that quivendel-render writes points every hand where the picture
// says: for moments whose hands point every way, the built program's PNG is
// read back along each hand's line, as a recording of the same picture from
// the same command line gives it, and where the hand mirrored would lie.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <string>
#include <string_view>
#include <vector>

#include "hand_lines.h"
#include "hand_moments.h"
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

}  // namespace
}  // namespace quivendel
