/*
 * Builds the box's text by joining fixed German paragraphs with the version macro, which the build
 * has to define or compilation stops here.
 */
#include "form/about_text.h"

#ifndef QUIVENDEL_VERSION
#error "QUIVENDEL_VERSION must name the project version"
#endif

namespace quivendel {

std::string ProgramVersion() {
  return QUIVENDEL_VERSION;
}

std::string AboutText(const std::optional<std::string>& toolkit) {
  // The std::string that ProgramVersion returns makes each + a string concatenation.
  std::string text = "Quivendel " + ProgramVersion() +
                     "\n\n"
                     "Eine analoge Uhr, deren Tag Sie selbst einteilen: in H Stunden zu g Minuten "
                     "zu g Sekunden, mit der Mitteleuropäischen Zeit und wahlweise Weltzeit, "
                     "Sternzeit oder mittlerer Ortszeit.\n\n"
                     "Copyright © 2026 Die Quivendel-Entwickler\n\n"
                     "Lizenz: GNU General Public License, Version 3 oder (nach Ihrer Wahl) jede "
                     "spätere Version (GPL-3.0-or-later). Quivendel ist freie Software und "
                     "kommt ohne jede Gewährleistung.";
  // The blank line comes with the toolkit, so without one the text ends at the licence.
  if (toolkit) text += "\n\nMit " + *toolkit;
  return text;
}

}  // namespace quivendel
