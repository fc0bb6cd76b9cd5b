#include "window/qt/settings_store.h"

#include <sys/stat.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QUtf8StringView>
#include <QVariant>
#include <QtGlobal>
#include <cerrno>
#include <utility>
#include <vector>

namespace quivendel {
namespace {

// Far more than the few hundred bytes the clock writes; larger files are
// not read at all.
constexpr qint64 kMaxFileBytes = 64 * 1024;

// UTF-8's byte-order mark, which some editors put first.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

std::string Quoted(const QString& path) {
  return "„" + path.toStdString() + "“";
}

// Why a file cannot be opened, in German.
std::string OpenFailure(const QFileInfo& info) {
  return info.isReadable() ? "lässt sich nicht öffnen" : "Zugriff verweigert";
}

// Every line is empty, a comment, a [group] or a key=value line, in UTF-8
// without control characters, after a byte-order mark that some editors
// write (QSettings skips it): a file QSettings' INI format can hold. Gives
// the number of the first line that is not, or 0.
int FirstStrangeLine(QByteArray bytes) {
  if (bytes.startsWith(kByteOrderMark)) bytes.remove(0, 3);
  if (!QUtf8StringView(bytes).isValidUtf8()) return 1;
  const QList<QByteArray> lines = bytes.split('\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QByteArray& line = lines[i];
    for (const char c : line) {
      const auto u = static_cast<unsigned char>(c);
      if (u < 0x20 && c != '\t' && c != '\r') return static_cast<int>(i + 1);
    }
    const QByteArray trimmed = line.trimmed();
    const bool understood = trimmed.isEmpty() || trimmed.startsWith(';') ||
                            trimmed.startsWith('#') || trimmed.contains('=') ||
                            (trimmed.startsWith('[') && trimmed.endsWith(']'));
    if (!understood) return static_cast<int>(i + 1);
  }
  return 0;
}

// QSettings reads past a byte-order mark but takes the file for damaged
// when it writes over one; the file loses it first, all else kept.
void DropByteOrderMark(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = file.read(kMaxFileBytes + 1);
  file.close();
  if (!bytes.startsWith(kByteOrderMark) || bytes.size() > kMaxFileBytes) return;
  QSaveFile rewritten(path);
  if (rewritten.open(QIODevice::WriteOnly)) {
    rewritten.write(bytes.mid(3));
    rewritten.commit();
  }
}

// A symbolic link that leads round in a circle (or through too many links)
// to no file: writing would put a file in its place.
bool LeadsInACircle(const QString& path) {
  struct stat status {};
  return ::stat(QFile::encodeName(path).constData(), &status) != 0 && errno == ELOOP;
}

// What is wrong with the file as it lies on the disk; none when it is fine
// to read or is not there.
std::optional<std::string> FileProblem(const QString& path) {
  const QFileInfo info(path);
  if (LeadsInACircle(path))
    return std::string("kann nicht gelesen werden (symbolischer Verweis im Kreis)");
  if (!info.exists()) return std::nullopt;
  if (!info.isFile()) return "kann nicht gelesen werden (keine gewöhnliche Datei)";
  if (info.size() > kMaxFileBytes) {
    return "ist mit " + std::to_string(info.size()) +
           " Bytes zu groß für eine Einstellungsdatei (höchstens " + std::to_string(kMaxFileBytes) +
           ")";
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return "kann nicht gelesen werden (" + OpenFailure(info) + ")";
  const QByteArray bytes = file.read(kMaxFileBytes + 1);
  if (file.error() != QFileDevice::NoError)
    return std::string("kann nicht gelesen werden (Lesefehler)");
  if (bytes.size() > kMaxFileBytes) return std::string("ist zu groß für eine Einstellungsdatei");
  if (const int line = FirstStrangeLine(bytes)) {
    return "ist beschädigt (Zeile " + std::to_string(line) + " ist keine Einstellung)";
  }
  return std::nullopt;
}

// Qt's own complaints while it reads the file, which then is not what the
// clock wrote; they are counted, not shown.
class QtComplaints {
 public:
  QtComplaints() : previous_(qInstallMessageHandler(&Count)) { count_ = 0; }
  ~QtComplaints() { qInstallMessageHandler(previous_); }
  QtComplaints(const QtComplaints&) = delete;
  QtComplaints& operator=(const QtComplaints&) = delete;
  int Count() const { return count_; }

 private:
  static void Count(QtMsgType, const QMessageLogContext&, const QString&) { ++count_; }
  static inline int count_ = 0;
  QtMessageHandler previous_;
};

// The text QSettings holds under a key; a list such as "1, 2" as it was written.
std::optional<std::string> TextOf(const QSettings& settings, std::string_view key) {
  const QString name = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
  if (!settings.contains(name)) return std::nullopt;
  const QVariant value = settings.value(name);
  if (value.typeId() == QMetaType::QStringList) {
    return value.toStringList().join(QStringLiteral(", ")).toStdString();
  }
  return value.toString().toStdString();
}

constexpr const char* kUnchanged =
    "; es gelten die Vorgaben, und die Datei bleibt in dieser Sitzung unverändert.";

}  // namespace

QString SettingsStore::UserFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Quivendel/Quivendel.conf");
}

SettingsStore::SettingsStore(QString path) : path_(std::move(path)) {}

KeptStore::Reading SettingsStore::Read() {
  Reading reading;
  if (const std::optional<std::string> problem = FileProblem(path_)) {
    mayWrite_ = false;
    reading.Problem = "Die Einstellungsdatei " + Quoted(path_) + " " + *problem + kUnchanged;
    return reading;
  }
  const QtComplaints complaints;
  const QSettings settings(path_, QSettings::NativeFormat);
  ReadBack back =
      ReadKeptTexts([&settings](std::string_view key) { return TextOf(settings, key); });
  if (settings.status() != QSettings::NoError || complaints.Count() > 0) {
    mayWrite_ = false;
    reading.Problem = "Die Einstellungsdatei " + Quoted(path_) + " ist beschädigt" + kUnchanged;
    return reading;
  }
  reading.State = back.State;
  reading.Problem =
      UnusableText(back, "In der Einstellungsdatei " + Quoted(path_), "die Datei bleibt");
  if (reading.Problem) {
    mayWrite_ = false;
  } else if (QFileInfo::exists(path_) && !QFileInfo(path_).isWritable()) {
    mayWrite_ = false;
    reading.Problem = "Die Einstellungsdatei " + Quoted(path_) +
                      " ist schreibgeschützt; Änderungen werden in dieser Sitzung nicht "
                      "gespeichert.";
  }
  return reading;
}

std::optional<std::string> SettingsStore::Write(const KeptState& state) {
  if (!mayWrite_) return std::nullopt;
  if (const std::optional<std::string> problem = FileProblem(path_)) return Refuse(*problem);
  DropByteOrderMark(path_);
  const QtComplaints complaints;
  QSettings settings(path_, QSettings::NativeFormat);
  if (settings.status() != QSettings::NoError || complaints.Count() > 0) {
    return Refuse("ist beschädigt");
  }
  for (const KeptText& kept : KeptTexts(state)) {
    settings.setValue(QString::fromStdString(kept.Key), QString::fromStdString(kept.Text));
  }
  settings.sync();
  if (settings.status() != QSettings::NoError) {
    mayWrite_ = false;
    return "Die Einstellungen können nicht in " + Quoted(path_) +
           " gespeichert werden; Änderungen werden in dieser Sitzung nicht mehr gespeichert.";
  }
  return std::nullopt;
}

// Another program changed the file since the start into one the clock
// does not understand: it is left alone.
std::optional<std::string> SettingsStore::Refuse(const std::string& why) {
  mayWrite_ = false;
  return "Die Einstellungsdatei " + Quoted(path_) + " " + why +
         " und bleibt unverändert; Änderungen werden in dieser Sitzung nicht gespeichert.";
}

}  // namespace quivendel
