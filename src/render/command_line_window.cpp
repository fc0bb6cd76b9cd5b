#include "render/command_line_window.h"

#include <numbers>

namespace quivendel {
namespace {

// The angle added to every dial angle, as the window sets it on creation.
constexpr double kAngleOffset = static_cast<double>(std::numbers::pi_v<long double> / 2);
static_assert(kAngleOffset == 1.5707963267948966);

// "mathematische Richtung" checked runs the dials counter-clockwise.
constexpr std::int32_t kCounterClockwise = 1;
constexpr std::int32_t kClockwise = -1;

Instant InstantFor(const RenderOptions& options) {
  if (options.At) return *options.At;
  return SystemClock().Now();
}

}  // namespace

CommandLineWindow::CommandLineWindow(const RenderOptions& options)
    : grundzahl_{"Grundzahl", options.Base, StringField(options.Base)},
      tagstunden_{"Stunden/Tag", options.Hours, StringField(options.Hours)},
      laenge_{"geogr.Länge", options.Longitude, StringField(options.Longitude)},
      at_(InstantFor(options)) {
  settings_.Grundzahl = &grundzahl_.Field;
  settings_.Tagstunden = &tagstunden_.Field;
  settings_.Laenge = &laenge_.Field;
  settings_.SecondDialShown = !options.OneDial;
  settings_.Direction = options.Clockwise ? kClockwise : kCounterClockwise;
  settings_.AngleOffset = kAngleOffset;
  settings_.Mode = options.Mode;
  settings_.LabelsShown = !options.NoLabels;
  settings_.Width = options.Width;
  settings_.Height = options.Height;
}

std::vector<std::string> CommandLineWindow::Corrections() const {
  std::vector<std::string> lines;
  for (const CaptionedField* field : {&grundzahl_, &tagstunden_, &laenge_}) {
    if (field->Field.Writes() == 0) continue;
    lines.push_back("Feld „" + std::string(field->Caption) + "“: statt „" + field->Typed +
                    "“ gilt " + field->Field.Text());
  }
  return lines;
}

}  // namespace quivendel
