/*
 * While a DisplayGuard lives, Qt's messages are held instead of printed. A fatal one ends the
 * process with a single line built from those held; otherwise the destructor replays them in
 * order. The message handler is a plain function, so its state sits in file-level pointers that
 * serve one guard at a time.
 */
#include "window/qt/display_guard.h"

#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <string>
#include <vector>

namespace quivendel {
namespace {

struct HeldMessage {
  QtMsgType Type;
  QString Text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage>* heldMessages = nullptr;

bool DesktopPlatform(const QByteArray& platform) {
  // Empty leaves the choice to Qt; the prefixes also match values such as "wayland-egl".
  return platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
}

[[noreturn]] void ExitWith(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
  // Skips exit handlers and static destructors while Qt is half started; it flushes no streams
  // either, hence the fflush.
  _exit(kNoDisplayStatus);
}

NamedDisplays DisplaysOfEnvironment() {
  return {qEnvironmentVariable("DISPLAY").toStdString(),
          qEnvironmentVariable("WAYLAND_DISPLAY").toStdString()};
}

// The first line of each message held so far.
std::vector<std::string> HeldFirstLines() {
  std::vector<std::string> lines;
  if (heldMessages == nullptr) return lines;
  for (const HeldMessage& message : *heldMessages) {
    lines.push_back(message.Text.section(QLatin1Char('\n'), 0, 0).trimmed().toStdString());
  }
  return lines;
}

void HoldMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
  // Qt aborts once the handler returns from a fatal message, so the exit must happen here.
  if (type == QtFatalMsg)
    ExitWith(DisplayFailureMessage(DisplaysOfEnvironment(), HeldFirstLines()));
  if (heldMessages != nullptr) heldMessages->push_back({type, text});
}

}  // namespace

bool DisplayNamed() {
  if (!DesktopPlatform(qgetenv("QT_QPA_PLATFORM"))) return true;
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void ExitForNoDisplay() {
  ExitWith(kNoDisplayMessage);
}

DisplayGuard::DisplayGuard() {
  heldMessages = new std::vector<HeldMessage>;
  previousHandler = qInstallMessageHandler(HoldMessage);
}

DisplayGuard::~DisplayGuard() {
  // Restored before the replay, so that new messages cannot grow the list being walked.
  qInstallMessageHandler(previousHandler);
  std::vector<HeldMessage>* held = heldMessages;
  heldMessages = nullptr;
  const QMessageLogContext context;
  for (const HeldMessage& message : *held) {
    if (previousHandler != nullptr) {
      previousHandler(message.Type, context, message.Text);
    } else {
      std::fprintf(stderr, "%s\n", qPrintable(message.Text));
    }
  }
  delete held;
}

}  // namespace quivendel
