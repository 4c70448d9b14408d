// SPDX-License-Identifier: GPL-3.0-or-later
// The files of the tracker exports: the folder a tracker watches, one file per game
// replaced whole at every hand, and the export the player names.
#include "settings/hand_history_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace flopwright {
namespace {

play::ExportedHand HandOf(int64_t game, int64_t id) {
  play::ExportedHand hand;
  hand.game = game;
  hand.id = id;
  hand.dealt_at_ms = 1577836800000 + id * 60000;  // 2020-01-01 plus id minutes
  hand.small_bet = 2;
  hand.big_bet = 4;
  hand.seated[Player] = true;
  hand.stack[Player] = 100;
  return hand;
}

std::string Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("missing");
}

TEST(HandHistoryFolder, EachGameHasAFileThatHoldsAllItsHandsAfterEveryHand) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("made/hand-histories"));
  HandHistoryFolder hands(folder.toStdString());
  EXPECT_EQ(hands.Add(HandOf(1, 1)), "");
  const QString first = QString::fromStdString(hands.CurrentFile());
  EXPECT_EQ(first, folder + QStringLiteral("/flopwright-20200101-000100-1.txt"));
  EXPECT_EQ(hands.Add(HandOf(1, 2)), "");
  EXPECT_EQ(Read(first),
            play::TrackerText(HandOf(1, 1)) + "\n" + play::TrackerText(HandOf(1, 2)) + "\n");
  EXPECT_EQ(hands.Add(HandOf(2, 3)), "");  // a new game: a file of its own
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
            (QStringList{"flopwright-20200101-000100-1.txt", "flopwright-20200101-000300-3.txt"}));
  EXPECT_EQ(Read(QString::fromStdString(hands.CurrentFile())),
            play::TrackerText(HandOf(2, 3)) + "\n");
}

TEST(HandHistoryFolder, StrayTemporaryFilesGoButTheUsersFilesStay) {
  QTemporaryDir dir;
  const QStringList names = {".flopwright-20200101-000100-1.txt.flopwright-tmp-a1B2c3",
                             ".notes.txt.flopwright-tmp-a1B2c3", "mine.txt",
                             ".flopwright-20200101-000100-1.txt.flopwright-tmp-short"};
  for (const QString& name : names) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  HandHistoryFolder hands(dir.path().toStdString());
  EXPECT_EQ(hands.Add(HandOf(1, 1)), "");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{".flopwright-20200101-000100-1.txt.flopwright-tmp-short",
                         ".notes.txt.flopwright-tmp-a1B2c3", "flopwright-20200101-000100-1.txt",
                         "mine.txt"}));
}

TEST(HandHistoryFolder, AFailedWriteSaysWhyAndTheNextHandWritesTheWholeGame) {
  QTemporaryDir dir;
  const QString blocked = dir.filePath(QStringLiteral("blocked"));
  {
    QFile file(blocked);  // a file where the folder should be
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  HandHistoryFolder hands((blocked + QStringLiteral("/hand-histories")).toStdString());
  EXPECT_NE(hands.Add(HandOf(1, 1)), "");
  ASSERT_TRUE(QFile::remove(blocked));
  EXPECT_EQ(hands.Add(HandOf(1, 2)), "");
  EXPECT_EQ(Read(QString::fromStdString(hands.CurrentFile())),
            play::TrackerText(HandOf(1, 1)) + "\n" + play::TrackerText(HandOf(1, 2)) + "\n");
}

TEST(WriteHandsFile, RefusesTheSettingsFileAndWritesAnyOtherWhole) {
  QTemporaryDir dir;
  const std::string settings = dir.filePath(QStringLiteral("omaha.ini")).toStdString();
  {
    QFile file(QString::fromStdString(settings));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Cash]\n");
  }
  const OwnFile own[] = {{settings, "settings file"}};
  ASSERT_TRUE(QFile::link(QString::fromStdString(settings), dir.filePath(QStringLiteral("link"))));
  for (const QString& name :
       {QStringLiteral("omaha.ini"), QStringLiteral("./omaha.ini"), QStringLiteral("link")})
    EXPECT_EQ(WriteHandsFile(dir.filePath(name).toStdString(), "hands", own),
              "it is the game's settings file")
        << name.toStdString();
  EXPECT_EQ(Read(QString::fromStdString(settings)), "[Cash]\n");
  EXPECT_EQ(WriteHandsFile(dir.filePath(QStringLiteral("hands.txt")).toStdString(), "hands", own),
            "");
  EXPECT_EQ(Read(dir.filePath(QStringLiteral("hands.txt"))), "hands");
}

}  // namespace
}  // namespace flopwright
