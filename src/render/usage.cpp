#include "render/usage.h"

#ifndef QUIVENDEL_VERSION
#error "QUIVENDEL_VERSION must name the project version"
#endif

namespace quivendel {

std::string UsageText() {
  return R"(Aufruf: quivendel-render [Optionen]
Zeichnet die Uhr für einen Zeitpunkt, ohne ein Fenster zu öffnen: die Anzeigen
als Text, das Bild als SVG, PNG oder EMF. Die Optionen stehen für die Einstellungen
im Fenster.

  --at JJJJ-MM-TTThh:mm:ss[.mmm][Z|+hh:mm|-hh:mm]
                                        der Zeitpunkt, der gezeigt wird (Vorgabe: jetzt, nach der
                                        Uhr des Rechners): ohne Zusatz eine mitteleuropäische
                                        Uhrzeit (MEZ, im Sommer MESZ), mit Z in Weltzeit (UTC),
                                        mit +hh:mm oder -hh:mm so weit vor oder hinter ihr
  --base TEXT                           Text des Feldes „Grundzahl“   (Vorgabe „100“)
  --hours TEXT                          Text des Feldes „Stunden/Tag“ (Vorgabe „100“)
  --longitude TEXT                      Text des Feldes „geogr.Länge“ (Vorgabe „13“)
  --mode weltzeit|sternzeit|ortszeit    was die zweite Uhr zeigt (Vorgabe weltzeit)
  --one-dial                            keine zweite Uhr („zweite Uhr“ nicht angehakt)
  --clockwise                           die Uhren laufen im Uhrzeigersinn
                                        („mathematische Richtung“ nicht angehakt)
  --no-labels                           keine Zeitbezeichnungen im Bild
                                        („Zeitbezeichnungen“ nicht angehakt)
  --size BREITExHÖHE                    Bildgröße in Pixeln, je 1 bis 16384 (Vorgabe 940x495)
  --format text|svg|png|emf             Vorgabe: nach der Endung von --output, sonst text
  -o, --output DATEI                    dorthin schreiben statt auf die Standardausgabe
                                        („-“ ist die Standardausgabe)
  -h, --help                            diese Hilfe
  --version                             die Versionsnummer

Eine Option nimmt ihren Wert als nächstes Argument oder nach „=“ (--base=60).
Im Format text steht je Uhr eine Zeile: Zeitbezeichnung, Anzeige in der
Einteilung, Uhrzeit hh:mm:ss.
Ein Feldtext, der korrigiert werden musste, wird auf der Standardfehlerausgabe
gemeldet. Rückgabewert: 0 bei Erfolg, 2 bei einem Fehler.
)";
}

std::string VersionText() {
  return std::string(kProgramName) + " " + QUIVENDEL_VERSION + "\n";
}

}  // namespace quivendel
