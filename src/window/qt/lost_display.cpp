/*
 * Puts a message handler before the one already installed: each message goes to the earlier
 * handler first, then its opening words are compared with two known ones, and a match adds a line
 * naming the display. The earlier handler is held at file scope because Qt takes a plain function,
 * which can carry no state.
 */
#include "window/qt/lost_display.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace quivendel {
namespace {

// Qt 6's words as its platform plugins write them.
constexpr const char* kX11Broke = "The X11 connection broke";
constexpr const char* kWaylandBroke = "The Wayland connection broke";

QtMessageHandler previousHandler = nullptr;

void Pass(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (previousHandler != nullptr) {
    previousHandler(type, context, text);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(text));
  }
}

void WatchMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  Pass(type, context, text);
  const bool wayland = QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
  const std::string line =
      LostDisplayLine(text.toStdString(), wayland ? "Wayland" : "X11",
                      qEnvironmentVariable(wayland ? "WAYLAND_DISPLAY" : "DISPLAY").toStdString());
  if (!line.empty()) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
  }
}

}  // namespace

std::string LostDisplayLine(const std::string& qtMessage, const std::string& platform,
                            const std::string& display) {
  // Searching backwards from position 0 can match only at the start, so these words later in a
  // message do not count.
  if (qtMessage.rfind(kX11Broke, 0) != 0 && qtMessage.rfind(kWaylandBroke, 0) != 0) return {};
  // Display ":0" gives " „:0“"; an empty name leaves no empty quotes in the line.
  const std::string named = display.empty() ? "" : " „" + display + "“";
  return "Quivendel: Die Verbindung zur Anzeige" + named + " (" + platform +
         ") ist abgebrochen; die Uhr wird beendet.";
}

void SayWhenTheDisplayIsLost() {
  // Meant for one call: after a second, WatchMessage would be its own previous handler and Pass
  // would call it endlessly.
  previousHandler = qInstallMessageHandler(WatchMessage);
}

}  // namespace quivendel
