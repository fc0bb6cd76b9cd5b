// The settings file as QSettings reads and writes it, good and bad (how the
// state becomes keys and texts and back is the form's, tested there).
#include <gtest/gtest.h>
#include <sys/stat.h>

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
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  static QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir folder_;
};

TEST_F(SettingsFile, WhatIsWrittenIsReadInTheNextRun) {
  const QString path = PathOf("Quivendel/Quivendel.conf");  // the folder is made too
  SettingsStore first(path);
  EXPECT_EQ(first.Read().State, KeptState{});
  EXPECT_EQ(first.Read().Problem, std::nullopt);
  EXPECT_EQ(first.Write(Changed()), std::nullopt);

  SettingsStore next(path);
  const SettingsStore::Reading reading = next.Read();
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
  EXPECT_EQ(store.Read().Problem, std::nullopt);
  EXPECT_EQ(store.Write(Changed()), std::nullopt);
  const QSettings written(path, QSettings::NativeFormat);
  EXPECT_EQ(written.value(QStringLiteral("Uhr/Farbe")).toString(), QStringLiteral("blau"));
  EXPECT_EQ(written.value(QStringLiteral("Anderes/x")).toString(), QStringLiteral("1"));
  EXPECT_EQ(written.value(QStringLiteral("Uhr/Grundzahl")).toString(), QStringLiteral("60"));
}

// Columns: the file's bytes; a part of the German line the start prints.
struct BadFileCase {
  const char* Name;
  QByteArray bytes;
  const char* says;
};

class BadFile : public SettingsFile, public testing::WithParamInterface<BadFileCase> {};

// The start values (for what could not be used), one German line, and the
// file left as it was however often the window asks to write.
TEST_P(BadFile, StartsWithTheStartValuesAndLeavesTheFileAlone) {
  const QString path = PathOf("Quivendel.conf");
  Put(path, GetParam().bytes);
  SettingsStore store(path);
  const SettingsStore::Reading reading = store.Read();
  ASSERT_TRUE(reading.Problem.has_value());
  EXPECT_NE(reading.Problem->find(GetParam().says), std::string::npos) << *reading.Problem;
  EXPECT_NE(reading.Problem->find(path.toStdString()), std::string::npos);
  EXPECT_EQ(reading.Problem->find('\n'), std::string::npos);
  EXPECT_EQ(reading.State.Settings.Mode, SecondDialMode::Weltzeit);
  EXPECT_EQ(reading.State.Place, std::nullopt);
  EXPECT_EQ(store.Write(Changed()), std::nullopt);
  EXPECT_EQ(store.Write(KeptState{}), std::nullopt);
  EXPECT_EQ(Bytes(path), GetParam().bytes);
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

INSTANTIATE_TEST_SUITE_P(
    Files, BadFile,
    testing::Values(
        BadFileCase{"Binary", Binary(), "beschädigt"},
        BadFileCase{"NotUtf8", "[Uhr]\nLaenge=\xff\xfe\n", "beschädigt"},
        BadFileCase{"NotAnIniFile", "Grundzahl sechzig\nAnzeige Sternzeit\n",
                    "beschädigt (Zeile 1"},
        BadFileCase{"TruncatedInAKey", kGood.left(kGood.size() - 7), "beschädigt (Zeile 9"},
        BadFileCase{"TruncatedInAGroup", kGood.left(38) + "\n[Uh", "beschädigt"},
        BadFileCase{"QtCannotLoadTheValue",
                    "[Uhr]\nGrundzahl=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1cQ)\n", "beschädigt"},
        BadFileCase{"Huge", Huge(), "zu groß"},
        BadFileCase{"UnusableValues", "[Uhr]\nAnzeige=utc\nGrundzahl=60\nZweiteUhr=ja\n",
                    "sind unbrauchbar: Uhr/Anzeige „utc“, Uhr/ZweiteUhr „ja“"}),
    [](const auto& info) { return std::string(info.param.Name); });

// An editor that writes UTF-8 with a byte-order mark leaves a good file.
TEST_F(SettingsFile, AByteOrderMarkIsRead) {
  const QString path = PathOf("Quivendel.conf");
  Put(path, "\xEF\xBB\xBF" + kGood);
  SettingsStore store(path);
  const SettingsStore::Reading reading = store.Read();
  EXPECT_EQ(reading.Problem, std::nullopt);
  EXPECT_EQ(reading.State.Settings.Mode, SecondDialMode::Sternzeit);
  EXPECT_EQ(reading.State.Settings.Grundzahl, "60");
  EXPECT_EQ(reading.State.Place, (WindowPlace{10, 20, 700, 400}));
  EXPECT_EQ(store.Write(Changed()), std::nullopt);
  EXPECT_EQ(SettingsStore(path).Read().State, Changed());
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
    const SettingsStore::Reading reading = store.Read();
    ASSERT_TRUE(reading.Problem.has_value()) << target.toStdString();
    EXPECT_NE(reading.Problem->find("symbolischer Verweis im Kreis"), std::string::npos)
        << *reading.Problem;
    EXPECT_EQ(reading.State, KeptState{});
    EXPECT_EQ(store.Write(Changed()), std::nullopt);
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), QFileInfo(target).absoluteFilePath());
  }
}

