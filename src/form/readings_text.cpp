#include "form/readings_text.h"

namespace quivendel {
namespace {

std::string DialText(const DialReport& dial) {
  return dial.Label + " " + dial.DivisionText + ", " + dial.CivilText;
}

}  // namespace

std::string ReadingsText(const PictureReport& report) {
  std::string text = DialText(report.First);
  if (report.Second) text += "; " + DialText(*report.Second);
  return text;
}

}  // namespace quivendel
