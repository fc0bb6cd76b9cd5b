/*
 * Turns the program's arguments into a CommandLine: an action with its options, or a failure with
 * a German message. A loop reads them from left to right; an argument is split into name and
 * value, looked up in a table and applied to a shared ParseState by setters that return an error
 * text or nothing. The first error ends the reading, and so does a request for help or the
 * version. The output format and the scaled size depend on several options, so they are settled
 * after the loop, whatever order the options came in.
 */
#include "render/render_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>

#include "form/quoted.h"
#include "render/parse_moment.h"

namespace quivendel {
namespace {

// A new option needs a name here, a row in kOptions and a case in Apply; without the case it would
// be accepted and do nothing.
enum class OptionId {
  At,
  Base,
  Hours,
  Longitude,
  Mode,
  OneDial,
  Clockwise,
  NoLabels,
  Size,
  Scale,
  Format,
  Output,
  Help,
  Version
};

struct OptionDefinition {
  std::string_view LongName;   // with its leading "--"
  std::string_view ShortName;  // "-o", or empty
  // Decides whether ReadOption may consume the following argument as the value.
  bool TakesValue;
  OptionId Id;
};

constexpr OptionDefinition kOptions[] = {
    {"--at", "", true, OptionId::At},
    {"--base", "", true, OptionId::Base},
    {"--hours", "", true, OptionId::Hours},
    {"--longitude", "", true, OptionId::Longitude},
    {"--mode", "", true, OptionId::Mode},
    {"--one-dial", "", false, OptionId::OneDial},
    {"--clockwise", "", false, OptionId::Clockwise},
    {"--no-labels", "", false, OptionId::NoLabels},
    {"--size", "", true, OptionId::Size},
    {"--scale", "", true, OptionId::Scale},
    {"--format", "", true, OptionId::Format},
    {"--output", "-o", true, OptionId::Output},
    {"--help", "-h", false, OptionId::Help},
    {"--version", "", false, OptionId::Version},
};

struct NamedFormat {
  std::string_view Name;
  OutputFormat Format;
};
// Names match exactly, so "PNG" is refused. SetFormat's error text lists them by hand and has to
// change along with this table.
constexpr NamedFormat kFormats[] = {{"text", OutputFormat::Text},
                                    {"svg", OutputFormat::Svg},
                                    {"png", OutputFormat::Png},
                                    {"emf", OutputFormat::Emf}};

// One argument split into the option's name and, after "=", its value.
struct SplitArgument {
  std::string_view Name;
  // Empty optional and empty text differ: "--base" has no inline value and takes the next
  // argument, "--base=" has one of length zero.
  std::optional<std::string_view> InlineValue;
};

// A long option is cut at its first "=", so "--output=a=b.svg" gives "--output" and "a=b.svg". In
// a short one "=" has no special meaning: "-o=x" gives the value "=x".
SplitArgument Split(std::string_view argument) {
  if (argument.starts_with("--")) {
    const std::size_t equals = argument.find('=');
    if (equals != std::string_view::npos) {
      return {argument.substr(0, equals), argument.substr(equals + 1)};
    }
    return {argument, std::nullopt};
  }
  // A short option may carry its value attached: -oclock.svg.
  if (argument.size() > 2 && argument[0] == '-') {
    return {argument.substr(0, 2), argument.substr(2)};
  }
  return {argument, std::nullopt};
}

const OptionDefinition* FindOption(std::string_view name) {
  for (const OptionDefinition& definition : kOptions) {
    // Without the emptiness test an empty argument would equal the empty ShortName of the first
    // row and be taken for --at.
    if (name == definition.LongName ||
        (!definition.ShortName.empty() && name == definition.ShortName)) {
      return &definition;
    }
  }
  return nullptr;
}

// A picture side: decimal digits only, within the allowed sides.
std::optional<int> ParseSide(std::string_view text) {
  // from_chars alone would accept a minus sign, and all_of is true for an empty text, so both are
  // ruled out first.
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  // Digits can still be too many for an int: 99999999999 gives an out-of-range error here.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (side < kMinPictureSide || side > kMaxPictureSide) return std::nullopt;
  return side;
}

// Cuts at the first "x"; in "800x600x2" the height part is "600x2", which ParseSide refuses for
// its letter.
std::optional<std::string> SetSize(std::string_view value, RenderOptions& options) {
  const std::size_t cross = value.find('x');
  const std::optional<int> width =
      cross == std::string_view::npos ? std::nullopt : ParseSide(value.substr(0, cross));
  const std::optional<int> height =
      cross == std::string_view::npos ? std::nullopt : ParseSide(value.substr(cross + 1));
  if (!width || !height) {
    return "ungültige Bildgröße " + Quoted(value) + " für --size (erwartet BREITExHÖHE, je " +
           std::to_string(kMinPictureSide) + " bis " + std::to_string(kMaxPictureSide) +
           " Pixel, etwa " + DesignSizeText() + ")";
  }
  // Written only once both sides are valid, so the two change together.
  options.Width = *width;
  options.Height = *height;
  return std::nullopt;
}

// A positive decimal number: digits, at most one point among them.
std::optional<std::string> SetScale(std::string_view value, RenderOptions& options) {
  // The character test keeps out forms that from_chars would read as a double, such as "1e3",
  // "inf" or "-2". "5." and ".5" pass.
  const bool decimal = !value.empty() && std::count(value.begin(), value.end(), '.') <= 1 &&
                       value != "." && std::all_of(value.begin(), value.end(), [](char c) {
                         return c == '.' || (c >= '0' && c <= '9');
                       });
  double scale = 0;
  if (decimal) {
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), scale);
    if (error != std::errc{} || end != value.data() + value.size()) scale = 0;
  }
  // The scale is still 0 after wrong characters or a failed conversion, so this one test covers
  // those as well as a typed "0" or "0.0".
  if (!(scale > 0)) {
    return "ungültiger Maßstab " + Quoted(value) +
           " für --scale (erwartet eine Zahl größer als 0, etwa 2 oder 0.5)";
  }
  options.Scale = scale;
  return std::nullopt;
}

