/*
 * Turns the report that painting returns into lines of text; the painting itself leaves no
 * picture.
 */
#include "render/text_readout.h"

#include "picture/null_canvas.h"

namespace quivendel {
namespace {

std::string DialLine(const DialReport& dial) {
  return dial.Label + " " + dial.DivisionText + " " + dial.CivilText + "\n";
}

}  // namespace

std::string ReadoutText(const PictureReport& report) {
  std::string text = DialLine(report.First);
  // Without a second dial in the report the text is a single line.
  if (report.Second) text += DialLine(*report.Second);
  return text;
}

std::string TextReadout(CommandLineWindow& window) {
  NullCanvas canvas;
  return ReadoutText(window.Paint(canvas));
}

}  // namespace quivendel
