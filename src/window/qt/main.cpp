// The clock's start: --help and --version answered without a display, the
// application "Quivendel", its window Form1 with the settings kept from
// the last run, the event loop until the window closes, and the settings
// kept for the next run.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "form/kept_start.h"
#include "form/settings_keeper.h"
#include "picture/qt/prepared_font.h"
#include "time/extended_precision.h"
#include "window/qt/command_line.h"
#include "window/qt/display_guard.h"
#include "window/qt/form1.h"
#include "window/qt/german_qt_texts.h"
#include "window/qt/keeper_timer.h"
#include "window/qt/lost_display.h"
#include "window/qt/settings_store.h"
#include "window/qt/window_slot.h"
#include "window/qt/x11_clipboard.h"
#ifdef QUIVENDEL_FRAME_COUNTER
#include "window/qt/frame_counter.h"
#endif

namespace {

void Say(const std::string& line) {
  std::fprintf(stderr, "Quivendel: %s\n", line.c_str());
}

}  // namespace

namespace quivendel {

// The scalable icon, and for the small sizes of title bars and task bars
// the design drawn for them.
QIcon WindowIcon(const QString& scalable) {
  QIcon icon(scalable);
  for (const int side : {16, 24, 32, 48}) {
    const QString small = QStringLiteral(":/icons/quivendel-%1.png").arg(side);
    if (QFile::exists(small)) icon.addFile(small, QSize(side, side));
  }
  return icon;
}

}  // namespace quivendel

int main(int argc, char* argv[]) {
  quivendel::EnsureExtendedPrecision();
  if (const std::optional<int> answered = quivendel::AnswerCommandLine(argc, argv)) {
    return *answered;
  }
  if (!quivendel::DisplayNamed()) quivendel::ExitForNoDisplay();
  std::unique_ptr<QApplication> application;
  {
    const quivendel::DisplayGuard guard;
    application = std::make_unique<QApplication>(argc, argv);
  }
  quivendel::SayWhenTheDisplayIsLost();
  quivendel::InstallGermanQtTexts(*application);
  quivendel::X11Clipboard clipboard;
  QApplication::setOrganizationName(QStringLiteral("Quivendel"));
  QApplication::setApplicationName(QStringLiteral("Quivendel"));
  QApplication::setApplicationDisplayName(QStringLiteral("Quivendel"));
  // Lets the desktop match the window to its menu entry and icon.
  QApplication::setDesktopFileName(QStringLiteral("de.quivendel.Quivendel"));
  const QString icon = QStringLiteral(":/icons/quivendel.svg");
  if (QFile::exists(icon)) QApplication::setWindowIcon(quivendel::WindowIcon(icon));
  if (!quivendel::DrawsPictureTexts()) Say(std::string(quivendel::kNoPictureFontText) + ".");
  quivendel::SettingsStore store(quivendel::SettingsStore::UserFile());
  const quivendel::KeptStart kept = quivendel::StartKeeping(store);
  if (kept.Problem) Say(*kept.Problem);
  const quivendel::WindowSlot slot;
  quivendel::TForm1 Form1;
  QObject::connect(&Form1, &quivendel::TForm1::ProblemFound, Say);
  Form1.ShowSettings(kept.State.Settings);
  Form1.RestorePlaces(kept.State.Places);
  Form1.OpenAside(slot.Number());
  quivendel::SettingsKeeper keeper(store, kept, Say);
  quivendel::KeeperTimer keeping(Form1, keeper);
#ifdef QUIVENDEL_FRAME_COUNTER
  const quivendel::FrameCounter counter(*Form1.findChild<QWidget*>(QStringLiteral("PaintBox1")));
#endif
  Form1.show();
  const int status = QApplication::exec();
  keeping.Finish();
  clipboard.HandOverAtEnd();
  return status;
}