// The PNG's sides at its scale (typed as `typed`), which must be sides a
// picture may have.
std::optional<std::string> CheckScaledSize(const RenderOptions& options, std::string_view typed) {
  // A scale of 1 changes nothing, so an explicit "--scale 1" is accepted with other formats than
  // PNG too.
  if (options.Scale == 1) return std::nullopt;
  if (options.Format != OutputFormat::Png) {
    return std::string("--scale gilt nur für PNG-Bilder (--format png)");
  }
  const auto within = [&options](int logical) {
    // Compared as a double because a huge scale could give a side no int can hold. Halves round
    // away from zero: 333 at 0.5 is 166.5 and counts as 167.
    const double pixels = std::round(logical * options.Scale);
    return pixels >= kMinPictureSide && pixels <= kMaxPictureSide;
  };
  if (within(options.Width) && within(options.Height)) return std::nullopt;
  return "mit dem Maßstab " + Quoted(typed) + " für --scale hätte das Bild " +
         std::to_string(options.Width) + "x" + std::to_string(options.Height) +
         " eine Seite kürzer als " + std::to_string(kMinPictureSide) + " oder länger als " +
         std::to_string(kMaxPictureSide) + " Pixel";
}

std::optional<std::string> SetMoment(std::string_view value, RenderOptions& options) {
  const std::optional<WrittenMoment> moment = ParseMoment(value);
  if (!moment) {
    return Quoted(value) +
           " ist kein gültiger Zeitpunkt für --at (erwartet JJJJ-MM-TTThh:mm:ss oder "
           "JJJJ-MM-TTThh:mm:ss.mmm mit einem Datum, das es gibt, dahinter wahlweise Z, "
           "+hh:mm oder -hh:mm)";
  }
  // A well-formed time can still name no instant: 2024-03-31T02:30:00 without a zone designator
  // lies in the skipped hour, which gets its own message.
  options.At = InstantOf(*moment);
  if (!options.At) {
    return Quoted(value) +
           " gibt es in Mitteleuropa nicht: an diesem Tag springt die Uhr mit Beginn der "
           "Sommerzeit von 02:00 auf 03:00";
  }
  return std::nullopt;
}

std::optional<std::string> SetMode(std::string_view value, RenderOptions& options) {
  if (const std::optional<SecondDialMode> mode = ModeOfWord(value)) {
    options.Settings.Mode = *mode;
    return std::nullopt;
  }
  return "unbekannte Anzeige " + Quoted(value) + " für --mode (möglich sind " + ModeWords(", ") +
         ")";
}

// Fills the separate optional instead of RenderOptions, so that ParseCommandLine can tell a given
// format from one to be derived from the file name.
std::optional<std::string> SetFormat(std::string_view value, std::optional<OutputFormat>& format) {
  for (const NamedFormat& named : kFormats) {
    if (value == named.Name) {
      format = named.Format;
      return std::nullopt;
    }
  }
  return "unbekanntes Format " + Quoted(value) + " für --format (möglich sind text, svg, png, emf)";
}

std::optional<std::string> SetOutput(std::string_view value, RenderOptions& options) {
  // An empty name has to be refused here, since an empty Output stands for standard output.
  if (value.empty()) return std::string("--output braucht einen Dateinamen");
  // "-" is standard output, as for other tools; "./-" names a file "-".
  options.Output = value == kStandardOutputName ? std::string_view() : value;
  return std::nullopt;
}

// The reading of the arguments so far.
struct ParseState {
  CommandLine Result;
  std::optional<OutputFormat> ExplicitFormat;
  std::string ScaleText;  // as --scale was given
  // Ends the loop in ParseCommandLine: arguments after --help or --version are not read, so faults
  // in them go unreported, while a fault before them still fails.
  bool Finished = false;
};

