#include "window/qt/window_slot.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <cerrno>

namespace quivendel {
namespace {

// Far more clocks than anybody runs at once.
constexpr int kMostSlots = 64;

}  // namespace

WindowSlot::WindowSlot() {
  // QStandardPaths would make a folder in /tmp of its own and warn.
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (runtime.isEmpty()) return;
  const QString folder = runtime + QStringLiteral("/Quivendel");
  if (!QDir().mkpath(folder)) return;
  for (int number = 0; number < kMostSlots; ++number) {
    const QByteArray name =
        QFile::encodeName(folder + QStringLiteral("/fenster-%1.lock").arg(number));
    const int file = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0) return;
    if (::flock(file, LOCK_EX | LOCK_NB) == 0) {
      file_ = file;
      number_ = number;
      return;
    }
    const int why = errno;
    ::close(file);
    if (why != EWOULDBLOCK) return;
  }
}

WindowSlot::~WindowSlot() {
  if (file_ >= 0) ::close(file_);
}

}  // namespace quivendel
