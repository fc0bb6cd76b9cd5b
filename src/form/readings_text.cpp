/*
 * Joins the texts of a report's dials, first dial first, in two layouts that differ only in their
 * separators.
 */
#include "form/readings_text.h"

namespace quivendel {
namespace {

std::string DialText(const DialReport& dial) {
  return dial.Label + " " + dial.DivisionText + ", " + dial.CivilText;
}

std::string DialLine(const DialReport& dial) {
  return dial.Label + " " + dial.DivisionText + " " + dial.CivilText + "\n";
}

}  // namespace

std::string ReadingsText(const PictureReport& report) {
  std::string text = DialText(report.First);
  // The separator comes with the second dial, so one dial alone leaves no trailing semicolon.
  if (report.Second) text += "; " + DialText(*report.Second);
  return text;
}

std::string ReadoutText(const PictureReport& report) {
  std::string text = DialLine(report.First);
  if (report.Second) text += DialLine(*report.Second);
  return text;
}

}  // namespace quivendel