// Applies one option with its value; an error message when the value is wrong.
std::optional<std::string> Apply(OptionId id, std::string_view value, ParseState& state) {
  RenderOptions& options = state.Result.Options;
  switch (id) {
    case OptionId::At:
      return SetMoment(value, options);
    case OptionId::Base:
      // This text and the two below are stored without a check, so a bad value does not fail the
      // command line.
      options.Settings.Grundzahl = value;
      return std::nullopt;
    case OptionId::Hours:
      options.Settings.Tagstunden = value;
      return std::nullopt;
    case OptionId::Longitude:
      options.Settings.Laenge = value;
      return std::nullopt;
    case OptionId::Mode:
      return SetMode(value, options);
    case OptionId::OneDial:
      options.Settings.SecondDialShown = false;
      return std::nullopt;
    case OptionId::Clockwise:
      options.Settings.CounterClockwise = false;
      return std::nullopt;
    case OptionId::NoLabels:
      options.Settings.LabelsShown = false;
      return std::nullopt;
    case OptionId::Size:
      return SetSize(value, options);
    case OptionId::Scale:
      state.ScaleText = value;
      return SetScale(value, options);
    case OptionId::Format:
      return SetFormat(value, state.ExplicitFormat);
    case OptionId::Output:
      return SetOutput(value, options);
    case OptionId::Help:
      state.Result.Action = CommandAction::ShowHelp;
      state.Finished = true;
      return std::nullopt;
    case OptionId::Version:
      state.Result.Action = CommandAction::ShowVersion;
      state.Finished = true;
      return std::nullopt;
  }
  return std::nullopt;
}

// What is wrong with an argument that names no option.
std::string NotAnOption(std::string_view argument, std::string_view name) {
  if (!argument.starts_with("-") || argument == "-") {
    return "unerwartetes Argument " + Quoted(argument);
  }
  // For "--colour=red" the message quotes just "--colour"; for "-xyz" it quotes the whole
  // argument, not the "-x" that Split made of it.
  return "unbekannte Option " + Quoted(argument.starts_with("--") ? name : argument);
}

// Reads the option at `next` with its value, if it takes one, and applies it;
// `next` moves past what was read. An error message when they are wrong.
std::optional<std::string> ReadOption(std::span<const std::string_view> arguments,
                                      std::size_t& next, ParseState& state) {
  const std::string_view text = arguments[next++];
  const SplitArgument argument = Split(text);
  const OptionDefinition* definition = FindOption(argument.Name);
  if (definition == nullptr) return NotAnOption(text, argument.Name);
  if (!definition->TakesValue) {
    // Catches "--one-dial=1" and also "-hx", which Split reads as "-h" with the value "x".
    if (argument.InlineValue) {
      return "die Option " + Quoted(definition->LongName) + " nimmt keinen Wert";
    }
    return Apply(definition->Id, {}, state);
  }
  if (argument.InlineValue) return Apply(definition->Id, *argument.InlineValue, state);
  if (next == arguments.size()) return "der Option " + Quoted(argument.Name) + " fehlt ihr Wert";
  // The next argument is the value whatever it looks like, which lets "--longitude -5" work; it
  // also means that "--base --mode" sets the base to "--mode".
  return Apply(definition->Id, arguments[next++], state);
}

// Starts from fresh options, so nothing applied before the error reaches the caller.
CommandLine Failure(std::string message) {
  return CommandLine{CommandAction::Fail, RenderOptions{}, std::move(message)};
}

}  // namespace

std::string ModeWords(std::string_view separator) {
  std::string words;
  for (const SecondDialModeNames& names : kSecondDialModes) {
    if (!words.empty()) words += separator;
    words += names.Word;
  }
  return words;
}

std::string DesignSizeText() {
  return std::to_string(kDesignWidth) + "x" + std::to_string(kDesignHeight);
}

// A dot counts only in the last name of the path: "out.d/clock" is text, "out.d/clock.SVG" is SVG.
// An empty name, as for standard output, gives text.
OutputFormat FormatOfFileName(std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  const std::size_t slash = fileName.rfind('/');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return OutputFormat::Text;
  }
  std::string extension(fileName.substr(dot + 1));
  // The parameter is unsigned char because tolower is undefined for negative values, which bytes
  // of non-ASCII names can have as plain char.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "svg") return OutputFormat::Svg;
  if (extension == "png") return OutputFormat::Png;
  if (extension == "emf") return OutputFormat::Emf;
  return OutputFormat::Text;
}

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  ParseState state;
  std::size_t next = 0;
  while (next < arguments.size() && !state.Finished) {
    if (std::optional<std::string> error = ReadOption(arguments, next, state)) {
      return Failure(std::move(*error));
    }
  }
  RenderOptions& options = state.Result.Options;
  // Has to come after the loop, as -o may stand before or after --format, and before
  // CheckScaledSize, which reads Format.
  options.Format = state.ExplicitFormat.value_or(FormatOfFileName(options.Output));
  // Help and version skip the check, so "--scale 2 --help" shows the help although the format is
  // text.
  if (state.Result.Action == CommandAction::Render) {
    if (std::optional<std::string> error = CheckScaledSize(options, state.ScaleText)) {
      return Failure(std::move(*error));
    }
  }
  return state.Result;
}

}  // namespace quivendel
