// The settings file as QSettings reads and writes it, and what the clock
// starts with from it, good and bad: for each bad kind, the line the user
// is told, what the file holds afterwards and what the copy set aside
// beside it holds (how the state becomes keys and texts and back, and the
// rules of the start, are the form's, tested there).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/kept_settings.h"
#include "form/kept_start.h"
#include "form/settings_keeper.h"
#include "support/kept_state.h"
#include "support/named_case.h"
#include "window/qt/settings_store.h"

namespace quivendel {
namespace {

KeptState Changed() {
  return EveryValueChanged(SecondDialMode::Ortszeit);
}

// --- The settings file ---------------------------------------------------

class SettingsFile : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

  QString PathOf(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

  static void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  static QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // The files in the folder besides the settings file and QSettings' lock.
  QStringList Copies() const {
    QStringList names = QDir(folder_.path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    names.removeAll(QStringLiteral("Quivendel.conf"));
    names.removeAll(QStringLiteral("Quivendel.conf.lock"));
    return names;
  }

  QTemporaryDir folder_;
};

TEST_F(SettingsFile, WhatIsWrittenIsReadInTheNextRun) {
  const QString path = PathOf("Quivendel/Quivendel.conf");  // the folder is made too
  SettingsStore first(path);
  const KeptStart start = StartKeeping(first);
  EXPECT_EQ(start.State, KeptState{});
  EXPECT_EQ(start.Problem, std::nullopt);
  EXPECT_EQ(first.Write(KeptTexts(Changed())), std::nullopt);

  SettingsStore next(path);
  const KeptStart reading = StartKeeping(next);
  EXPECT_EQ(reading.Problem, std::nullopt);
  EXPECT_EQ(reading.State, Changed());
  EXPECT_TRUE(Bytes(path).contains("[Uhr]\nAnzeige=ortszeit\n"));
  EXPECT_TRUE(Bytes(path).contains("Laenge=-75\n"));
}

// Keys of another version are kept as they are.
TEST_F(SettingsFile, KeysItDoesNotKnowAreKept) {
  const QString path = PathOf("Quivendel.conf");
  Put(path, "[Uhr]\nGrundzahl=60\nFarbe=blau\n[Anderes]\nx=1\n");
  SettingsStore store(path);
  EXPECT_EQ(StartKeeping(store).Problem, std::nullopt);
  EXPECT_EQ(store.Write(KeptTexts(Changed())), std::nullopt);
  const QSettings written(path, QSettings::NativeFormat);
  EXPECT_EQ(written.value(QStringLiteral("Uhr/Farbe")).toString(), QStringLiteral("blau"));
  EXPECT_EQ(written.value(QStringLiteral("Anderes/x")).toString(), QStringLiteral("1"));
  EXPECT_EQ(written.value(QStringLiteral("Uhr/Grundzahl")).toString(), QStringLiteral("60"));
}

// Another clock wrote a value after this one started: a write of other
// values merges into the file as it is now and leaves that value.
TEST_F(SettingsFile, AWriteLeavesWhatAnotherClockWroteSince) {
  const QString path = PathOf("Quivendel.conf");
  Put(path, "[Uhr]\nGrundzahl=100\nStundenTag=100\n");
  SettingsStore store(path);
  EXPECT_EQ(StartKeeping(store).Problem, std::nullopt);
  Put(path, "[Uhr]\nGrundzahl=60\nStundenTag=100\n");
  const std::vector<KeptText> changed{{"Uhr/StundenTag", "24"}};
  EXPECT_EQ(store.Write(changed), std::nullopt);
  EXPECT_EQ(Bytes(path), "[Uhr]\nGrundzahl=60\nStundenTag=24\n");
}

// Columns: the file's bytes; whether values are unusable in it (or it is
// broken as a whole); the words of the line the start says after the
// file's name; what the file holds afterwards. The copy beside it holds
// the bytes as they were.
struct BadFileCase {
  const char* Name;
  QByteArray bytes;
  bool values;
  std::string says;
  QByteArray after;
};

class BadFile : public SettingsFile, public testing::WithParamInterface<BadFileCase> {};

// The start values for what could not be used, one German line that names
// the file and its copy, the copy as the file was, the file made usable,
// and from then on written as usual.
TEST_P(BadFile, IsCopiedAsideAndReplaced) {
  const BadFileCase& c = GetParam();
  const QString path = PathOf("Quivendel.conf");
  Put(path, c.bytes);
  SettingsStore store(path);
  const KeptStart start = StartKeeping(store);
  const std::string copy = (path + QStringLiteral(".unbrauchbar")).toStdString();
  const std::string file = "Einstellungsdatei „" + path.toStdString() + "“ ";
  EXPECT_EQ(start.Problem.value_or(""), (c.values ? "In der " : "Die ") + file + c.says +
                                            " Der alte Inhalt ist in „" + copy + "“ aufbewahrt.");
  EXPECT_EQ(start.State.Settings.Mode, SecondDialMode::Weltzeit);
  EXPECT_TRUE(start.MayWrite);
  EXPECT_EQ(Bytes(path), c.after);
  EXPECT_EQ(Copies(), QStringList{QStringLiteral("Quivendel.conf.unbrauchbar")});
  EXPECT_EQ(Bytes(QString::fromStdString(copy)), c.bytes);

  SettingsStore next(path);
  EXPECT_EQ(StartKeeping(next).Problem, std::nullopt) << "the next start finds nothing wrong";
  EXPECT_EQ(next.Write(KeptTexts(Changed())), std::nullopt);
  EXPECT_EQ(StartKeeping(next).State, Changed());
  EXPECT_EQ(Bytes(QString::fromStdString(copy)), c.bytes);
}

QByteArray Binary() {
  QByteArray bytes;
  for (int i = 0; i < 3000; ++i) bytes.append(static_cast<char>((i * 7919) % 256));
  return bytes;
}

QByteArray Huge() {
  QByteArray bytes = "[Uhr]\nGrundzahl=60\n";
  while (bytes.size() <= 64 * 1024) bytes += "Kommentar=" + QByteArray(100, 'x') + "\n";
  return bytes;
}

const QByteArray kGood =
    "[Fenster]\nBreite=700\nHoehe=400\nX=10\nY=20\n\n[Uhr]\nAnzeige=sternzeit\nGrundzahl=60\n";

const std::string kNotAnEntry =
    "ist beschädigt (Zeile 1 ist keine Einstellung); es gelten die Vorgaben.";

INSTANTIATE_TEST_SUITE_P(
    Files, BadFile,
    testing::Values(
        BadFileCase{"Binary", Binary(), false, kNotAnEntry, ""},
        BadFileCase{"NotUtf8", "[Uhr]\nLaenge=\xff\xfe\n", false, kNotAnEntry, ""},
        BadFileCase{"NotAnIniFile", "Grundzahl sechzig\nAnzeige Sternzeit\n", false, kNotAnEntry,
                    ""},
        BadFileCase{"TruncatedInAKey", kGood.left(kGood.size() - 7), false,
                    "ist beschädigt (Zeile 9 ist keine Einstellung); es gelten die Vorgaben.", ""},
        BadFileCase{"TruncatedInAGroup", kGood.left(38) + "\n[Uh", false,
                    "ist beschädigt (Zeile 6 ist keine Einstellung); es gelten die Vorgaben.", ""},
        BadFileCase{"QtCannotLoadTheValue",
                    "[Uhr]\nGrundzahl=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1cQ)\n", false,
                    "ist beschädigt; es gelten die Vorgaben.", ""},
        BadFileCase{"Huge", Huge(), false,
                    "ist mit " + std::to_string(Huge().size()) +
                        " Bytes zu groß für eine Einstellungsdatei (höchstens 65536); es gelten "
                        "die Vorgaben.",
                    ""},
        BadFileCase{"OutOfRange", "[Uhr]\nGrundzahl=250\nStundenTag=24\n", true,
                    "ist unbrauchbar: Uhr/Grundzahl „250“; dafür gelten die Vorgaben.",
                    "[Uhr]\nGrundzahl=100\nStundenTag=24\n"},
        BadFileCase{"UnusableValues", "[Uhr]\nAnzeige=utc\nFarbe=blau\nZweiteUhr=ja\n", true,
                    "sind unbrauchbar: Uhr/Anzeige „utc“, Uhr/ZweiteUhr „ja“; dafür gelten die "
                    "Vorgaben.",
                    "[Uhr]\nAnzeige=weltzeit\nFarbe=blau\nZweiteUhr=true\n"},
        BadFileCase{"APartOfThePlace", "[Fenster]\nBreite=700\nHoehe=400\nX=12.5\nY=20\n", true,
                    "ist unbrauchbar: Fenster/X „12.5“; dafür gelten die Vorgaben.",
                    "[Fenster]\nBreite=700\nHoehe=400\nY=20\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

// An editor that writes UTF-8 with a byte-order mark leaves a good file.
TEST_F(SettingsFile, AByteOrderMarkIsRead) {
  const QString path = PathOf("Quivendel.conf");
  Put(path, "\xEF\xBB\xBF" + kGood);
  SettingsStore store(path);
  const KeptStart start = StartKeeping(store);
  EXPECT_EQ(start.Problem, std::nullopt);
  EXPECT_EQ(start.State.Settings.Mode, SecondDialMode::Sternzeit);
  EXPECT_EQ(start.State.Settings.Grundzahl, "60");
  EXPECT_EQ(start.State.Places.Normal, (WindowPlace{10, 20, 700, 400}));
  EXPECT_EQ(store.Write(KeptTexts(Changed())), std::nullopt);
  SettingsStore next(path);
  EXPECT_EQ(StartKeeping(next).State, Changed());
}

// A symbolic link that leads round in a circle, to itself or through
// another: said, and left as it is rather than replaced by a file.
TEST_F(SettingsFile, ALinkInACircleIsSaidAndLeftAlone) {
  const QString path = PathOf("Quivendel.conf");
  const QString other = PathOf("other.conf");
  for (const QString& target : {path, other}) {
    QFile::remove(path);
    QFile::remove(other);
    ASSERT_TRUE(QFile::link(target, path));
    if (target == other) {
      ASSERT_TRUE(QFile::link(path, other));
    }
    SettingsStore store(path);
    const KeptStart start = StartKeeping(store);
    ASSERT_TRUE(start.Problem.has_value()) << target.toStdString();
    EXPECT_NE(start.Problem->find("symbolischer Verweis im Kreis"), std::string::npos)
        << *start.Problem;
    EXPECT_EQ(start.State, KeptState{});
    EXPECT_FALSE(start.MayWrite);
    SettingsKeeper keeper(store, start, [](const std::string&) {});
    keeper.Finish(Changed().Settings, Changed().Places);
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), QFileInfo(target).absoluteFilePath());
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".unbrauchbar")));
  }
}

// The good values of a file are still used beside the unusable ones.
TEST_F(SettingsFile, GoodValuesBesideUnusableOnesAreUsed) {
  const QString path = PathOf("Quivendel.conf");
  Put(path, "[Uhr]\nAnzeige=utc\nGrundzahl=60\n");
  SettingsStore store(path);
  EXPECT_EQ(StartKeeping(store).State.Settings.Grundzahl, "60");
}

// What the start cannot use and may not change: the line it says, nothing
// written however much changes, the file as it was and no copy.
// Columns: what lies where the file should be; the words the line ends
// with after the file's name; whether the start uses the file's values.
enum class Lying { Folder, Pipe, NoRights, ReadOnly, ReadOnlyAndBad };

struct LeftAloneCase {
  const char* Name;
  Lying lying;
  std::string says;
  bool valuesUsed;
};

class LeftAlone : public SettingsFile, public testing::WithParamInterface<LeftAloneCase> {};

TEST_P(LeftAlone, IsNeitherCopiedNorWritten) {
  const LeftAloneCase& c = GetParam();
  const bool byMode = c.lying != Lying::Folder && c.lying != Lying::Pipe;
  if (byMode && ::geteuid() == 0) GTEST_SKIP() << "root reads and writes whatever the mode says";
  const QString path = PathOf("Quivendel.conf");
  const QByteArray bytes = c.lying == Lying::ReadOnlyAndBad ? "[Uhr]\nGrundzahl=250\n" : kGood;
  switch (c.lying) {
    case Lying::Folder:
      ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("Quivendel.conf")));
      break;
    case Lying::Pipe:
      ASSERT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
      break;
    default:
      Put(path, bytes);
      ASSERT_EQ(::chmod(path.toLocal8Bit().constData(), c.lying == Lying::NoRights ? 0 : 0444), 0);
  }
  SettingsStore store(path);
  std::vector<std::string> said;
  const KeptStart start = StartKeeping(store);
  EXPECT_FALSE(start.MayWrite);
  const std::string head = (c.lying == Lying::ReadOnlyAndBad ? "In der" : "Die") +
                           std::string(" Einstellungsdatei „") + path.toStdString() + "“ ";
  std::string says = c.says;  // "{}" stands for the file's name
  if (const std::size_t at = says.find("{}"); at != std::string::npos) {
    says.replace(at, 2, path.toStdString());
  }
  EXPECT_EQ(start.Problem.value_or(""), head + says);
  EXPECT_EQ(start.State.Settings.Grundzahl, c.valuesUsed ? "60" : "100");
  SettingsKeeper keeper(store, start, [&](const std::string& line) { said.push_back(line); });
  keeper.Finish(Changed().Settings, Changed().Places);
  EXPECT_TRUE(said.empty());
  EXPECT_TRUE(Copies().isEmpty()) << Copies().join(QLatin1Char(' ')).toStdString();
  switch (c.lying) {
    case Lying::Folder:
      EXPECT_TRUE(QFileInfo(path).isDir());
      break;
    case Lying::Pipe:
      EXPECT_FALSE(QFileInfo(path).isFile());
      break;
    default:
      ASSERT_EQ(::chmod(path.toLocal8Bit().constData(), 0600), 0);
      EXPECT_EQ(Bytes(path), bytes);
  }
}

