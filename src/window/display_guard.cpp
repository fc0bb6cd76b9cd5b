/*
 * Tells whether a display can be expected, and holds Qt's messages back while a DisplayGuard
 * lives. A fatal message in that time ends the program with the no-display text alone; otherwise
 * the destructor restores the earlier handler and replays the held messages in order.
 */
#include "window/display_guard.h"

#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <vector>

namespace quivendel {
namespace {

struct HeldMessage {
  QtMsgType Type;
  QString Text;
};

// Shared by all guards, so only one may live at a time.
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage>* heldMessages = nullptr;

bool DesktopPlatform(const QByteArray& platform) {
  return platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
}

void HoldMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
  // Qt aborts once a handler returns from a fatal message, so the exit comes first.
  if (type == QtFatalMsg) ExitForNoDisplay();
  if (heldMessages != nullptr) heldMessages->push_back({type, text});
}

}  // namespace

bool DisplayNamed() {
  if (!DesktopPlatform(qgetenv("QT_QPA_PLATFORM"))) return true;
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void ExitForNoDisplay() {
  std::fprintf(stderr, "%s\n", kNoDisplayMessage);
  std::fflush(stderr);
  // Runs no destructors, so held messages are dropped.
  _exit(kNoDisplayStatus);
}

DisplayGuard::DisplayGuard() {
  heldMessages = new std::vector<HeldMessage>;
  previousHandler = qInstallMessageHandler(HoldMessage);
}

DisplayGuard::~DisplayGuard() {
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
