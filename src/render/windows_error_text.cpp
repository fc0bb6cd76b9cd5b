/*
 * Looks a Windows error number up in a constant table and hands back its German phrase. The table
 * is walked from the top and the first equal number ends the search, so a second row for the same
 * number would have no effect. A number without a row is reported by its decimal value, so the
 * text is never empty.
 */
#include "render/windows_error_text.h"

#include <windows.h>

namespace quivendel {
namespace {

// One row of the table; several numbers may share a phrase, as sharing and lock violations do.
struct ErrorPhrase {
  DWORD Number;
  const char* Phrase;
};

// The phrases of system_error_text.cpp where the error is the same.
constexpr ErrorPhrase kPhrases[] = {
    {ERROR_FILE_NOT_FOUND, "Datei oder Verzeichnis nicht gefunden"},
    {ERROR_PATH_NOT_FOUND, "Datei oder Verzeichnis nicht gefunden"},
    {ERROR_ACCESS_DENIED, "Zugriff verweigert"},
    {ERROR_SHARING_VIOLATION, "Datei wird gerade benutzt"},
    {ERROR_LOCK_VIOLATION, "Datei wird gerade benutzt"},
    {ERROR_DIRECTORY, "ist ein Verzeichnis"},
    {ERROR_DISK_FULL, "kein Platz mehr auf dem Gerät"},
    {ERROR_HANDLE_DISK_FULL, "kein Platz mehr auf dem Gerät"},
    {ERROR_WRITE_PROTECT, "Dateisystem nur lesbar"},
    {ERROR_FILENAME_EXCED_RANGE, "Dateiname zu lang"},
    {ERROR_INVALID_NAME, "ungültiger Dateiname"},
    {ERROR_BAD_PATHNAME, "ungültiger Dateiname"},
    {ERROR_CANT_RESOLVE_FILENAME, "zu viele symbolische Verknüpfungen"},
    {ERROR_BUSY, "Gerät oder Ressource belegt"},
    {ERROR_NOT_READY, "Gerät nicht bereit"},
    {ERROR_GEN_FAILURE, "Ein-/Ausgabefehler"},
    {ERROR_IO_DEVICE, "Ein-/Ausgabefehler"},
    {ERROR_BROKEN_PIPE, "Empfänger hat die Ausgabe geschlossen"},
    {ERROR_NO_DATA, "Empfänger hat die Ausgabe geschlossen"},
    {ERROR_INVALID_HANDLE, "Ausgabe nicht geöffnet"},
    {ERROR_FILE_TOO_LARGE, "Datei zu groß"},
    {ERROR_NOT_SAME_DEVICE, "Datei auf einem anderen Dateisystem"},
    {ERROR_NOT_ENOUGH_MEMORY, "nicht genug Speicher"},
    {ERROR_OUTOFMEMORY, "nicht genug Speicher"},
};

}  // namespace

std::string WindowsErrorText(unsigned long error) {
  for (const ErrorPhrase& phrase : kPhrases) {
    if (phrase.Number == error) return phrase.Phrase;
  }
  // Keeps the number itself for looking up elsewhere: 1234, which has no row, gives "Systemfehler
  // 1234".
  return "Systemfehler " + std::to_string(error);
}

}  // namespace quivendel
