// The clock's start: the application "Quivendel", its window Form1, the
// event loop until the window closes.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <memory>

#include "time/extended_precision.h"
#include "window/display_guard.h"
#include "window/form1.h"
#include "window/german_qt_texts.h"
#ifdef QUIVENDEL_FRAME_COUNTER
#include "window/frame_counter.h"
#endif

int main(int argc, char* argv[]) {
  quivendel::EnsureExtendedPrecision();
  if (!quivendel::DisplayNamed()) quivendel::ExitForNoDisplay();
  std::unique_ptr<QApplication> application;
  {
    const quivendel::DisplayGuard guard;
    application = std::make_unique<QApplication>(argc, argv);
  }
  quivendel::InstallGermanQtTexts(*application);
  QApplication::setApplicationName(QStringLiteral("Quivendel"));
  QApplication::setApplicationDisplayName(QStringLiteral("Quivendel"));
  // Lets the desktop match the window to its menu entry and icon.
  QApplication::setDesktopFileName(QStringLiteral("quivendel"));
  const QString icon = QStringLiteral(":/icons/quivendel.svg");
  if (QFile::exists(icon)) QApplication::setWindowIcon(QIcon(icon));
  quivendel::TForm1 Form1;
#ifdef QUIVENDEL_FRAME_COUNTER
  const quivendel::FrameCounter counter(*Form1.findChild<QWidget*>(QStringLiteral("PaintBox1")));
#endif
  Form1.show();
  return QApplication::exec();
}