// The good values of a file are still used beside the unusable ones.
TEST_F(SettingsFile, GoodValuesBesideUnusableOnesAreUsed) {
  const QString path = PathOf("Quivendel.conf");
  Put(path, "[Uhr]\nAnzeige=utc\nGrundzahl=60\n");
  SettingsStore store(path);
  EXPECT_EQ(store.Read().State.Settings.Grundzahl, "60");
}

// Root reads any file, so the read is made to fail by what lies there.
TEST_F(SettingsFile, WhatCannotBeReadIsNotWrittenOver) {
  const QString path = PathOf("Quivendel.conf");
  ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("Quivendel.conf")));
  SettingsStore store(path);
  const SettingsStore::Reading reading = store.Read();
  ASSERT_TRUE(reading.Problem.has_value());
  EXPECT_NE(reading.Problem->find("kann nicht gelesen werden"), std::string::npos);
  EXPECT_EQ(reading.State, KeptState{});
  EXPECT_EQ(store.Write(Changed()), std::nullopt);
  EXPECT_TRUE(QFileInfo(path).isDir());
}

// A pipe where the file should be would block a reader for ever: it is not
// opened at all.
TEST_F(SettingsFile, APipeIsNotWaitedFor) {
  const QString path = PathOf("Quivendel.conf");
  ASSERT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
  SettingsStore store(path);
  const SettingsStore::Reading reading = store.Read();
  ASSERT_TRUE(reading.Problem.has_value());
  EXPECT_NE(reading.Problem->find("keine gewöhnliche Datei"), std::string::npos);
  EXPECT_EQ(store.Write(Changed()), std::nullopt);
  EXPECT_FALSE(QFileInfo(path).isFile());
}

// Another program spoils the file while the clock runs: it is not written
// over, and the clock says so once.
TEST_F(SettingsFile, AFileSpoiltWhileRunningIsNotWrittenOver) {
  const QString path = PathOf("Quivendel.conf");
  Put(path, kGood);
  SettingsStore store(path);
  EXPECT_EQ(store.Read().Problem, std::nullopt);
  Put(path, "nicht mehr\n");
  const std::optional<std::string> said = store.Write(Changed());
  ASSERT_TRUE(said.has_value());
  EXPECT_NE(said->find("bleibt unverändert"), std::string::npos) << *said;
  EXPECT_EQ(store.Write(Changed()), std::nullopt);
  EXPECT_EQ(Bytes(path), "nicht mehr\n");
}

// Where no file can be made (a file stands where its folder should be),
// the first write says so and the others are quiet.
TEST_F(SettingsFile, AFileThatCannotBeWrittenIsSaidOnce) {
  Put(PathOf("Quivendel"), "kein Ordner");
  SettingsStore store(PathOf("Quivendel/Quivendel.conf"));
  EXPECT_EQ(store.Read().Problem, std::nullopt);
  const std::optional<std::string> said = store.Write(Changed());
  ASSERT_TRUE(said.has_value());
  EXPECT_NE(said->find("können nicht in"), std::string::npos) << *said;
  EXPECT_EQ(store.Write(KeptState{}), std::nullopt);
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
