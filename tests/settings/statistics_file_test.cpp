// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of all games on disk: kept across runs, and a file that cannot be used
// moved aside whole, never written over.
#include "settings/statistics_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <limits>
#include <string>
#include <vector>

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
    EXPECT_EQ(all.Figures()[Player].hands_dealt, 2);
    EXPECT_TRUE(all.HasUnwrittenHands());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path_))) << "written before its flush";
    all.Flush();
    EXPECT_FALSE(all.HasUnwrittenHands());
    EXPECT_TRUE(all.Notice().empty()) << all.Notice();
  }
  AllTimeStatistics again(path_);
  EXPECT_EQ(again.Figures()[Player].net_chips, 24);
  EXPECT_EQ(again.Figures()[Freak].hands_dealt, 2);
  EXPECT_TRUE(again.Notice().empty());
  again.Reset();
  EXPECT_EQ(AllTimeStatistics(path_).Figures(), stats::Figures{});
  // Only the file and its lock: no temporary file left beside it.
  EXPECT_EQ(QDir(QString::fromStdString(folder_)).entryList(QDir::Files | QDir::Hidden),
            (QStringList{".statistics.txt.lock", "statistics.txt"}));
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
    all.Flush();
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
    all.Flush();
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

// A failed write keeps its hands for the next one, which writes them all.
TEST_F(StatisticsFileTest, WriteThatFailsSaysSoAndLeavesTheOldFile) {
  {
    AllTimeStatistics all(path_);
    all.AddHand(OneHand());
    all.Flush();
  }
  const std::string before = ReadBytes(path_);
  AllTimeStatistics all(path_);
  SettingsFileCalls().fsync = [](int) {
    errno = EIO;
    return -1;
  };
  all.AddHand(OneHand());
  all.Flush();
  EXPECT_NE(all.Notice().find("cannot be written"), std::string::npos) << all.Notice();
  EXPECT_EQ(ReadBytes(path_), before);
  EXPECT_TRUE(all.HasUnwrittenHands());
  EXPECT_EQ(all.Figures()[Player].hands_dealt, 2);
  SettingsFileCalls() = SystemFileCalls();
  all.AddHand(OneHand());
  all.Flush();
  EXPECT_TRUE(all.Notice().empty()) << all.Notice();
  EXPECT_EQ(AllTimeStatistics(path_).Figures()[Player].hands_dealt, 3);
}

// Figures with the player's hands dealt at `hands`, every other figure of OneHand's form.
stats::Figures HandsDealt(int64_t hands) {
  stats::Figures figures{};
  figures[Player].hands_dealt = hands;
  return figures;
}

// Two windows, each with its figures of all games: each write adds its own hands since its
// last write to what the file holds then, so neither loses the other's, in any order of
// play and writes.
TEST_F(StatisticsFileTest, TwoWindowsTakingTurnsLoseNoHand) {
  struct Turn {
    bool first_window;
    int hands;
  };
  std::vector<Turn> hand_about;
  for (int i = 0; i < 400; ++i) hand_about.push_back({i % 2 == 0, 1});
  const struct {
    const char* name;
    std::vector<Turn> turns;
    int64_t expected;
  } kCases[] = {
      {"one, fifty, one", {{true, 1}, {false, 50}, {true, 1}}, 152},
      {"two hundred each, a hand a turn", hand_about, 500},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder_)));
    WriteBytes(path_, stats::FiguresText(HandsDealt(100)));
    AllTimeStatistics a(path_), b(path_);
    // Both read the file before either plays, as two windows opened one after the other.
    ASSERT_EQ(a.Figures()[Player].hands_dealt, 100);
    ASSERT_EQ(b.Figures()[Player].hands_dealt, 100);
    for (const Turn turn : c.turns) {
      AllTimeStatistics& window = turn.first_window ? a : b;
      for (int i = 0; i < turn.hands; ++i) window.AddHand(HandsDealt(1));
      window.Flush();
    }
    EXPECT_EQ(AllTimeStatistics(path_).Figures()[Player].hands_dealt, c.expected);
    // A flush shows the other window's hands as well.
    b.Flush();
    EXPECT_EQ(b.Figures()[Player].hands_dealt, c.expected);
    EXPECT_TRUE(a.Notice().empty() && b.Notice().empty()) << a.Notice() << b.Notice();
  }
}

// Two programs writing at the same moment: the lock makes each read-add-write whole.
TEST_F(StatisticsFileTest, TwoProgramsWritingAtOnceLoseNoHand) {
  constexpr int kHands = 200;
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder_)));
  WriteBytes(path_, stats::FiguresText(HandsDealt(100)));
  pid_t children[2];
  for (pid_t& child : children) {
    child = ::fork();
    if (child == 0) {
      ::alarm(120);
      AllTimeStatistics all(path_);
      for (int i = 0; i < kHands; ++i) {
        all.AddHand(HandsDealt(1));
        all.Flush();
        if (!all.Notice().empty()) ::_exit(1);
      }
      ::_exit(0);
    }
    ASSERT_GT(child, 0);
  }
  for (pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  EXPECT_EQ(AllTimeStatistics(path_).Figures()[Player].hands_dealt, 100 + 2 * kHands);
}

