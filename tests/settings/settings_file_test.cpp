// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file against real files: its text after writes, the values it reads back,
// and the faults of the file system a write must survive with the old file whole.
#include "settings/settings_file.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "game/ports/settings_keys.h"
#include "settings/file_calls.h"

namespace flopwright {
namespace {

using namespace std::string_view_literals;

// Sets an environment variable for the life of the object and restores it afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QByteArray& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    qputenv(name, value);
  }
  ~ScopedEnv() {
    if (had_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

std::string ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
  return file.readAll().toStdString();
}

void WriteBytes(const QString& path, std::string_view bytes) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
            static_cast<qint64>(bytes.size()));
}

QString DefaultPathText() {
  return QFile::decodeName(SettingsFile::DefaultPath().c_str());
}

// A temporary file's name as a write makes it.
QString TempName(const char* suffix) {
  return QStringLiteral(".omaha.ini.flopwright-tmp-") + suffix;
}

// What start-up does: read every key in order, then write each back.
void ReadAndWriteAllKeys(SettingsFile settings) {
  std::array<int32_t, kSettingsKeys.size()> values{};
  for (size_t i = 0; i < kSettingsKeys.size(); ++i) {
    const SettingsKey& k = kSettingsKeys[i];
    values[i] = settings.ReadInteger(k.section, k.key, k.default_value);
  }
  for (size_t i = 0; i < kSettingsKeys.size(); ++i) {
    settings.WriteInteger(kSettingsKeys[i].section, kSettingsKeys[i].key, values[i]);
  }
}

constexpr std::string_view kFreshFile =
    "[Background]\nColor=0\n\n"
    "[Cash]\nfreak=1200\nplayer=1200\ngeek=1200\nmaster=1200\nchamp=1200\npinhead=1200\n"
    "expert=1200\nrobot=1200\nuntil=600\ninitial=1200\n\n"
    "[Card]\nback=52\n";

class SettingsFileTest : public ::testing::Test {
 protected:
  SettingsFileTest() : xdg_("XDG_CONFIG_HOME", QFile::encodeName(dir_.path())) {}

  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    path_ = DefaultPathText();
  }

  QString Folder() const { return QFileInfo(path_).absolutePath(); }
  std::string Text() const { return ReadBytes(path_); }
  void Put(std::string_view bytes) const { WriteBytes(path_, bytes); }
  SettingsFile Settings() const { return SettingsFile(QFile::encodeName(path_).toStdString()); }
  int32_t Read(std::string_view section, std::string_view key, int32_t fallback = -777) const {
    return Settings().ReadInteger(section, key, fallback);
  }
  // The folder without the lock file, which stays once made.
  QStringList FolderEntries() const {
    QStringList entries = QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                   QDir::NoDotAndDotDot);
    entries.removeOne(".omaha.ini.lock");
    return entries;
  }

  // Runs the write and returns the message of the SettingsWriteError it must throw.
  template <typename Write>
  std::string WriteError(Write write) const {
    try {
      write();
    } catch (const SettingsWriteError& error) {
      return error.what();
    }
    ADD_FAILURE() << "the write did not fail";
    return {};
  }

  void ExpectNamesFile(const std::string& message, std::string_view reason) const {
    EXPECT_NE(message.find(path_.toStdString()), std::string::npos) << message;
    EXPECT_NE(message.find(reason), std::string::npos) << message;
  }

  QTemporaryDir dir_;
  ScopedEnv xdg_;
  QString path_;
};

TEST_F(SettingsFileTest, DefaultPathIsOmahaIniInTheConfigFolder) {
  EXPECT_EQ(path_, dir_.path() + "/flopwright/omaha.ini");

  const QString old_name = QCoreApplication::applicationName();
  const QString old_org = QCoreApplication::organizationName();
  QCoreApplication::setApplicationName("flopwright");
  QCoreApplication::setOrganizationName("");
  EXPECT_EQ(path_,
            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/omaha.ini");
  QCoreApplication::setApplicationName(old_name);
  QCoreApplication::setOrganizationName(old_org);

  qunsetenv("XDG_CONFIG_HOME");
  const ScopedEnv home("HOME", QFile::encodeName(dir_.path() + "/home"));
  EXPECT_EQ(DefaultPathText(), dir_.path() + "/home/.config/flopwright/omaha.ini");
}

TEST_F(SettingsFileTest, RelativeConfigFoldersAreIgnored) {
  const QString home = dir_.path() + "/home";
  {
    const ScopedEnv xdg("XDG_CONFIG_HOME", "garbage");
    const ScopedEnv home_env("HOME", QFile::encodeName(home));
    EXPECT_EQ(DefaultPathText(), home + "/.config/flopwright/omaha.ini");
  }
  // Neither is usable: the home folder of the account.
  const passwd* account = ::getpwuid(::getuid());
  ASSERT_NE(account, nullptr);
  const QString account_home = QDir::cleanPath(QFile::decodeName(account->pw_dir));
  for (const char* relative : {"garbage", "", "./here"}) {
    const ScopedEnv xdg("XDG_CONFIG_HOME", relative);
    const ScopedEnv home_env("HOME", relative);
    EXPECT_EQ(DefaultPathText(), account_home + "/.config/flopwright/omaha.ini") << relative;
  }
}

TEST_F(SettingsFileTest, FirstStartWritesEveryDefaultInOrder) {
  ASSERT_FALSE(QFileInfo::exists(Folder()));
  for (const SettingsKey& k : kSettingsKeys) {
    EXPECT_EQ(Read(k.section, k.key, k.default_value), k.default_value) << k.key;
  }
  ReadAndWriteAllKeys(Settings());
  EXPECT_EQ(Text(), kFreshFile);

  // The next start reads the same values and leaves the text as it was.
  ReadAndWriteAllKeys(Settings());
  EXPECT_EQ(Text(), kFreshFile);
  EXPECT_EQ(FolderEntries(), QStringList{"omaha.ini"});
}

TEST_F(SettingsFileTest, ReadsIntegersOnlyInTheirExactForms) {
  constexpr int32_t kDefault = 555;
  const struct {
    std::string_view text;
    int32_t expected;
  } cases[] = {
      {"0", 0},
      {"42", 42},
      {"+42", 42},
      {"-42", -42},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"000000000000000000002147483647", 2147483647},
      {"0x1F", 31},
      {"0x1f", 31},
      {"0x7FFFFFFF", 2147483647},
      {"0x0000000000000000001f", 31},
      {"   17   ", 17},
      {"\t-17\t", -17},
      // Out of range.
      {"2147483648", kDefault},
      {"-2147483649", kDefault},
      {"99999999999999999999999999", kDefault},
      {"0x80000000", kDefault},
      {"0xFFFFFFFF", kDefault},
      // Not integers.
      {"", kDefault},
      {"+", kDefault},
      {"-", kDefault},
      {"--1", kDefault},
      {"+-1", kDefault},
      {"0X1F", kDefault},
      {"0x", kDefault},
      {"0x-5", kDefault},
      {"-0x5", kDefault},
      {"+0x5", kDefault},
      {"0x1G", kDefault},
      {"1F", kDefault},
      {"12abc", kDefault},
      {"1 2", kDefault},
      {"12.0", kDefault},
      {"1e3", kDefault},
      {"0b101", kDefault},
      {"\"12\"", kDefault},
      {"\xEF\xBC\x91\xEF\xBC\x92", kDefault},  // full-width digits
      {"12;comment", kDefault},
  };
  for (const auto& c : cases) {
    Put("[Cash]\nfreak=" + std::string(c.text) + "\n");
    EXPECT_EQ(Read("Cash", "freak", kDefault), c.expected) << "value \"" << c.text << "\"";
    EXPECT_EQ(ParseSettingsInteger(c.text).value_or(kDefault), c.expected) << c.text;
  }
  EXPECT_EQ(ParseSettingsInteger("\v\f12\r\n"), 12);
}

