#include "render/render_command.h"

#include <optional>
#include <string_view>
#include <vector>

#include "form/escaped_text.h"
#include "render/command_line_window.h"
#include "render/output_file.h"
#include "render/text_readout.h"
#include "render/usage.h"

namespace quivendel {
namespace {

// One line on standard error, whatever the texts from the command line in
// the message hold.
void PrintDiagnostic(const std::string& message) {
  WriteStandardError(std::string(kProgramName) + ": " + EscapedText(message, kSystemBackslash) +
                     "\n");
}

// The result's bytes for the chosen format.
PictureFile Produce(OutputFormat format, CommandLineWindow& window,
                    PictureProducer producePicture) {
  // Text is answered before the producer is looked at, so a null producer still serves the text
  // format.
  if (format == OutputFormat::Text) return {TextReadout(window), {}};
  if (producePicture == nullptr) return {{}, "SVG, PNG und EMF sind hier nicht verfügbar"};
  return producePicture(format, window);
}

// Returns an error text, or nothing on success.
std::optional<std::string> Deliver(const RenderOptions& options, const std::string& bytes) {
  if (options.Output.empty()) return WriteStandardOutput(bytes);
  return WriteOutputFile(options.Output, bytes);
}

// PNG and EMF are bytes for a program, not characters for a person: on a
// terminal they would be a screenful of noise that can change what it shows
// from then on. Standard output only: a file named with -o gets what was
// asked for, even a terminal's device.
std::optional<std::string> RefusedOnTerminal(const RenderOptions& options) {
  const bool binary = options.Format == OutputFormat::Png || options.Format == OutputFormat::Emf;
  if (!binary || !options.Output.empty() || !StandardOutputIsTerminal()) return std::nullopt;
  const std::string picture = options.Format == OutputFormat::Png ? "PNG" : "EMF";
  return "das " + picture + "-Bild wird nicht ins Terminal geschrieben; -o DATEI schreibt es " +
         "in eine Datei";
}

int Print(const std::string& text) {
  if (const std::optional<std::string> error = WriteStandardOutput(text)) {
    return ReportFailure(*error);
  }
  return kExitSuccess;
}

}  // namespace

int ReportFailure(const std::string& message) {
  PrintDiagnostic(message);
  return kExitFailure;
}

int RunRender(const RenderOptions& options, PictureProducer producePicture) {
  CommandLineWindow window(options);
  const PictureFile result = Produce(options.Format, window, producePicture);
  if (!result.Error.empty()) return ReportFailure(result.Error);
  if (const std::optional<std::string> error = Deliver(options, result.Bytes)) {
    return ReportFailure(*error);
  }
  // Only after success, so that a failure stays the single line on stderr.
  if (!result.Warning.empty()) PrintDiagnostic(result.Warning);
  for (const std::string& correction : window.Corrections()) PrintDiagnostic(correction);
  return kExitSuccess;
}

int RunCommandLine(int argc, char** argv, const std::function<int(const RenderOptions&)>& render) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const CommandLine command = ParseCommandLine(arguments);
  switch (command.Action) {
    case CommandAction::ShowHelp:
      return Print(UsageText());
    case CommandAction::ShowVersion:
      return Print(VersionText());
    case CommandAction::Fail:
      return ReportFailure(command.Error);
    case CommandAction::Render:
      break;
  }
  if (const std::optional<std::string> refusal = RefusedOnTerminal(command.Options)) {
    return ReportFailure(*refusal);
  }
  return render(command.Options);
}

}  // namespace quivendel
