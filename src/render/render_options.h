// The command line of quivendel-render: the settings a user could have made
// in the window, the moment to show, and where the result goes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "form/clock_settings.h"
#include "picture/clock_picture.h"
#include "time/utc_clock.h"

namespace quivendel {

enum class OutputFormat { Text, Svg, Png, Emf };

// The smallest and largest picture side, in pixels.
inline constexpr int kMinPictureSide = 1;
inline constexpr int kMaxPictureSide = 16384;

// The output file name that stands for standard output.
inline constexpr std::string_view kStandardOutputName = "-";

struct RenderOptions {
  std::optional<Instant> At;  // empty: the clock now
  ClockSettings Settings;     // --base, --hours, --longitude, --mode and the flags
  int Width = kDesignWidth;   // the paint box's size
  int Height = kDesignHeight;
  // The PNG's device pixels per pixel of the picture, as on a screen of
  // that device pixel ratio (--scale).
  double Scale = 1;
  OutputFormat Format = OutputFormat::Text;
  std::string Output;  // empty: standard output (also for "-o -")
};

enum class CommandAction { Render, ShowHelp, ShowVersion, Fail };

struct CommandLine {
  CommandAction Action = CommandAction::Render;
  RenderOptions Options;  // meaningful for Render
  std::string Error;      // for Fail: what is wrong, in German, without the program name
};

// Reads the arguments after the program name. Every option with a value takes
// it as the next argument or after "=" (--base 60, --base=60); the next
// argument is taken even when it starts with "-" (--longitude -20). Later
// options override earlier ones. -h/--help and --version end the reading.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

// The second dial's modes as --mode takes them, in their order, joined by the
// separator ("weltzeit|sternzeit|ortszeit").
std::string ModeWords(std::string_view separator);

// The picture's size when --size is not given, as --size takes it.
std::string DesignSizeText();

// The format an output file name implies: .svg, .png and .emf by their extension
// (in any letter case), anything else text.
OutputFormat FormatOfFileName(std::string_view fileName);

}  // namespace quivendel