TEST_F(SettingsFileTest, WhiteSpaceAroundSectionKeyAndValueIsIgnored) {
  Put("  [  Cash  ]  \n  freak  =  42  \n\tplayer\t=\t-7\t\n[\tCard\t]\n back = 0x35 \n");
  EXPECT_EQ(Read("Cash", "freak"), 42);
  EXPECT_EQ(Read("Cash", "player"), -7);
  EXPECT_EQ(Read("Card", "back"), 53);
  Settings().WriteInteger("Cash", "player", 8);
  // Only the value's own bytes change.
  EXPECT_EQ(Text(),
            "  [  Cash  ]  \n  freak  =  42  \n\tplayer\t=\t8\t\n[\tCard\t]\n back = 0x35 \n");
}

TEST_F(SettingsFileTest, NamesMatchInAnyCaseAndKeepTheirSpelling) {
  Put("[BACKGROUND]\nCOLOR=3\n[cash]\nFreak=5\n[cArD]\nBack=53\n");
  EXPECT_EQ(Read("Background", "Color"), 3);
  EXPECT_EQ(Read("Cash", "freak"), 5);
  EXPECT_EQ(Read("CASH", "FREAK"), 5);
  EXPECT_EQ(Read("Card", "back"), 53);
  ReadAndWriteAllKeys(Settings());
  Settings().WriteInteger("background", "color", 2);
  EXPECT_EQ(Text(),
            "[BACKGROUND]\nCOLOR=2\n"
            "[cash]\nFreak=5\nplayer=1200\ngeek=1200\nmaster=1200\nchamp=1200\npinhead=1200\n"
            "expert=1200\nrobot=1200\nuntil=600\ninitial=1200\n"
            "[cArD]\nBack=53\n");
}

TEST_F(SettingsFileTest, FirstOfDuplicateKeysCountsAndIsRewritten) {
  Put("[Cash]\nfreak=1\nplayer=2\nFREAK=3\n[Card]\nback=53\n[cash]\nfreak=4\n");
  EXPECT_EQ(Read("Cash", "freak"), 1);
  Settings().WriteInteger("Cash", "freak", 9);
  EXPECT_EQ(Read("Cash", "freak"), 9);
  // The duplicates keep their places, spellings and values.
  EXPECT_EQ(Text(), "[Cash]\nfreak=9\nplayer=2\nFREAK=3\n[Card]\nback=53\n[cash]\nfreak=4\n");
  Settings().WriteInteger("Cash", "freak", 10);
  EXPECT_EQ(Text(), "[Cash]\nfreak=10\nplayer=2\nFREAK=3\n[Card]\nback=53\n[cash]\nfreak=4\n");
}

TEST_F(SettingsFileTest, MissingKeyFollowsItsSectionAndMissingSectionGoesLast) {
  Put("; written by hand\n\n[Background]\nColor=1\n\n[Cash]\nfreak=5\n; the human\n"
      "player=6\n\n[Other]\nx=1\n");
  Settings().WriteInteger("Cash", "until", 600);
  Settings().WriteInteger("Card", "back", 53);
  EXPECT_EQ(Text(),
            "; written by hand\n\n[Background]\nColor=1\n\n"
            "[Cash]\nfreak=5\n; the human\nplayer=6\nuntil=600\n\n"
            "[Other]\nx=1\n\n[Card]\nback=53\n");
  EXPECT_EQ(Read("Cash", "player"), 6);
  EXPECT_EQ(Read("Cash", "until"), 600);
  EXPECT_EQ(Read("Other", "x"), 1);
}

TEST_F(SettingsFileTest, CommentsAfterTheLastEntryAreKept) {
  Put("[Cash]\nfreak=5\n; end note\n\n  # second\n\n");
  Settings().WriteInteger("Cash", "player", 6);
  EXPECT_EQ(Text(), "[Cash]\nfreak=5\nplayer=6\n; end note\n\n  # second\n\n");
  Settings().WriteInteger("Card", "back", 53);
  // The file already ends with a blank line: the new section needs no other.
  const std::string expected =
      "[Cash]\nfreak=5\nplayer=6\n; end note\n\n  # second\n\n[Card]\nback=53\n";
  EXPECT_EQ(Text(), expected);
  Settings().WriteInteger("Card", "back", 53);
  EXPECT_EQ(Text(), expected);

  // Comments alone are the file's opening comment.
  Put("; only a note\n");
  Settings().WriteInteger("Cash", "freak", 1);
  EXPECT_EQ(Text(), "; only a note\n\n[Cash]\nfreak=1\n");
}

TEST_F(SettingsFileTest, EveryCallGoesToTheFile) {
  SettingsFile settings = Settings();
  settings.WriteInteger("Cash", "freak", 5);
  EXPECT_EQ(Text(), "[Cash]\nfreak=5\n");
  Put("[Cash]\nfreak=9\n");
  EXPECT_EQ(settings.ReadInteger("Cash", "freak", 0), 9);
  settings.WriteInteger("Cash", "player", 1);
  EXPECT_EQ(Text(), "[Cash]\nfreak=9\nplayer=1\n");
  ASSERT_TRUE(QFile::remove(path_));
  EXPECT_EQ(settings.ReadInteger("Cash", "freak", 0), 0);
}

TEST_F(SettingsFileTest, ByteOrderMarkIsReadPastAndKept) {
  Put("\xEF\xBB\xBF[Cash]\nfreak=5\n");
  EXPECT_EQ(Read("Cash", "freak"), 5);
  Settings().WriteInteger("Cash", "freak", 6);
  EXPECT_EQ(Text(), "\xEF\xBB\xBF[Cash]\nfreak=6\n");
}

TEST_F(SettingsFileTest, CrlfFileIsReadAndKeepsItsLineEnds) {
  Put("[Cash]\r\nfreak=5\r\n[Card]\r\nback=53\r\n");
  EXPECT_EQ(Read("Cash", "freak"), 5);
  EXPECT_EQ(Read("Card", "back"), 53);
  Settings().WriteInteger("Cash", "player", 7);
  EXPECT_EQ(Text(), "[Cash]\r\nfreak=5\r\nplayer=7\r\n[Card]\r\nback=53\r\n");
  EXPECT_EQ(Read("Cash", "player"), 7);
}