const std::string kLeftAsItIs =
    "; es gelten die Vorgaben, und die Datei bleibt in dieser Sitzung unverändert.";

INSTANTIATE_TEST_SUITE_P(
    Files, LeftAlone,
    testing::Values(
        LeftAloneCase{"Folder", Lying::Folder,
                      "kann nicht gelesen werden (keine gewöhnliche Datei)" + kLeftAsItIs, false},
        // A reader would wait for ever on a pipe: it is not opened at all.
        LeftAloneCase{"Pipe", Lying::Pipe,
                      "kann nicht gelesen werden (keine gewöhnliche Datei)" + kLeftAsItIs, false},
        LeftAloneCase{"Unreadable", Lying::NoRights,
                      "kann nicht gelesen werden (Zugriff verweigert)" + kLeftAsItIs, false},
        LeftAloneCase{"ReadOnly", Lying::ReadOnly,
                      "ist schreibgeschützt; Änderungen werden in dieser Sitzung nicht "
                      "gespeichert.",
                      true},
        LeftAloneCase{"ReadOnlyWithABadValue", Lying::ReadOnlyAndBad,
                      "ist unbrauchbar: Uhr/Grundzahl „250“; dafür gelten die Vorgaben. Die "
                      "Einstellungsdatei „{}“ ist schreibgeschützt; Änderungen werden in dieser "
                      "Sitzung nicht gespeichert.",
                      false}),
    [](const auto& info) { return std::string(info.param.Name); });

