/*
 * Maps errno values to German phrases by a search through a fixed table, so the wording does not
 * depend on the locale.
 */
#include "render/system_error_text.h"

#include <cerrno>

namespace quivendel {
namespace {

struct ErrorPhrase {
  int Number;
  const char* Phrase;
};

// The phrases stand at the end of a longer message, hence no closing full stop. The first matching
// row wins.
constexpr ErrorPhrase kPhrases[] = {
    {ENOENT, "Datei oder Verzeichnis nicht gefunden"},
    {EACCES, "Zugriff verweigert"},
    {EPERM, "Vorgang nicht erlaubt"},
    {EISDIR, "ist ein Verzeichnis"},
    {ENOTDIR, "ein Teil des Pfades ist kein Verzeichnis"},
    {ENOSPC, "kein Platz mehr auf dem Gerät"},
    {EDQUOT, "Speicherkontingent erschöpft"},
    {EROFS, "Dateisystem nur lesbar"},
    {ENAMETOOLONG, "Dateiname zu lang"},
    {ELOOP, "zu viele symbolische Verknüpfungen"},
    {EBUSY, "Gerät oder Ressource belegt"},
    {ETXTBSY, "Datei wird gerade benutzt"},
    {EIO, "Ein-/Ausgabefehler"},
    {EPIPE, "Empfänger hat die Ausgabe geschlossen"},
    {EBADF, "Ausgabe nicht geöffnet"},
    {EFBIG, "Datei zu groß"},
    {EXDEV, "Datei auf einem anderen Dateisystem"},
};

}  // namespace

// Never returns an empty text: a number outside the table still gives a usable message, so 9999
// becomes "Systemfehler 9999".
std::string SystemErrorText(int errorNumber) {
  for (const ErrorPhrase& phrase : kPhrases) {
    if (phrase.Number == errorNumber) return phrase.Phrase;
  }
  return "Systemfehler " + std::to_string(errorNumber);
}

}  // namespace quivendel