TEST_F(SettingsFileTest, JunkLinesGiveTheValuesThatCanBeRead) {
  Put("freak=1\nno equals sign\n[Cash\n[Cash]\n=4\nthis line has none\n"
      "freak==5\nplayer=6\n[]\ngeek=7\n[Card]\nback=<<<END\n");
  EXPECT_EQ(Read("Cash", "freak"), -777);  // its value is "=5"
  EXPECT_EQ(Read("Cash", "player"), 6);
  EXPECT_EQ(Read("Cash", "geek"), -777);  // it stands in the section named ""
  EXPECT_EQ(Read("Card", "back"), -777);
  Settings().WriteInteger("Cash", "freak", 8);
  EXPECT_EQ(Read("Cash", "freak"), 8);
  EXPECT_EQ(Read("Cash", "player"), 6);
}

TEST_F(SettingsFileTest, AnyBytesReadSafelyAndAcceptAWrite) {
  const std::string_view cases[] = {
      "",
      "[",
      "]",
      "=",
      "\r",
      "\n\n\n",
      ";",
      "#\n#",
      "[Cash]",
      "[Cash]\nfreak",
      "[Cash]\nfreak=",
      "[Cash]\rfreak=3\r",
      "\0[Cash]\nfreak=3\n"sv,
      "[Cash]\nfreak=3\0\nplayer=4\n"sv,
      "\xEF\xBB\xBF",
      "\xEF\xBB\xBF\xEF\xBB\xBF[Cash]\nfreak=3\n",
      "\xFF\xFE[\0C\0a\0s\0h\0]\0"sv,
      "\x80\x81\xFE\xFF=\xC0\xC1\n[\xF5\xF6]\n\xFF=\xFF\n",
      "[Cash]\nfreak=<<<END\n1\nEND\n",
      "[Cash]\nfreak=\"3\"\n",
      "; only a comment",
      "[Cash]\n; trailing comment\n#another\n",
      "[Cash\nfreak=3\n",
      "a=1\n[Cash\r\nfreak=3\r\n[Card]\r\n",
      "[[[[\n]]]]\n[a]]\n[[b]\nfreak=1\n",
  };
  for (const std::string_view bytes : cases) {
    const std::string shown =
        QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toHex(' ').toStdString();
    Put(bytes);
    for (const SettingsKey& k : kSettingsKeys) Read(k.section, k.key, k.default_value);
    Settings().WriteInteger("Cash", "freak", 1234);
    EXPECT_EQ(Read("Cash", "freak"), 1234) << shown;
    Settings().WriteInteger("Card", "back", 53);
    EXPECT_EQ(Read("Cash", "freak"), 1234) << shown;
    EXPECT_EQ(Read("Card", "back"), 53) << shown;
    // Writing the same values again changes nothing: no line grows or wanders.
    const std::string written = Text();
    Settings().WriteInteger("Cash", "freak", 1234);
    Settings().WriteInteger("Card", "back", 53);
    EXPECT_EQ(Text(), written) << shown;
  }
}

TEST_F(SettingsFileTest, UnclosedSectionLineIsSkippedAndTheFileDoesNotGrow) {
  // The keys after "[Card" stay in the section before it; the line itself stays too.
  Put("[Cash]\nfreak=1\n[Card\nplayer=2\n");
  EXPECT_EQ(Read("Cash", "player"), 2);
  for (int i = 0; i < 3; ++i) Settings().WriteInteger("Cash", "geek", 3);
  EXPECT_EQ(Text(), "[Cash]\nfreak=1\n[Card\nplayer=2\ngeek=3\n");
}

TEST_F(SettingsFileTest, NulByteDoesNotCutTheFileShort) {
  Put("[Cash]\nfreak=3\0\nplayer=4\n[Card]\nback=5\0"sv);
  EXPECT_EQ(Read("Cash", "freak"), 3);
  EXPECT_EQ(Read("Cash", "player"), 4);
  EXPECT_EQ(Read("Card", "back"), 5);
  Settings().WriteInteger("Cash", "freak", 6);
  EXPECT_EQ(Text(), "[Cash]\nfreak=6\0\nplayer=4\n[Card]\nback=5\0"sv);
}

// Bytes of every value from a fixed generator, with no NUL so that the whole file is
// taken in.
std::string Garbage(size_t size) {
  std::string bytes(size, ' ');
  uint32_t state = 12345;
  for (char& c : bytes) {
    state = state * 1664525u + 1013904223u;
    const auto byte = static_cast<unsigned char>(state >> 24);
    c = static_cast<char>(byte == 0 ? 1 : byte);
  }
  return bytes;
}

TEST_F(SettingsFileTest, LargeGarbageFileGivesDefaultsAndTheValuesItHolds) {
  Put("[Cash]\nfreak=77\n" + Garbage(1536 * 1024) + "\n[Cash]\nplayer=88\n");
  for (const SettingsKey& k : kSettingsKeys) {
    const int32_t value = Read(k.section, k.key, k.default_value);
    if (k.key == "freak") {
      EXPECT_EQ(value, 77);
    } else if (k.key == "player") {
      EXPECT_EQ(value, 88);
    } else {
      EXPECT_EQ(value, k.default_value) << k.key;
    }
  }
  Settings().WriteInteger("Cash", "freak", 78);
  EXPECT_EQ(Read("Cash", "freak"), 78);
  EXPECT_EQ(Read("Cash", "player"), 88);

  Put(Garbage(1536 * 1024));
  for (const SettingsKey& k : kSettingsKeys) {
    EXPECT_EQ(Read(k.section, k.key, k.default_value), k.default_value) << k.key;
  }
}

TEST_F(SettingsFileTest, FileBeyondTheSizeLimitIsNeitherReadNorReplaced) {
  Put("[Cash]\nfreak=5\n");
  ASSERT_TRUE(QFile::resize(path_, 17 * 1024 * 1024));
  EXPECT_EQ(Read("Cash", "freak"), -777);
  ExpectNamesFile(WriteError([&] { Settings().WriteInteger("Cash", "freak", 6); }), "larger");
  EXPECT_EQ(QFileInfo(path_).size(), 17 * 1024 * 1024);
  EXPECT_EQ(FolderEntries(), QStringList{"omaha.ini"});
}

TEST_F(SettingsFileTest, FileOfTheSizeLimitIsReadAndNeverGrowsPastIt) {
  constexpr qint64 kLimit = 16 * 1024 * 1024;
  const std::string head = "[Cash]\nfreak=5\n; ";
  Put(head + std::string(kLimit - head.size() - 1, 'x') + "\n");
  ASSERT_EQ(QFileInfo(path_).size(), kLimit);
  EXPECT_EQ(Read("Cash", "freak"), 5);
  // A value of the same length keeps the size: the write is made.
  Settings().WriteInteger("Cash", "freak", 6);
  EXPECT_EQ(Read("Cash", "freak"), 6);
  EXPECT_EQ(QFileInfo(path_).size(), kLimit);
  // Anything longer is refused, with the file as it was.
  ExpectNamesFile(WriteError([&] { Settings().WriteInteger("Cash", "freak", 10); }), "larger");
  ExpectNamesFile(WriteError([&] { Settings().WriteInteger("Cash", "player", 1); }), "larger");
  EXPECT_EQ(QFileInfo(path_).size(), kLimit);
  EXPECT_EQ(Read("Cash", "freak"), 6);
  EXPECT_EQ(Read("Cash", "player"), -777);
  EXPECT_EQ(FolderEntries(), QStringList{"omaha.ini"});
}