// A later bad file gets a copy of its own: none set aside earlier is
// written over, nor a link that stands where a copy would go.
TEST_F(SettingsFile, AnEarlierCopyIsNeverWrittenOver) {
  const QString path = PathOf("Quivendel.conf");
  Put(path, "erste\n");
  SettingsStore first(path);
  StartKeeping(first);
  ASSERT_TRUE(QFile::link(PathOf("nirgends"), PathOf("Quivendel.conf.unbrauchbar-2")));
  Put(path, "zweite\n");
  SettingsStore second(path);
  const KeptStart start = StartKeeping(second);
  EXPECT_NE(start.Problem.value_or("").find("Quivendel.conf.unbrauchbar-3“ aufbewahrt."),
            std::string::npos)
      << start.Problem.value_or("");
  EXPECT_EQ(Bytes(PathOf("Quivendel.conf.unbrauchbar")), "erste\n");
  EXPECT_EQ(Bytes(PathOf("Quivendel.conf.unbrauchbar-3")), "zweite\n");
  EXPECT_FALSE(QFileInfo::exists(PathOf("nirgends")));
  EXPECT_EQ(Bytes(path), "");
}

// Where no copy can be made, the bad file stays as it is and nothing is
// written in the run.
TEST_F(SettingsFile, WithoutACopyTheFileStays) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  const QString path = PathOf("Quivendel.conf");
  Put(path, "[Uhr]\nGrundzahl=250\n");
  ASSERT_EQ(::chmod(folder_.path().toLocal8Bit().constData(), 0500), 0);
  SettingsStore store(path);
  const KeptStart start = StartKeeping(store);
  ASSERT_EQ(::chmod(folder_.path().toLocal8Bit().constData(), 0700), 0);
  EXPECT_FALSE(start.MayWrite);
  EXPECT_NE(start.Problem.value_or("").find("weil keine Kopie davon angelegt werden kann."),
            std::string::npos)
      << start.Problem.value_or("");
  EXPECT_EQ(Bytes(path), "[Uhr]\nGrundzahl=250\n");
  EXPECT_TRUE(Copies().isEmpty());
}

