/*
 * Looks up Qt's qtbase catalogue for German in the translations directory Qt itself names, and
 * installs it on the application.
 */
#include "window/qt/german_qt_texts.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quivendel {

bool InstallGermanQtTexts(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);
  const bool loaded =
      translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (!loaded || !QCoreApplication::installTranslator(translator)) {
    // Without this the unused translator would stay, as the application's child, until the end.
    delete translator;
    return false;
  }
  return true;
}

}  // namespace quivendel