TEST_F(SettingsFileTest, InvalidNamesAreNeverWritten) {
  Put("[Cash]\nfreak=5\n");
  const struct {
    std::string_view section, key;
  } cases[] = {{"", "freak"},      {"Cash", ""},        {"Ca]sh", "freak"},
               {"Cash", "fr=eak"}, {"Cash", "fr\neak"}, {" Cash", "freak"},
               {"Cash", "freak "}, {"Cash", ";freak"},  {std::string_view("Ca\0sh", 5), "x"},
               {"Cash\r", "freak"}};
  for (const auto& c : cases) {
    ExpectNamesFile(WriteError([&] { Settings().WriteInteger(c.section, c.key, 1); }), "not valid");
    EXPECT_EQ(Read(c.section, c.key), -777);
  }
  EXPECT_EQ(Text(), "[Cash]\nfreak=5\n");
}

TEST_F(SettingsFileTest, WriteKeepsThePermissionsOfTheFile) {
  Put("[Cash]\nfreak=5\n");
  ASSERT_EQ(::chmod(QFile::encodeName(path_).constData(), 0640), 0);
  Settings().WriteInteger("Cash", "freak", 6);
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(path_).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);

  // A new file gets what creating it gives under the umask.
  ASSERT_TRUE(QFile::remove(path_));
  const mode_t old_mask = ::umask(027);
  Settings().WriteInteger("Cash", "freak", 7);
  ::umask(old_mask);
  ASSERT_EQ(::stat(QFile::encodeName(path_).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(SettingsFileTest, ReadOnlyFileIsNotReplaced) {
  const std::string old_text = "[Cash]\nfreak=5\n";
  Put(old_text);
  ASSERT_EQ(::chmod(QFile::encodeName(path_).constData(), 0444), 0);
  // Also for root, whom every access check lets through: the mode bits say read-only.
  ExpectNamesFile(WriteError([&] { Settings().WriteInteger("Cash", "freak", 6); }), "not writable");
  EXPECT_EQ(Text(), old_text);
  // Only the owner's write bit counts: the file stays the owner's to unlock.
  ASSERT_EQ(::chmod(QFile::encodeName(path_).constData(), 0466), 0);
  ExpectNamesFile(WriteError([&] { Settings().WriteInteger("Cash", "freak", 6); }), "not writable");
  EXPECT_EQ(Text(), old_text);
  ASSERT_EQ(::chmod(QFile::encodeName(path_).constData(), 0444), 0);
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(path_).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0444u);
  EXPECT_EQ(FolderEntries(), QStringList{"omaha.ini"});
}

TEST_F(SettingsFileTest, PathThatIsAFolderFailsAndStaysAFolder) {
  ASSERT_TRUE(QDir().mkpath(path_ + "/inside"));
  EXPECT_EQ(Read("Cash", "freak"), -777);
  ExpectNamesFile(WriteError([&] { Settings().WriteInteger("Cash", "freak", 1); }), "is a folder");
  EXPECT_TRUE(QFileInfo(path_).isDir());
  EXPECT_EQ(QDir(path_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"inside"});
  EXPECT_EQ(FolderEntries(), QStringList{"omaha.ini"});
}

TEST_F(SettingsFileTest, FolderThatCannotBeMadeFails) {
  // The folder's name is taken by a regular file: no one, not even root, can make it.
  WriteBytes(Folder(), "not a folder");
  EXPECT_EQ(Read("Cash", "freak"), -777);
  ExpectNamesFile(WriteError([&] { Settings().WriteInteger("Cash", "freak", 1); }),
                  "cannot be made");
  EXPECT_EQ(ReadBytes(Folder()), "not a folder");
}

TEST_F(SettingsFileTest, FifoAtThePathNeitherBlocksNorIsReplaced) {
  ASSERT_TRUE(QDir().mkpath(Folder()));
  ASSERT_EQ(::mkfifo(QFile::encodeName(path_).constData(), 0644), 0);
  EXPECT_EQ(Read("Cash", "freak"), -777);
  ExpectNamesFile(WriteError([&] { Settings().WriteInteger("Cash", "freak", 1); }),
                  "not a regular file");
  struct stat info {};
  ASSERT_EQ(::lstat(QFile::encodeName(path_).constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// Runs `child` in a forked process and returns what it wrote to the pipe; its exit
// status goes to *status.
template <typename Child>
std::string RunInChild(Child child, int* status) {
  int fds[2];
  if (::pipe(fds) != 0) return "<no pipe>";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    ::alarm(30);  // never outlive a stuck test
    const std::string report = child();
    ssize_t ignored = ::write(fds[1], report.data(), report.size());
    (void)ignored;
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string report;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
    report.append(buffer, static_cast<size_t>(n));
  }
  ::close(fds[0]);
  ::waitpid(pid, status, 0);
  return report;
}

TEST_F(SettingsFileTest, FileSizeLimitFailsAndLeavesTheOldFile) {
  // The new text is longer than the limit; the old one is not.
  const std::string old_text = "[Cash]\nfreak=5\n";
  Put(old_text);
  int status = 0;
  const std::string message = RunInChild(
      [&]() -> std::string {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{32, 32};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "setrlimit failed";
        try {
          Settings().WriteInteger("Cash", "player_with_a_long_name", 123456789);
        } catch (const SettingsWriteError& error) {
          return error.what();
        }
        return "the write did not fail";
      },
      &status);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  ExpectNamesFile(message, "large");
  EXPECT_EQ(Text(), old_text);
  EXPECT_EQ(FolderEntries(), QStringList{"omaha.ini"});
}

TEST_F(SettingsFileTest, FileSizeSignalIsIgnoredSoTheWriteFailsWithItsError) {
  const std::string old_text = "[Cash]\nfreak=5\n";
  Put(old_text);
  const auto write_under_limit = [&](bool ignore_signal) {
    return [this, ignore_signal]() -> std::string {
      if (ignore_signal) IgnoreFileSizeSignal();
      const rlimit limit{0, 0};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "setrlimit failed";
      try {
        Settings().WriteInteger("Cash", "freak", 6);
      } catch (const SettingsWriteError& error) {
        return error.what();
      }
      return "the write did not fail";
    };
  };
  // Left to itself, the signal kills the process in the middle of the write.
  int status = 0;
  RunInChild(write_under_limit(false), &status);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
  EXPECT_EQ(Text(), old_text);
  Settings().RemoveStrayTemporaryFiles();
  EXPECT_EQ(FolderEntries(), QStringList{"omaha.ini"});

  const std::string message = RunInChild(write_under_limit(true), &status);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  ExpectNamesFile(message, "File too large");
  EXPECT_EQ(Text(), old_text);
  EXPECT_EQ(FolderEntries(), QStringList{"omaha.ini"});
}

TEST_F(SettingsFileTest, WriteThroughALinkReplacesItsTarget) {
  const QString real = dir_.path() + "/real/omaha.ini";
  WriteBytes(real, "[Cash]\nfreak=5\n");
  ASSERT_TRUE(QDir().mkpath(Folder()));
  ASSERT_EQ(::symlink("../real/omaha.ini", QFile::encodeName(path_).constData()), 0);
  EXPECT_EQ(Read("Cash", "freak"), 5);
  Settings().WriteInteger("Cash", "freak", 6);
  EXPECT_TRUE(QFileInfo(path_).isSymLink());
  EXPECT_EQ(QFile::symLinkTarget(path_), real);
  EXPECT_EQ(ReadBytes(real), "[Cash]\nfreak=6\n");
  EXPECT_EQ(FolderEntries(), QStringList{"omaha.ini"});
}

TEST_F(SettingsFileTest, WriteThroughAChainOfLinksAndADanglingLink) {
  const QString real = dir_.path() + "/real/omaha.ini";
  const QString middle = dir_.path() + "/middle.ini";
  ASSERT_TRUE(QDir().mkpath(Folder()));
  ASSERT_TRUE(QFile::link(middle, path_));
  ASSERT_TRUE(QFile::link(real, middle));
  // Nothing exists at the end of the chain yet: the write makes it, folder and all.
  EXPECT_EQ(Read("Cash", "freak"), -777);
  Settings().WriteInteger("Cash", "freak", 6);
  EXPECT_EQ(ReadBytes(real), "[Cash]\nfreak=6\n");
  Settings().WriteInteger("Cash", "player", 7);
  EXPECT_EQ(ReadBytes(real), "[Cash]\nfreak=6\nplayer=7\n");
  EXPECT_TRUE(QFileInfo(path_).isSymLink());
  EXPECT_TRUE(QFileInfo(middle).isSymLink());
  EXPECT_EQ(Read("Cash", "player"), 7);
}

TEST_F(SettingsFileTest, LoopOfLinksFailsAndKeepsTheLinks) {
  const QString other = dir_.path() + "/other.ini";
  ASSERT_TRUE(QDir().mkpath(Folder()));
  ASSERT_TRUE(QFile::link(other, path_));
  ASSERT_TRUE(QFile::link(path_, other));
  EXPECT_EQ(Read("Cash", "freak"), -777);
  ExpectNamesFile(WriteError([&] { Settings().WriteInteger("Cash", "freak", 1); }),
                  "symbolic links");
  EXPECT_EQ(QFile::symLinkTarget(path_), other);
  EXPECT_EQ(QFile::symLinkTarget(other), path_);
  EXPECT_EQ(FolderEntries(), QStringList{"omaha.ini"});
}

// The file as a write of `freak` = value leaves it; a long comment makes each write slow
// enough for the kill to land inside one.
std::string Version(const std::string& comment, int64_t value) {
  return comment + "\n\n\n[Cash]\nfreak=" + std::to_string(value) + "\nplayer=1\n";
}

TEST_F(SettingsFileTest, KilledWriterLeavesAWholeVersion) {
  std::string comment;
  for (int i = 0; i < 4000; ++i) comment += "; padding line " + std::to_string(i) + "\n";
  comment.pop_back();
  Put(Version(comment, 0));

  // A whole version is Version(comment, v) for the v it names.
  const auto whole_version = [&](const std::string& text) {
    const size_t at = text.find("freak=");
    if (at == std::string::npos) return false;
    const auto value = ParseSettingsInteger(text.substr(at + 6, text.find('\n', at) - at - 6));
    return value.has_value() && text == Version(comment, *value);
  };

  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ready[0]);
    ::alarm(30);
    SettingsFile settings = Settings();
    for (int32_t value = 1;; ++value) {
      try {
        settings.WriteInteger("Cash", "freak", value);
      } catch (const SettingsWriteError&) {
        ::_exit(1);
      }
      if (value == 1) {
        ssize_t ignored = ::write(ready[1], "1", 1);
        (void)ignored;
      }
    }
  }
  ::close(ready[1]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);

  int whole = 0;
  for (int i = 0; i < 200; ++i) {
    whole += whole_version(Text()) ? 1 : 0;
    ::usleep(500);
  }
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  EXPECT_EQ(whole, 200) << "a reader saw a half-written file";

  const std::string last = Text();
  EXPECT_TRUE(whole_version(last)) << last.substr(last.size() > 200 ? last.size() - 200 : 0);
  EXPECT_GT(Read("Cash", "freak"), 0);
  Settings().WriteInteger("Cash", "player", 2);
  EXPECT_EQ(Read("Cash", "player"), 2);
  // What the kill left of a write is gone at the next start.
  Settings().RemoveStrayTemporaryFiles();
  EXPECT_EQ(FolderEntries(), QStringList{"omaha.ini"});
  EXPECT_EQ(Read("Cash", "player"), 2);
}

TEST_F(SettingsFileTest, StartUpRemovesOnlyTheLeftoversOfWrites) {
  Put("[Cash]\nfreak=5\n");
  const QString folder = Folder() + "/";
  const QString outside = dir_.path() + "/outside.txt";
  WriteBytes(outside, "not ours to remove");
  for (const char* suffix : {"AbCd3F", "zzzzzz", "000000"}) {
    WriteBytes(folder + TempName(suffix), "[Cash]\nfre");
  }
  // The user's own files, named as earlier versions named a write's temporary file, and
  // names that are no write's: another length, another character, another file's.
  QStringList kept = {"omaha.ini.backup",
                      "omaha.ini.240101",
                      "omaha.ini.AbCd3F",
                      TempName("AbCd3"),
                      TempName("AbCd3F7"),
                      TempName("AbC-3F"),
                      "omaha.ini.flopwright-tmp-AbCd3F",
                      ".other.ini.flopwright-tmp-AbCd3F"};
  for (const QString& name : kept) WriteBytes(folder + name, "kept");
  // A write's name on something that is not a regular file: a link, a folder, a FIFO.
  ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(),
                      QFile::encodeName(folder + TempName("LinkAa")).constData()),
            0);
  ASSERT_TRUE(QDir().mkpath(folder + TempName("FoldAa")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(folder + TempName("FifoAa")).constData(), 0600), 0);
  kept << "omaha.ini" << TempName("LinkAa") << TempName("FoldAa") << TempName("FifoAa");
  // Another user's file, where the test may give one away (as root).
  const passwd* nobody = ::getpwnam("nobody");
  if (::geteuid() == 0 && nobody != nullptr) {
    WriteBytes(folder + TempName("OthrAa"), "someone else's");
    ASSERT_EQ(::chown(QFile::encodeName(folder + TempName("OthrAa")).constData(), nobody->pw_uid,
                      nobody->pw_gid),
              0);
    kept << TempName("OthrAa");
  }

  // While another program holds the writes' lock, its temporary file may be one in
  // progress: nothing is removed.
  QStringList before = FolderEntries();
  before.sort();
  {
    const int lock =
        ::open((QFile::encodeName(folder) + ".omaha.ini.lock").constData(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    Settings().RemoveStrayTemporaryFiles();
    ::close(lock);
  }
  QStringList left = FolderEntries();
  left.sort();
  EXPECT_EQ(left, before);

  Settings().RemoveStrayTemporaryFiles();
  left = FolderEntries();
  left.sort();
  kept.sort();
  EXPECT_EQ(left, kept);
  EXPECT_EQ(ReadBytes(outside), "not ours to remove");
  EXPECT_EQ(Read("Cash", "freak"), 5);
}

TEST_F(SettingsFileTest, CleanUpNeverTakesTheFileOfAWriteInProgress) {
  // One program writes while another starts again and again: each start's clean-up runs
  // while a write may have just made its temporary file.
  Put("[Cash]\nfreak=0\n");
  const pid_t cleaner = ::fork();
  if (cleaner == 0) {
    ::alarm(60);
    for (;;) Settings().RemoveStrayTemporaryFiles();
  }
  int failed = 0;
  std::string first_failure;
  SettingsFile settings = Settings();
  for (int32_t value = 1; value <= 2000; ++value) {
    try {
      settings.WriteInteger("Cash", "freak", value);
    } catch (const SettingsWriteError& error) {
      if (failed++ == 0) first_failure = error.what();
    }
  }
  ::kill(cleaner, SIGKILL);
  ::waitpid(cleaner, nullptr, 0);
  EXPECT_EQ(failed, 0) << first_failure;
  EXPECT_EQ(Read("Cash", "freak"), 2000);
  EXPECT_EQ(FolderEntries(), QStringList{"omaha.ini"});
}

TEST_F(SettingsFileTest, LeftoversAreLookedForBesideTheFileALinkNames) {
  const QString real = dir_.path() + "/real/omaha.ini";
  WriteBytes(real, "[Cash]\nfreak=5\n");
  WriteBytes(dir_.path() + "/real/" + TempName("AbCdEf"), "left over");
  ASSERT_TRUE(QDir().mkpath(Folder()));
  ASSERT_EQ(::symlink("../real/omaha.ini", QFile::encodeName(path_).constData()), 0);
  WriteBytes(Folder() + "/" + TempName("AbCdEf"), "beside the link: not a write's");
  Settings().RemoveStrayTemporaryFiles();
  EXPECT_EQ(QDir(dir_.path() + "/real").entryList(QDir::Files | QDir::Hidden),
            (QStringList{".omaha.ini.lock", "omaha.ini"}));
  EXPECT_EQ(FolderEntries(), (QStringList{TempName("AbCdEf"), "omaha.ini"}));
}

// The start-up set of writes, with the values a file gives and then with others.
std::vector<SettingsValue> StartUpWrites(SettingsFile& settings, int32_t change) {
  std::vector<SettingsValue> writes;
  for (const SettingsKey& k : kSettingsKeys) {
    const int32_t value = settings.ReadInteger(k.section, k.key, k.default_value);
    writes.push_back({k.section, k.key, change == 0 ? value : value / 3 + change});
  }
  return writes;
}

TEST_F(SettingsFileTest, SeveralWritesInOneReplaceGiveTheBytesOfWritesOneByOne) {
  std::vector<std::pair<std::string, std::string>> files = {
      {"missing", ""},
      {"crlf", "[Cash]\r\nfreak=5\r\n[Card]\r\nback=53\r\n"},
      {"bom", "\xEF\xBB\xBF; hand made\n[cash]\nFREAK = 0x10\n"},
      {"duplicates", "[Cash]\nfreak=1\n[Card]\nback=2\n[CASH]\nfreak=3\nplayer=4\nplayer=5\n"},
      {"unknown lines", "no equals\n[broken\n=x\n\x80\xFF\n[Background]\ncolor\nColor=2"},
  };
  const QDir corpus(QStringLiteral(FLOPWRIGHT_SETTINGS_CORPUS));
  const QStringList corpus_files = corpus.entryList(QDir::Files);
  ASSERT_FALSE(corpus_files.isEmpty());
  for (const QString& name : corpus_files) {
    files.emplace_back(name.toStdString(), ReadBytes(corpus.filePath(name)));
  }
  for (const auto& [name, bytes] : files) {
    for (const int32_t change : {0, 7}) {
      // Clang 14 captures no structured binding by default: the two are captured by name.
      const auto put = [&, &name = name, &bytes = bytes] {
        if (name == "missing") {
          QFile::remove(path_);
        } else {
          Put(bytes);
        }
      };
      put();
      SettingsFile settings = Settings();
      const std::vector<SettingsValue> writes = StartUpWrites(settings, change);
      for (const SettingsValue& w : writes) settings.WriteInteger(w.section, w.key, w.value);
      const std::string one_by_one = Text();
      put();
      settings.WriteIntegers(writes);
      EXPECT_EQ(Text(), one_by_one) << name << " change " << change;
      EXPECT_EQ(FolderEntries(), QStringList{"omaha.ini"});
    }
  }
}

TEST_F(SettingsFileTest, FailedWriteOfSeveralLeavesTheOldFileWhole) {
  const std::string old_text = "[Cash]\nfreak=5\n";
  // One by one, the first writes fit in the file size limit and the later ones do not.
  const auto run = [&](bool together) {
    Put(old_text);
    int status = 0;
    const std::string message = RunInChild(
        [&]() -> std::string {
          IgnoreFileSizeSignal();
          const rlimit limit{64, 64};
          if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "setrlimit failed";
          SettingsFile settings = Settings();
          const std::vector<SettingsValue> writes = StartUpWrites(settings, 0);
          try {
            if (together) {
              settings.WriteIntegers(writes);
            } else {
              for (const SettingsValue& w : writes)
                settings.WriteInteger(w.section, w.key, w.value);
            }
          } catch (const SettingsWriteError& error) {
            return error.what();
          }
          return "the write did not fail";
        },
        &status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return message;
  };
  const std::string one_by_one = run(false);
  ExpectNamesFile(one_by_one, "File too large");
  EXPECT_NE(Text(), old_text);  // the first writes were made
  EXPECT_EQ(run(true), one_by_one);
  EXPECT_EQ(Text(), old_text);
  EXPECT_EQ(FolderEntries(), QStringList{"omaha.ini"});

  // A name that cannot be written stops all of them.
  const SettingsValue writes[] = {{"Cash", "freak", 6}, {"Cash", "fr=eak", 7}};
  ExpectNamesFile(WriteError([&] { Settings().WriteIntegers(writes); }), "not valid");
  EXPECT_EQ(Text(), old_text);
}

TEST_F(SettingsFileTest, PathsThatAreNotUtf8AreKeptAsBytes) {
  // A folder name no text encoding can hold, from the environment to the system calls.
  const std::string config = QFile::encodeName(dir_.path()).toStdString() + "/cfg\xff\xfe";
  const ScopedEnv xdg("XDG_CONFIG_HOME", QByteArray::fromStdString(config));
  const std::string path = SettingsFile::DefaultPath();
  EXPECT_EQ(path, config + "/flopwright/omaha.ini");
  SettingsFile settings(path);
  settings.WriteInteger("Cash", "player", 777);
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(settings.ReadInteger("Cash", "player", 1200), 777);

  // And a file name of such bytes, as --ini gives it.
  const std::string named = config + "/x\xff.ini";
  SettingsFile(named).WriteInteger("Cash", "freak", 5);
  EXPECT_EQ(SettingsFile(named).ReadInteger("Cash", "freak", 0), 5);

  // Nothing was made under another spelling of the names.
  const auto entries = [](const std::string& folder) {
    std::set<std::string> names;
    if (DIR* d = ::opendir(folder.c_str())) {
      while (const dirent* e = ::readdir(d)) {
        if (std::string_view(e->d_name) != "." && std::string_view(e->d_name) != "..")
          names.insert(e->d_name);
      }
      ::closedir(d);
    }
    return names;
  };
  EXPECT_EQ(entries(QFile::encodeName(dir_.path()).toStdString()),
            std::set<std::string>{"cfg\xff\xfe"});
  EXPECT_EQ(entries(config), (std::set<std::string>{".x\xff.ini.lock", "flopwright", "x\xff.ini"}));
  // QTemporaryDir cannot remove names that are not text.
  for (const std::string& file :
       {path, config + "/flopwright/.omaha.ini.lock", named, config + "/.x\xff.ini.lock"}) {
    EXPECT_EQ(::unlink(file.c_str()), 0) << file;
  }
  EXPECT_EQ(::rmdir((config + "/flopwright").c_str()), 0);
  EXPECT_EQ(::rmdir(config.c_str()), 0);
}

// An editor that saves in place empties the file before it writes it again: start-up
// that comes in between must not take the empty file for the player's and write the
// defaults over what comes a moment later.
TEST_F(SettingsFileTest, StartUpWaitsOutAnEmptyFileThatIsBeingRewritten) {
  Put("");
  std::thread rewriter([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    Put("[Cash]\nplayer=777\n");
  });
  std::vector<SettingsValue> values;
  for (const SettingsKey& k : kSettingsKeys) values.push_back({k.section, k.key, k.default_value});
  Settings().ReadAndWriteBack(values);
  rewriter.join();
  const auto player = std::find_if(values.begin(), values.end(), [](const SettingsValue& v) {
    return v.section == "Cash" && v.key == "player";
  });
  ASSERT_NE(player, values.end());
  EXPECT_EQ(player->value, 777);
  EXPECT_NE(Text().find("player=777"), std::string::npos) << Text();

  // A file that stays empty is empty: it gets the defaults.
  Put("");
  for (size_t i = 0; i < values.size(); ++i) values[i].value = kSettingsKeys[i].default_value;
  Settings().ReadAndWriteBack(values);
  EXPECT_NE(Text().find("player=1200"), std::string::npos) << Text();
}

TEST_F(SettingsFileTest, FailedReadAtStartUpIsAnErrorAndWritesNothing) {
  const std::string old_text = "[Cash]\nplayer=777\n";
  const auto start_up = [&]() -> std::string {
    std::vector<SettingsValue> values;
    for (const SettingsKey& k : kSettingsKeys)
      values.push_back({k.section, k.key, k.default_value});
    try {
      Settings().ReadAndWriteBack(values);
    } catch (const SettingsReadError& error) {
      return error.what();
    }
    return "start-up did not fail";
  };
  // Unreadable by its mode (root reads it all the same, so only for a user).
  Put(old_text);
  if (::geteuid() != 0) {
    ASSERT_EQ(::chmod(QFile::encodeName(path_).constData(), 0200), 0);
    ExpectNamesFile(start_up(), "cannot be read");
    ASSERT_EQ(::chmod(QFile::encodeName(path_).constData(), 0600), 0);
    EXPECT_EQ(Text(), old_text);
  }
  // A folder in its place.
  ASSERT_TRUE(QFile::remove(path_));
  ASSERT_TRUE(QDir().mkpath(path_));
  ExpectNamesFile(start_up(), "is a folder");
  EXPECT_TRUE(QFileInfo(path_).isDir());
}

// Fault injection: the n-th call of one kind of system call fails.
enum class Call { open, read, write, fsync, rename, fchmod, flock, close };
constexpr const char* kCallNames[] = {"open",   "read",   "write", "fsync",
                                      "rename", "fchmod", "flock", "close"};
struct Injection {
  Call call;
  int nth;
  int seen = 0;
  bool fired = false;
};
Injection* injection = nullptr;

bool Fails(Call call) {
  if (injection == nullptr || injection->call != call || ++injection->seen != injection->nth)
    return false;
  injection->fired = true;
  return true;
}

// Puts the failing calls in place for its life.
class InjectedFaults {
 public:
  explicit InjectedFaults(Injection& one) {
    injection = &one;
    FileCalls& calls = SettingsFileCalls();
    calls.open = [](const char* path, int flags, mode_t mode) {
      if (Fails(Call::open)) return errno = EIO, -1;
      return SystemFileCalls().open(path, flags, mode);
    };
    calls.read = [](int fd, void* buffer, size_t size) -> ssize_t {
      if (Fails(Call::read)) return errno = EIO, -1;
      return SystemFileCalls().read(fd, buffer, size);
    };
    calls.write = [](int fd, const void* buffer, size_t size) -> ssize_t {
      if (Fails(Call::write)) return errno = ENOSPC, -1;
      return SystemFileCalls().write(fd, buffer, size);
    };
    calls.fsync = [](int fd) {
      if (Fails(Call::fsync)) return errno = EIO, -1;
      return SystemFileCalls().fsync(fd);
    };
    calls.rename = [](const char* from, const char* to) {
      if (Fails(Call::rename)) return errno = EIO, -1;
      return SystemFileCalls().rename(from, to);
    };
    calls.fchmod = [](int fd, mode_t mode) {
      if (Fails(Call::fchmod)) return errno = EPERM, -1;
      return SystemFileCalls().fchmod(fd, mode);
    };
    calls.flock = [](int fd, int operation) {
      if (Fails(Call::flock)) return errno = ENOLCK, -1;
      return SystemFileCalls().flock(fd, operation);
    };
    calls.close = [](int fd) {
      // Linux frees the descriptor also when close reports an error.
      if (Fails(Call::close)) return SystemFileCalls().close(fd), errno = EIO, -1;
      return SystemFileCalls().close(fd);
    };
  }
  ~InjectedFaults() {
    SettingsFileCalls() = SystemFileCalls();
    injection = nullptr;
  }
  InjectedFaults(const InjectedFaults&) = delete;
  InjectedFaults& operator=(const InjectedFaults&) = delete;
};

TEST_F(SettingsFileTest, EveryFailedSystemCallLeavesAWholeFileAndIsTold) {
  const std::string old_text = "; the player's\n[Cash]\nplayer=777\n";
  // Start-up over a file of the player's: the clean-up, the one read, the write-back.
  const auto start_up = [&] {
    std::vector<SettingsValue> values;
    for (const SettingsKey& k : kSettingsKeys)
      values.push_back({k.section, k.key, k.default_value});
    SettingsFile settings = Settings();
    settings.RemoveStrayTemporaryFiles();
    settings.ReadAndWriteBack(values);
  };
  // A change in play: one key written.
  const auto play = [&] { Settings().WriteInteger("Background", "Color", 2); };
  struct Scenario {
    const char* name;
    std::function<void()> run;
    // Failures that lose nothing and so are not told: the clean-up's lock (it removes
    // nothing then), the close of a descriptor only read, and of the lock once the new
    // file is in place.
    std::set<std::pair<Call, int>> nothing_to_tell;
  };
  const Scenario scenarios[] = {
      {"start-up",
       start_up,
       {{Call::open, 1}, {Call::flock, 1}, {Call::close, 1}, {Call::close, 2}, {Call::close, 4}}},
      {"play", play, {{Call::close, 1}, {Call::close, 3}}},
  };
  std::string table = "scenario  call    n  file  told\n";
  for (const Scenario& scenario : scenarios) {
    const auto told_by = [&]() -> std::string {
      try {
        scenario.run();
      } catch (const SettingsError& error) {
        return error.what();
      }
      return {};
    };
    Put(old_text);
    ASSERT_EQ(told_by(), "") << scenario.name;
    const std::string new_text = Text();
    ASSERT_NE(new_text, old_text);
    ASSERT_NE(new_text.find("player=777"), std::string::npos);
    for (int c = 0; c < 8; ++c) {
      for (int n = 1;; ++n) {
        Injection one{static_cast<Call>(c), n};
        Put(old_text);
        std::string told;
        {
          const InjectedFaults faults(one);
          told = told_by();
        }
        if (!one.fired) break;
        const std::string after = Text();
        const std::string file = after == old_text ? "old" : after == new_text ? "new" : "TORN";
        char row[64];
        std::snprintf(row, sizeof row, "%-9s %-7s %d  %-4s  ", scenario.name, kCallNames[c], n,
                      file.c_str());
        table += row + (told.empty() ? std::string("nothing") : told) + "\n";
        const std::string where =
            std::string(scenario.name) + " " + kCallNames[c] + " #" + std::to_string(n);
        EXPECT_EQ(told.empty(), scenario.nothing_to_tell.contains({one.call, n}))
            << where << ": " << told;
        EXPECT_EQ(after, told.empty() ? new_text : old_text) << where;
        if (!told.empty()) ExpectNamesFile(told, "");
        EXPECT_EQ(FolderEntries(), QStringList{"omaha.ini"}) << where;
      }
    }
  }
  std::cout << table;
}

// A write of the very bytes the file holds (most starts write every key back unchanged)
// leaves the file in place, with no temporary file and no sync: nothing is written, so a
// full disk fails nothing. What would have refused the replace still fails it.
TEST_F(SettingsFileTest, AWriteOfWhatTheFileHoldsLeavesItInPlaceAndFailsWhereAReplaceWould) {
  const auto start_up = [this] {
    std::vector<SettingsValue> values;
    for (const SettingsKey& k : kSettingsKeys)
      values.push_back({k.section, k.key, k.default_value});
    Settings().ReadAndWriteBack(values);
  };
  const auto inode = [this] {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path_).constData(), &info), 0);
    return info.st_ino;
  };
  start_up();  // the first start makes the file
  const std::string whole = Text();
  const ino_t made = inode();

  start_up();
  Settings().WriteInteger("Background", "Color", 0);  // the value it holds
  EXPECT_EQ(inode(), made) << "a write that changes nothing replaced the file";
  EXPECT_EQ(Text(), whole);
  {
    Injection full_disk{Call::write, 1};
    const InjectedFaults faults(full_disk);
    start_up();
    EXPECT_FALSE(full_disk.fired);
    ExpectNamesFile(WriteError([this] { Settings().WriteInteger("Background", "Color", 2); }),
                    "No space left");
  }
  EXPECT_EQ(Text(), whole);

  ASSERT_EQ(::chmod(QFile::encodeName(path_).constData(), 0444), 0);
  ExpectNamesFile(WriteError(start_up), "not writable");
  ExpectNamesFile(WriteError([this] { Settings().WriteInteger("Background", "Color", 0); }),
                  "not writable");
  ASSERT_EQ(::chmod(QFile::encodeName(path_).constData(), 0644), 0);
  // A folder that takes no new file; root is let through it, as by the replace's open.
  ASSERT_EQ(::chmod(QFile::encodeName(Folder()).constData(), 0555), 0);
  if (::geteuid() != 0) ExpectNamesFile(WriteError(start_up), "Permission denied");
  ASSERT_EQ(::chmod(QFile::encodeName(Folder()).constData(), 0755), 0);
  EXPECT_EQ(Text(), whole);
  EXPECT_EQ(FolderEntries(), QStringList{"omaha.ini"});
}