// A reset sets the file to zero; another window's hands not yet written land after it.
TEST_F(StatisticsFileTest, ResetTakesTheFileToZeroAndLaterHandsAddToIt) {
  AllTimeStatistics a(path_), b(path_);
  a.AddHand(HandsDealt(3));
  b.AddHand(HandsDealt(2));
  a.Flush();
  a.AddHand(HandsDealt(1));
  b.Reset();
  EXPECT_EQ(b.Figures(), stats::Figures{});
  EXPECT_FALSE(b.HasUnwrittenHands());
  EXPECT_EQ(AllTimeStatistics(path_).Figures(), stats::Figures{});
  a.Flush();
  EXPECT_EQ(a.Figures()[Player].hands_dealt, 1);
  EXPECT_EQ(AllTimeStatistics(path_).Figures()[Player].hands_dealt, 1);
}

// A file at the 64-bit limits takes more hands without a wrap, and stays one that reads.
TEST_F(StatisticsFileTest, FiguresAtTheLimitsStayThereAndTheFileStaysGood) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  stats::Figures at_limits{};
  at_limits[Player] = {kMax, kMax, kMax, kMax, kMax, kMax, kMax};
  at_limits[Freak] = {kMax, kMax, 0, 0, 0, 0, kMin};
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder_)));
  WriteBytes(path_, stats::FiguresText(at_limits));
  AllTimeStatistics all(path_);
  all.AddHand(OneHand());
  all.Flush();
  EXPECT_TRUE(all.Notice().empty()) << all.Notice();
  stats::Figures expected = at_limits;
  expected[Freak].raised_preflop = 0;
  expected[Freak].showdowns = 1;
  EXPECT_EQ(AllTimeStatistics(path_).Figures(), expected);

  // One past the limit is no file of ours: kept beside, never read as a wrapped figure.
  std::string past = stats::FiguresText(at_limits);
  past.replace(past.find("9223372036854775807"), 19, "9223372036854775808");
  WriteBytes(path_, past);
  AllTimeStatistics again(path_);
  EXPECT_EQ(again.Figures(), stats::Figures{});
  EXPECT_NE(again.Notice().find(".bad"), std::string::npos) << again.Notice();
}

// Writers killed at any moment leave a whole file; what a kill left of a write is gone at
// the next start, by the settings file's rule, under the statistics file's own lock.
TEST_F(StatisticsFileTest, KilledWritersLeaveAWholeFileAndTheNextStartRemovesTheirLeftovers) {
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder_)));
  const QString folder = QString::fromStdString(folder_) + "/";
  const QString leftover = ".statistics.txt.flopwright-tmp-AbCd3F";
  const QStringList users = {"statistics.txt.flopwright-tmp-AbCd3F",
                             ".statistics.txt.flopwright-tmp-AbCd3",
                             ".omaha.ini.flopwright-tmp-AbCd3F"};
  WriteBytes(folder.toStdString() + leftover.toStdString(), "# flopwright stat");
  for (const QString& name : users) WriteBytes(folder.toStdString() + name.toStdString(), "kept");
  {
    // While another program holds the lock, its temporary file may be a write in progress.
    const int lock = ::open((folder_ + "/.statistics.txt.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    AllTimeStatistics(path_).RemoveStrayTemporaryFiles();
    ::close(lock);
    EXPECT_TRUE(QFile::exists(folder + leftover));
  }
  for (int kill = 0; kill < 20; ++kill) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(ready[0]);
      ::alarm(30);
      AllTimeStatistics all(path_);
      for (int hand = 0;; ++hand) {
        all.AddHand(OneHand());
        all.Flush();
        if (hand == 0) {
          ssize_t ignored = ::write(ready[1], "1", 1);
          (void)ignored;
        }
      }
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::usleep(static_cast<useconds_t>(200 + 300 * kill));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    AllTimeStatistics read(path_);
    EXPECT_GT(read.Figures()[Player].hands_dealt, 0);
    ASSERT_TRUE(read.Notice().empty()) << "kill " << kill << ": " << read.Notice();
  }
  AllTimeStatistics(path_).RemoveStrayTemporaryFiles();
  QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  left.sort();
  QStringList expected = users;
  expected << ".statistics.txt.lock"
           << "statistics.txt";
  expected.sort();
  EXPECT_EQ(left, expected);
}

}  // namespace
}  // namespace flopwright
