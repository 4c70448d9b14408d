// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of all games on disk: kept across runs, and a file that cannot be used
// moved aside whole, never written over.
#include "settings/statistics_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <string>

#include "settings/file_calls.h"
#include "settings/settings_file.h"

namespace flopwright {
namespace {

std::string ReadBytes(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
  return file.readAll().toStdString();
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

stats::Figures OneHand() {
  stats::Figures hand{};
  hand[Player] = {1, 1, 1, 1, 1, 1, 12};
  hand[Freak] = {1, 1, 0, 1, 0, 0, -12};
  return hand;
}

class StatisticsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    folder_ = dir_.path().toStdString() + "/flopwright";
    path_ = folder_ + "/statistics.txt";
  }
  void TearDown() override { SettingsFileCalls() = SystemFileCalls(); }

  QTemporaryDir dir_;
  std::string folder_;
  std::string path_;
};

TEST_F(StatisticsFileTest, DefaultPathIsInTheDataFolderAndRelativeOnesAreIgnored) {
  const QByteArray old_data = qgetenv("XDG_DATA_HOME");
  const QByteArray old_home = qgetenv("HOME");
  qputenv("XDG_DATA_HOME", "/tmp/somewhere");
  EXPECT_EQ(AllTimeStatistics::DefaultPath(), "/tmp/somewhere/flopwright/statistics.txt");
  qputenv("XDG_DATA_HOME", "relative/data");
  qputenv("HOME", "/home/someone");
  EXPECT_EQ(AllTimeStatistics::DefaultPath(),
            "/home/someone/.local/share/flopwright/statistics.txt");
  qputenv("XDG_DATA_HOME", old_data);
  qputenv("HOME", old_home);
}

TEST_F(StatisticsFileTest, HandsAddUpAcrossRunsFromAMissingFile) {
  {
    AllTimeStatistics all(path_);
    EXPECT_EQ(all.Figures(), stats::Figures{});
    all.AddHand(OneHand());
    all.AddHand(OneHand());
    EXPECT_TRUE(all.Notice().empty()) << all.Notice();
  }
  AllTimeStatistics again(path_);
  EXPECT_EQ(again.Figures()[Player].net_chips, 24);
  EXPECT_EQ(again.Figures()[Freak].hands_dealt, 2);
  EXPECT_TRUE(again.Notice().empty());
  again.Reset();
  EXPECT_EQ(AllTimeStatistics(path_).Figures(), stats::Figures{});
  // Only the file: no temporary file left beside it.
  EXPECT_EQ(QDir(QString::fromStdString(folder_)).entryList(QDir::Files | QDir::Hidden),
            QStringList{"statistics.txt"});
}

// A garbled file, a second one, a folder in its place and a file whose read fails: each is
// renamed beside the file with its bytes as they were, the figures start afresh with a
// notice naming both names, and the next hand is written to a new file.
TEST_F(StatisticsFileTest, FileThatCannotBeUsedIsKeptBesideAndTheFiguresStartAfresh) {
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder_)));
  WriteBytes(path_, "garbled\n");
  {
    AllTimeStatistics all(path_);
    all.AddHand(OneHand());
    EXPECT_NE(all.Notice().find(path_ + ".bad"), std::string::npos) << all.Notice();
    EXPECT_NE(all.Notice().find("start afresh"), std::string::npos) << all.Notice();
    EXPECT_EQ(all.Figures(), OneHand());
  }
  EXPECT_EQ(ReadBytes(path_ + ".bad"), "garbled\n");
  EXPECT_EQ(AllTimeStatistics(path_).Figures(), OneHand());

  // A second bad file does not take the first one's place.
  WriteBytes(path_, std::string(100, '\0'));
  {
    AllTimeStatistics all(path_);
    EXPECT_EQ(all.Figures(), stats::Figures{});
    EXPECT_NE(all.Notice().find(path_ + ".bad-2"), std::string::npos) << all.Notice();
  }
  EXPECT_EQ(ReadBytes(path_ + ".bad"), "garbled\n");
  EXPECT_EQ(ReadBytes(path_ + ".bad-2"), std::string(100, '\0'));

  // A folder in the file's place.
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path_ + "/inside")));
  {
    AllTimeStatistics all(path_);
    all.AddHand(OneHand());
    EXPECT_NE(all.Notice().find("not a regular file"), std::string::npos) << all.Notice();
  }
  EXPECT_TRUE(QDir(QString::fromStdString(path_ + ".bad-3/inside")).exists());
  EXPECT_EQ(AllTimeStatistics(path_).Figures(), OneHand());

  // A read that fails with an I/O error.
  SettingsFileCalls().read = [](int, void*, size_t) -> ssize_t {
    errno = EIO;
    return -1;
  };
  const std::string before = ReadBytes(path_);
  {
    AllTimeStatistics all(path_);
    EXPECT_EQ(all.Figures(), stats::Figures{});
    EXPECT_NE(all.Notice().find("Input/output error"), std::string::npos) << all.Notice();
  }
  SettingsFileCalls() = SystemFileCalls();
  EXPECT_EQ(ReadBytes(path_ + ".bad-4"), before);
}

TEST_F(StatisticsFileTest, WriteThatFailsSaysSoAndLeavesTheOldFile) {
  {
    AllTimeStatistics all(path_);
    all.AddHand(OneHand());
  }
  const std::string before = ReadBytes(path_);
  AllTimeStatistics all(path_);
  SettingsFileCalls().fsync = [](int) {
    errno = EIO;
    return -1;
  };
  all.AddHand(OneHand());
  EXPECT_NE(all.Notice().find("cannot be written"), std::string::npos) << all.Notice();
  EXPECT_EQ(ReadBytes(path_), before);
  SettingsFileCalls() = SystemFileCalls();
  all.AddHand(OneHand());
  EXPECT_TRUE(all.Notice().empty()) << all.Notice();
  EXPECT_EQ(AllTimeStatistics(path_).Figures()[Player].hands_dealt, 3);
}

}  // namespace
}  // namespace flopwright