TEST_F(SettingsFileTest, TwoProgramsWritingDifferentKeysNeverRevertEachOther) {
  // Two windows: one changes only the background, the other only the card back, each
  // checking before and after every write that its own key still holds its last value;
  // and a third copy of the game starting again and again, writing every key back.
  const char* count_text = std::getenv("FLOPWRIGHT_TWO_WRITERS");
  const int writes = count_text != nullptr ? std::atoi(count_text) : 400;
  Put(kFreshFile);
  const pid_t starter = ::fork();
  if (starter == 0) {
    ::alarm(600);
    for (;;) {
      std::vector<SettingsValue> values;
      for (const SettingsKey& k : kSettingsKeys)
        values.push_back({k.section, k.key, k.default_value});
      try {
        Settings().ReadAndWriteBack(values);
      } catch (const SettingsError&) {
        ::_exit(1);
      }
    }
  }
  const char* keys[2][2] = {{"Background", "Color"}, {"Card", "back"}};
  pid_t children[2];
  int pipes[2][2];
  for (int w = 0; w < 2; ++w) {
    ASSERT_EQ(::pipe(pipes[w]), 0);
    children[w] = ::fork();
    if (children[w] == 0) {
      ::close(pipes[w][0]);
      ::alarm(600);
      SettingsFile settings = Settings();
      int landed = 0, reported = 0, reverted = 0;
      int32_t last = settings.ReadInteger(keys[w][0], keys[w][1], -1);
      for (int32_t value = 1; value <= writes; ++value) {
        if (settings.ReadInteger(keys[w][0], keys[w][1], -1) != last) ++reverted;
        try {
          settings.WriteInteger(keys[w][0], keys[w][1], value);
          last = value;
        } catch (const SettingsWriteError&) {
          ++reported;
          continue;
        }
        if (settings.ReadInteger(keys[w][0], keys[w][1], -1) == value) {
          ++landed;
        } else {
          ++reverted;
        }
      }
      const std::string report =
          std::to_string(landed) + " " + std::to_string(reported) + " " + std::to_string(reverted);
      ssize_t ignored = ::write(pipes[w][1], report.data(), report.size());
      (void)ignored;
      ::_exit(0);
    }
    ::close(pipes[w][1]);
  }
  for (int w = 0; w < 2; ++w) {
    char buffer[128] = {};
    const ssize_t size = ::read(pipes[w][0], buffer, sizeof buffer - 1);
    ::close(pipes[w][0]);
    int status = 0;
    ::waitpid(children[w], &status, 0);
    ASSERT_GT(size, 0);
    int landed = -1, reported = -1, reverted = -1;
    ASSERT_EQ(std::sscanf(buffer, "%d %d %d", &landed, &reported, &reverted), 3);
    std::cout << keys[w][0] << "/" << keys[w][1] << ": " << writes << " writes, " << landed
              << " landed, " << reported << " reported, " << reverted << " reverted\n";
    EXPECT_EQ(landed + reported, writes);
    EXPECT_EQ(reverted, 0);
  }
  int status = 0;
  EXPECT_EQ(::waitpid(starter, &status, WNOHANG), 0) << "a start-up failed";
  ::kill(starter, SIGKILL);
  ::waitpid(starter, nullptr, 0);
  EXPECT_EQ(Read("Background", "Color"), writes);
  EXPECT_EQ(Read("Card", "back"), writes);
  // The start-ups added no line: every key was there.
  EXPECT_EQ(Text().size(), kFreshFile.size() + 2 * (std::to_string(writes).size() - 1) - 1);
}

}  // namespace
}  // namespace flopwright
