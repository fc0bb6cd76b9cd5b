/*
 * Builds the German help and version texts as plain strings. The usage text is put together from
 * top to bottom out of paragraphs and option lines, with helpers supplying the lines whose wording
 * depends on the program's own tables and constants. Those helpers read the start values from a
 * default-constructed ClockSettings and the size limits from render_options.h, so these parts of
 * the help follow a change there. The other lines are fixed wording and have to be edited by hand.
 */
#include "render/usage.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "form/about_text.h"
#include "form/clock_settings.h"
#include "form/help_layout.h"
#include "render/render_options.h"

namespace quivendel {
namespace {

// "--base TEXT   Text des Feldes „Grundzahl“   (Vorgabe „100“)", the
// captions padded so that the start values stand in a column.
std::string FieldLine(std::string_view option, std::string_view caption,
                      const std::string& startText) {
  std::size_t longest = 0;
  for (const NumberFieldRule& field : kNumberFields) {
    longest = std::max(longest, Characters(field.Caption));
  }
  // The width is the longest caption plus two quotation marks and one space: if the longest has 10
  // characters, every quoted caption is padded to 13.
  const std::string quoted = "„" + std::string(caption) + "“";
  return OptionLine(
      option, "Text des Feldes " + Padded(quoted, longest + 3) + "(Vorgabe „" + startText + "“)");
}

// Pairs each option with the field at the same index, so kOptions must keep the order of
// kNumberFields and have an entry for each of its rows. The member pointer in the row picks that
// field's start text.
std::string FieldLines() {
  constexpr std::string_view kOptions[] = {"--base TEXT", "--hours TEXT", "--longitude TEXT"};
  const ClockSettings start;
  std::string lines;
  for (std::size_t i = 0; i < kNumberFields.size(); ++i) {
    lines += FieldLine(kOptions[i], kNumberFields[i].Caption, start.*kNumberFields[i].Text);
  }
  return lines;
}

std::string ModeLine() {
  const ClockSettings start;
  // ModeWords gives the choices with the separator used on the command line, and the default is
  // named by its word there.
  return OptionLine("--mode " + ModeWords("|"), "was die zweite Uhr zeigt (Vorgabe " +
                                                    std::string(NamesOf(start.Mode).Word) + ")");
}

std::string SizeLine() {
  return OptionLine("--size BREITExHÖHE",
                    "Bildgröße in Pixeln, je " + std::to_string(kMinPictureSide) + " bis " +
                        std::to_string(kMaxPictureSide) + " (Vorgabe " + DesignSizeText() + ")");
}

}  // namespace

// Defaults written out here, such as 1 for --scale, must be kept in step with RenderOptions.
// Nothing follows the last paragraph, so the final newline has to come from it.
std::string UsageText() {
  return "Aufruf: quivendel-render [Optionen]\n" +
         Paragraph(
             "Zeichnet die Uhr für einen Zeitpunkt, ohne ein Fenster zu öffnen: die "
             "Anzeigen als Text, das Bild als SVG, PNG oder EMF. Die Optionen stehen für "
             "die Einstellungen im Fenster.") +
         "\n" +
         OptionLine("--at JJJJ-MM-TTThh:mm:ss[.mmm][Z|+hh:mm|-hh:mm]",
                    "der Zeitpunkt, der gezeigt wird (Vorgabe: jetzt, nach der Uhr des "
                    "Rechners): ohne Zusatz eine mitteleuropäische Uhrzeit (MEZ, im Sommer "
                    "MESZ), mit Z in Weltzeit (UTC), mit +hh:mm oder -hh:mm so weit vor oder "
                    "hinter ihr") +
         FieldLines() + ModeLine() +
         OptionLine("--one-dial", "keine zweite Uhr („zweite Uhr“ nicht angehakt)") +
         OptionLine("--clockwise",
                    "die Uhren laufen im Uhrzeigersinn („mathematische Richtung“ nicht "
                    "angehakt)") +
         OptionLine("--no-labels",
                    "keine Zeitbezeichnungen im Bild („Zeitbezeichnungen“ nicht angehakt)") +
         SizeLine() +
         OptionLine("--scale FAKTOR",
                    "das PNG in diesem Maßstab: FAKTOR Pixel je Bildpixel, wie auf einem "
                    "Bildschirm mit diesem Verhältnis (Vorgabe 1, etwa 2 oder 0.5)") +
         OptionLine("--format text|svg|png|emf",
                    "Vorgabe: nach der Endung von --output, sonst text; PNG und EMF nicht ins "
                    "Terminal") +
         OptionLine("-o, --output DATEI",
                    "dorthin schreiben statt auf die Standardausgabe („-“ ist die "
                    "Standardausgabe)") +
         OptionLine("-h, --help", "diese Hilfe") + OptionLine("--version", "die Versionsnummer") +
         "\n" +
         Paragraph(
             "Eine Option nimmt ihren Wert als nächstes Argument oder nach „=“ "
             "(--base=60). Im Format text steht je Uhr eine Zeile: Zeitbezeichnung, "
             "Anzeige in der Einteilung, Uhrzeit hh:mm:ss.") +
         Paragraph(
             "Ein Feldtext, der korrigiert werden musste, wird auf der "
             "Standardfehlerausgabe gemeldet. Rückgabewert: 0 bei Erfolg, 2 bei einem "
             "Fehler.");
}

std::string VersionText() {
  // The conversion to std::string is needed because two character arrays cannot be joined with +.
  return std::string(kProgramName) + " " + ProgramVersion() + "\n";
}

}  // namespace quivendel
