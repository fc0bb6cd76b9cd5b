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

// What the file is, as it lies on the disk: nothing when it is not there,
// or fine to read; its texts are QSettings'.
KeptStore::Found Inspect(const QString& path) {
  KeptStore::Found found;
  if (LeadsInACircle(path)) {
    found.Unreadable = "kann nicht gelesen werden (symbolischer Verweis im Kreis)";
    return found;
  }
  const QFileInfo info(path);
  if (!info.exists()) return found;
  if (!info.isFile()) {
    found.Unreadable = "kann nicht gelesen werden (keine gewöhnliche Datei)";
    return found;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    found.Unreadable = "kann nicht gelesen werden (" + OpenFailure(info) + ")";
    return found;
  }
  if (!info.isWritable()) found.ReadOnly = "ist schreibgeschützt";
  if (info.size() > kMaxFileBytes) {
    found.Damage = "ist mit " + std::to_string(info.size()) +
                   " Bytes zu groß für eine Einstellungsdatei (höchstens " +
                   std::to_string(kMaxFileBytes) + ")";
    return found;
  }
  const QByteArray bytes = file.read(kMaxFileBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    found.Unreadable = "kann nicht gelesen werden (Lesefehler)";
  } else if (bytes.size() > kMaxFileBytes) {
    found.Damage = "ist zu groß für eine Einstellungsdatei";
  } else if (const int line = FirstStrangeLine(bytes)) {
    found.Damage = "ist beschädigt (Zeile " + std::to_string(line) + " ist keine Einstellung)";
  }
  return found;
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

QString KeyName(std::string_view key) {
  return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

// The text QSettings holds under a key; a list such as "1, 2" as it was written.
std::optional<std::string> TextOf(const QSettings& settings, std::string_view key) {
  const QString name = KeyName(key);
  if (!settings.contains(name)) return std::nullopt;
  const QVariant value = settings.value(name);
  if (value.typeId() == QMetaType::QStringList) {
    return value.toStringList().join(QStringLiteral(", ")).toStdString();
  }
  return value.toString().toStdString();
}

}  // namespace

QString SettingsStore::UserFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Quivendel/Quivendel.conf");
}

SettingsStore::SettingsStore(QString path) : path_(std::move(path)) {}

KeptStore::Naming SettingsStore::Names() const {
  return {"Die Einstellungsdatei " + Quoted(path_), "In der Einstellungsdatei " + Quoted(path_),
          "die Datei bleibt"};
}

KeptStore::Found SettingsStore::Look() {
  Found found = Inspect(path_);
  if (found.Unreadable || found.Damage || !QFileInfo::exists(path_)) return found;
  const QtComplaints complaints;
  const QSettings settings(path_, QSettings::NativeFormat);
  for (const std::string& key : KeptKeys()) {
    if (std::optional<std::string> text = TextOf(settings, key)) found.Texts[key] = *text;
  }
  if (settings.status() != QSettings::NoError || complaints.Count() > 0) {
    found.Texts.clear();
    found.Damage = "ist beschädigt";
  }
  return found;
}

// Beside the file, under the first name no file or link has; QFile::copy
// writes a file of its own and gives it that name only while none has it.
std::optional<std::string> SettingsStore::SetAside() {
  const std::string first = path_.toStdString() + ".unbrauchbar";
  for (int number = 1; number <= kMostSetAside; ++number) {
    const QString copy = QString::fromStdString(SetAsideName(first, number));
    const QFileInfo there(copy);
    if (there.exists() || there.isSymLink()) continue;
    if (QFile::copy(path_, copy)) return Quoted(copy);
    if (!QFileInfo(copy).exists()) return std::nullopt;
  }
  return std::nullopt;
}

bool SettingsStore::Clear() {
  QFile file(path_);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool SettingsStore::Remove(std::span<const std::string> keys) {
  if (keys.empty()) return true;
  DropByteOrderMark(path_);
  QSettings settings(path_, QSettings::NativeFormat);
  for (const std::string& key : keys) settings.remove(KeyName(key));
  settings.sync();
  return settings.status() == QSettings::NoError;
}

// Another program may have changed the file since the start into one the
// clock does not understand: it is left alone then.
std::optional<std::string> SettingsStore::Write(std::span<const KeptText> texts) {
  if (texts.empty()) return std::nullopt;
  const std::string unchanged =
      " und bleibt unverändert; Änderungen werden in dieser Sitzung nicht gespeichert.";
  const Found now = Inspect(path_);
  if (now.Unreadable)
    return "Die Einstellungsdatei " + Quoted(path_) + " " + *now.Unreadable + unchanged;
  if (now.Damage) return "Die Einstellungsdatei " + Quoted(path_) + " " + *now.Damage + unchanged;
  DropByteOrderMark(path_);
  const QtComplaints complaints;
  QSettings settings(path_, QSettings::NativeFormat);
  if (settings.status() != QSettings::NoError || complaints.Count() > 0) {
    return "Die Einstellungsdatei " + Quoted(path_) + " ist beschädigt" + unchanged;
  }
  for (const KeptText& kept : texts) {
    settings.setValue(KeyName(kept.Key), QString::fromStdString(kept.Text));
  }
  settings.sync();
  if (settings.status() != QSettings::NoError) {
    return "Die Einstellungen können nicht in " + Quoted(path_) +
           " gespeichert werden; Änderungen werden in dieser Sitzung nicht mehr gespeichert.";
  }
  return std::nullopt;
}

}  // namespace quivendel
