// Where the game finds its files and keeps the player's: a portable copy
// keeps them beside itself, an installed copy in the player's data folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ui/ProgramPlaces.h"

namespace {

// Parent folders are made first, so one call lays out a nested file; a failed open ends only this
// helper through ASSERT_TRUE, and the test goes on to fail at its own checks.
void Write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}
// A missing or unreadable file reads as an empty array, so the comparison fails plainly instead of
// the test stopping.
QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Hidden entries are listed too, so any dot-file left behind in the folder shows up in the
// comparison.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Each test gets a fresh temporary root, removed with the fixture; R joins a relative path onto
// it, e.g. R("game") is "<root>/game".
struct Places : ::testing::Test {
  QTemporaryDir root;
  QString R(const char* relative) const { return root.path() + "/" + relative; }
};

TEST_F(Places, PortableCopyKeepsThePlayersFilesBesideItselfUntouched) {
  Write(R("game/pic/pause0.gif"), "GIF");
  Write(R("game/dat/score.dat"), "the player's scores");
  const ProgramPlaces places = FindProgramPlaces(R("game"), R("home/.local/share"));
  EXPECT_EQ(places.programFolder, R("game").toStdString());
  EXPECT_EQ(places.playerFolder, R("game").toStdString());
  EXPECT_EQ(Read(R("game/dat/score.dat")), "the player's scores");
  EXPECT_EQ(Entries(R("game/dat")), QStringList{"score.dat"}) << "the write probe is gone";
  EXPECT_FALSE(QFileInfo::exists(R("home"))) << "nothing is made in the data folder";
}

TEST_F(Places, PortableCopyWhoseDataCannotBeWrittenUsesThePlayersDataFolder) {
  Write(R("game/pic/pause0.gif"), "GIF");
  Write(R("game/dat"), "not a folder");  // nothing can be created in it, not even by root
  const ProgramPlaces places = FindProgramPlaces(R("game"), R("home/.local/share"));
  EXPECT_EQ(places.programFolder, R("game").toStdString());
  // The player's folder falls back to a "tollivar" folder under the data folder given, and its dat
  // folder is created there.
  EXPECT_EQ(places.playerFolder, R("home/.local/share/tollivar").toStdString());
  EXPECT_TRUE(QFileInfo(R("home/.local/share/tollivar/dat")).isDir());
}

TEST_F(Places, InstalledCopyReadsItsShareFolderAndSeedsThePlayersOnce) {
  Write(R("usr/share/tollivar/pic/pause0.gif"), "GIF");
  Write(R("usr/share/tollivar/dat/score.dat"), "shipped scores");
  Write(R("usr/share/tollivar/dat/config.dat"), "shipped settings");
  QDir().mkpath(R("usr/bin"));

  // The program is started from usr/bin with no game files beside it, and the program folder is
  // found as usr/share/tollivar instead.
  ProgramPlaces places = FindProgramPlaces(R("usr/bin"), R("home/.local/share"));
  EXPECT_EQ(places.programFolder, R("usr/share/tollivar").toStdString());
  EXPECT_EQ(places.playerFolder, R("home/.local/share/tollivar").toStdString());
  EXPECT_EQ(Read(R("home/.local/share/tollivar/dat/score.dat")), "shipped scores");
  EXPECT_EQ(Read(R("home/.local/share/tollivar/dat/config.dat")), "shipped settings");
  EXPECT_EQ(Entries(R("usr/share/tollivar/dat")), (QStringList{"config.dat", "score.dat"}))
      << "the installed folder is never written, even where it could be";

  // The next start keeps what the player has and restores only what is missing.
  Write(R("home/.local/share/tollivar/dat/score.dat"), "the player's scores");
  // Rewriting one file and removing the other makes the second call show that it copies only files
  // absent from the player's dat folder.
  QFile::remove(R("home/.local/share/tollivar/dat/config.dat"));
  places = FindProgramPlaces(R("usr/bin"), R("home/.local/share"));
  EXPECT_EQ(Read(R("home/.local/share/tollivar/dat/score.dat")), "the player's scores");
  EXPECT_EQ(Read(R("home/.local/share/tollivar/dat/config.dat")), "shipped settings");
}

}  // namespace