// Another program spoils the file while the clock runs: it is not written
// over, and the write says so.
TEST_F(SettingsFile, AFileSpoiltWhileRunningIsNotWrittenOver) {
  const QString path = PathOf("Quivendel.conf");
  Put(path, kGood);
  SettingsStore store(path);
  EXPECT_EQ(StartKeeping(store).Problem, std::nullopt);
  Put(path, "nicht mehr\n");
  const std::optional<std::string> said = store.Write(KeptTexts(Changed()));
  ASSERT_TRUE(said.has_value());
  EXPECT_NE(said->find("bleibt unverändert"), std::string::npos) << *said;
  EXPECT_EQ(Bytes(path), "nicht mehr\n");
}

// Where no file can be made (a file stands where its folder should be),
// a write says so.
TEST_F(SettingsFile, AFileThatCannotBeWrittenIsSaid) {
  Put(PathOf("Quivendel"), "kein Ordner");
  SettingsStore store(PathOf("Quivendel/Quivendel.conf"));
  EXPECT_EQ(StartKeeping(store).Problem, std::nullopt);
  const std::optional<std::string> said = store.Write(KeptTexts(Changed()));
  ASSERT_TRUE(said.has_value());
  EXPECT_NE(said->find("können nicht in"), std::string::npos) << *said;
  EXPECT_EQ(Bytes(PathOf("Quivendel")), "kein Ordner");
}

// The user's file is QSettings' own for the organisation and application.
TEST_F(SettingsFile, TheUsersFileIsQSettingsNativeOne) {
  const QByteArray before = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8());
  const QSettings native(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quivendel"),
                         QStringLiteral("Quivendel"));
  EXPECT_EQ(SettingsStore::UserFile(), native.fileName());
  EXPECT_EQ(SettingsStore::UserFile(), PathOf("Quivendel/Quivendel.conf"));
  qputenv("XDG_CONFIG_HOME", before);
}

}  // namespace
}  // namespace quivendel
