/*
 * Holds the settings twice: Paint works on one copy, whose texts it may correct, and Corrections
 * compares that copy with the untouched one. The instant is taken once, so repeated paintings show
 * the same moment.
 */
#include "render/command_line_window.h"

namespace quivendel {
namespace {

Instant InstantFor(const RenderOptions& options) {
  if (options.At) return *options.At;
  return SystemClock().Now();
}

}  // namespace

CommandLineWindow::CommandLineWindow(const RenderOptions& options)
    : typed_(options.Settings),
      settings_(options.Settings),
      ratio_(options.Scale),
      at_(InstantFor(options)) {
  frame_.Width = options.Width;
  frame_.Height = options.Height;
}

PictureReport CommandLineWindow::Paint(TCanvas& canvas) {
  return PaintClockPicture(canvas, ReadPictureSettings(settings_), frame_, at_);
}

// Empty until Paint has run, since both copies start equal.
std::vector<std::string> CommandLineWindow::Corrections() const {
  std::vector<std::string> lines;
  for (const NumberFieldRule& field : kNumberFields) {
    const std::string& typed = typed_.*field.Text;
    const std::string& used = settings_.*field.Text;
    if (typed == used) continue;
    lines.push_back("Feld „" + std::string(field.Caption) + "“: statt „" + typed + "“ gilt " +
                    used);
  }
  return lines;
}

}  // namespace quivendel
