// Qt's own texts in German, like the clock's: "Strg+C" beside "Kopieren",
// "Einfügen" in a field's context menu. Without Qt's German translation on
// the machine the English ones stay.
#pragma once

#include <QCoreApplication>

namespace quivendel {

// Installs the translation for the application's lifetime; false when
// there is none.
bool InstallGermanQtTexts(QCoreApplication& application);

}  // namespace quivendel
