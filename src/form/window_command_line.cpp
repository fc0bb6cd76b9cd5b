/*
 * Turns the window program's arguments into an answer and the German text that goes with it;
 * printing and exiting are left to the caller. Arguments are read from left to right, and the
 * first that settles the matter ends the reading: a help or version option, an unknown argument,
 * or a toolkit option without its value. Toolkit options are only looked up in the caller's table
 * and stepped over.
 */
#include "form/window_command_line.h"

#include <algorithm>
#include <optional>

#include "form/about_text.h"
#include "form/escaped_text.h"
#include "form/help_layout.h"
#include "form/quoted.h"

namespace quivendel {
namespace {

// "-style=fusion" or "--style" as the toolkit's option "style"; none for
// anything else.
std::optional<ToolkitOption> ToolkitOptionOf(std::string_view argument,
                                             std::span<const ToolkitOption> options,
                                             bool& valueInline) {
  if (!argument.starts_with("-")) return std::nullopt;
  // Both dashes must go where there are two, or "--style" would be looked up as "-style" and not
  // found.
  argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
  const std::size_t equals = argument.find('=');
  valueInline = equals != std::string_view::npos;
  // Without "=" the position is npos and substr takes all that is left; "style=fusion" gives
  // "style".
  const std::string_view name = argument.substr(0, equals);
  const auto found = std::find_if(options.begin(), options.end(),
                                  [name](const ToolkitOption& o) { return o.Name == name; });
  // A value after "=" on an option that takes none counts as no match, so the caller refuses the
  // whole argument.
  if (found == options.end() || (valueInline && !found->TakesValue)) return std::nullopt;
  return *found;
}

// A lone "-" is reported as an unexpected argument, not as an option.
WindowCommandLine Refused(std::string_view argument) {
  const std::string what = argument.starts_with("-") && argument != "-" ? "unbekannte Option "
                                                                        : "unerwartetes Argument ";
  return {CommandLineAnswer::Refused, std::string(kWindowProgramName) + ": " +
                                          EscapedText(what + Quoted(argument), kSystemBackslash) +
                                          " (Hilfe: " + kWindowProgramName + " --help)\n"};
}

std::string ToolkitParagraph(const WindowUsageFacts& facts) {
  // An empty result lets the usage append this unconditionally; the paragraph's leading newline
  // goes with it.
  if (facts.ToolkitOptions.empty()) return {};
  std::string names;
  for (const ToolkitOption& option : facts.ToolkitOptions) {
    if (!names.empty()) names += ", ";
    names += '-';
    names += option.Name;
  }
  // Built in steps: GCC 12 warns of "\n" + a temporary string (-Wrestrict).
  std::string paragraph = "\n";
  paragraph += Paragraph("Dazu nimmt das Fenster die Optionen von " + facts.ToolkitName + ": " +
                         names + ".");
  return paragraph;
}

}  // namespace

WindowCommandLine ReadWindowCommandLine(std::span<const std::string> arguments,
                                        const WindowUsageFacts& facts) {
  for (std::size_t next = 0; next < arguments.size(); ++next) {
    const std::string& argument = arguments[next];
    if (argument == "-h" || argument == "--help") {
      return {CommandLineAnswer::Help, WindowUsageText(facts)};
    }
    if (argument == "--version") return {CommandLineAnswer::Version, WindowVersionText()};
    bool valueInline = false;
    const std::optional<ToolkitOption> toolkit =
        ToolkitOptionOf(argument, facts.ToolkitOptions, valueInline);
    if (!toolkit) return Refused(argument);
    // Only a value not given after "=" uses up the next argument; "-style=fusion" stands alone.
    if (toolkit->TakesValue && !valueInline) {
      if (next + 1 == arguments.size()) {
        return {CommandLineAnswer::Refused,
                std::string(kWindowProgramName) + ": " +
                    EscapedText("der Option " + Quoted(argument) + " fehlt ihr Wert",
                                kSystemBackslash) +
                    "\n"};
      }
      // The value is skipped unread, whatever it looks like: in "-style --help" the second
      // argument is the style's value and brings no usage.
      ++next;
    }
  }
  // Nothing was refused or answered: the default is Run with an empty text.
  return {};
}

std::string WindowUsageText(const WindowUsageFacts& facts) {
  // The std::string must come first, since two plain character pointers cannot be added.
  return std::string("Aufruf: ") + kWindowProgramName + " [Optionen]\n" +
         Paragraph(
             "Öffnet das Fenster der Uhr Quivendel: zwei analoge Zifferblätter in einer "
             "Einteilung des Tages, die Sie selbst wählen – Stunden am Tag, Minuten je Stunde "
             "und Sekunden je Minute –, links die Mitteleuropäische Zeit, rechts Weltzeit, "
             "Sternzeit oder mittlere Ortszeit.") +
         "\n" + OptionLine("-h, --help", "diese Hilfe") +
         OptionLine("--version", "die Versionsnummer") + ToolkitParagraph(facts) + "\n" +
         Paragraph("Die Einstellungen des Fensters bleiben von Lauf zu Lauf erhalten, in " +
                   facts.SettingsPlace + ".") +
         "\n" +
         Paragraph(
             "Die Anzeige für einen Zeitpunkt als Text (etwa für Statusleisten) oder das Bild "
             "als SVG, PNG oder EMF, ohne Fenster: quivendel-render --help.") +
         "\n" +
         Paragraph(
             "Rückgabewert: 0, wenn das Fenster geschlossen wurde, 1, wenn es nicht "
             "geöffnet werden konnte, 2 bei einem Fehler in den Argumenten.");
}

std::string WindowVersionText() {
  return std::string(kWindowProgramName) + " " + ProgramVersion() + "\n";
}

}  // namespace quivendel
