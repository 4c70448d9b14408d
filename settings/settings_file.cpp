// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "decimal.h"

namespace flopwright {
namespace {

// Deeper than any sane chain of links; stops a loop of dangling links.
constexpr int kMaxLinkDepth = 40;

// A write's temporary file: the target's name, a dot and six of these (QSaveFile's
// pattern too, which earlier versions used).
constexpr std::string_view kSuffixCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kSuffixLength = 6;

QString ErrnoText(int error) {
  return QString::fromStdString(std::generic_category().message(error));
}

[[noreturn]] void ThrowWriteError(const QString& shown_path, const QString& reason) {
  throw SettingsWriteError(QStringLiteral("The settings file \"%1\" cannot be written: %2.")
                               .arg(shown_path, reason)
                               .toStdString());
}

// $XDG_CONFIG_HOME, else $HOME/.config, each only when absolute (the XDG rules call a
// relative one invalid), else the .config folder in the account's home.
QString ConfigFolder() {
  const QString config_home = QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
  if (QDir::isAbsolutePath(config_home)) return config_home;
  QString home = QFile::decodeName(qgetenv("HOME"));
  if (!QDir::isAbsolutePath(home)) {
    const passwd* account = ::getpwuid(::getuid());
    home = account != nullptr ? QFile::decodeName(account->pw_dir) : QString();
    if (!QDir::isAbsolutePath(home)) home = QDir::rootPath();
  }
  return QDir::cleanPath(home) + QStringLiteral("/.config");
}

// The file a write must replace. A rename over the name it is given would turn a symbolic
// link into a regular file; so links are followed here, also dangling ones, whose target
// the write then creates.
std::optional<QString> ResolveLinks(const QString& path) {
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  if (!canonical.isEmpty()) return canonical;
  QString current = info.absoluteFilePath();
  for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
    const QFileInfo link(current);
    if (!link.isSymLink()) return current;
    current = link.symLinkTarget();
  }
  return std::nullopt;
}

bool IsTemporaryName(std::string_view name, std::string_view target_name) {
  if (name.size() != target_name.size() + 1 + kSuffixLength || !name.starts_with(target_name) ||
      name[target_name.size()] != '.') {
    return false;
  }
  return std::all_of(name.end() - kSuffixLength, name.end(),
                     [](char c) { return kSuffixCharacters.find(c) != std::string_view::npos; });
}

// The temporary file of a write, removed again unless it has become the file.
struct PendingFile {
  int fd = -1;
  std::string path;
  PendingFile() = default;
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile() {
    if (fd >= 0) ::close(fd);
    if (!path.empty()) ::unlink(path.c_str());
  }
};

// The new text goes to a temporary file beside the target, which is renamed over it only
// after every byte is written and synced; on any failure the old file stays.
void ReplaceFile(const QString& target, std::string_view data, const QString& shown_path) {
  const std::string target_path = QFile::encodeName(target).toStdString();
  struct stat old {};
  const bool exists = ::stat(target_path.c_str(), &old) == 0;
  // A file its owner made read-only is left alone, though the rename could replace it.
  if (exists && ::faccessat(AT_FDCWD, target_path.c_str(), W_OK, AT_EACCESS) != 0 &&
      (errno == EACCES || errno == EPERM)) {
    ThrowWriteError(shown_path, QStringLiteral("it is not writable"));
  }
  // Made here rather than by mkstemp, so that a new file gets its permissions from the
  // umask without the process changing its umask.
  PendingFile temp;
  for (int attempt = 0; temp.fd < 0; ++attempt) {
    temp.path = target_path + '.';
    for (size_t i = 0; i < kSuffixLength; ++i) {
      temp.path += kSuffixCharacters[QRandomGenerator::global()->bounded(
          static_cast<quint32>(kSuffixCharacters.size()))];
    }
    temp.fd = ::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (temp.fd < 0 && (errno != EEXIST || attempt == 99)) {
      const int error = errno;
      temp.path.clear();
      ThrowWriteError(shown_path, ErrnoText(error));
    }
  }
  // Held until the rename, so that another copy of the game starting meanwhile does not
  // take this file for a leftover.
  ::flock(temp.fd, LOCK_EX);
  if (exists && ::fchmod(temp.fd, old.st_mode & 0777) != 0) {
    ThrowWriteError(shown_path, ErrnoText(errno));
  }
  for (size_t done = 0; done < data.size();) {
    // After a short write (file size limit, full disk) the next call fails and says why.
    const ssize_t count = ::write(temp.fd, data.data() + done, data.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) ThrowWriteError(shown_path, ErrnoText(count < 0 ? errno : ENOSPC));
    done += static_cast<size_t>(count);
  }
  // The one sync of the write; a full disk or a failing device may show only here. A file
  // system that cannot sync at all (EINVAL) has nothing to report.
  if (::fsync(temp.fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
    ThrowWriteError(shown_path, ErrnoText(errno));
  }
  if (::rename(temp.path.c_str(), target_path.c_str()) != 0) {
    ThrowWriteError(shown_path, ErrnoText(errno));
  }
  temp.path.clear();
}

}  // namespace

SettingsFile::SettingsFile(QString path) : path_(std::move(path)) {}

QString SettingsFile::DefaultPath() {
  return ConfigFolder() + QStringLiteral("/flopwright/omaha.ini");
}

int32_t SettingsFile::ReadInteger(std::string_view section, std::string_view key,
                                  int32_t default_value) {
  if (!IsValidIniName(section, ']') || !IsValidIniName(key, '=')) return default_value;
  try {
    const SettingsBytes file = ReadSettingsBytes(QFile::encodeName(path_).toStdString());
    if (file.state != SettingsBytes::State::Read) return default_value;
    const std::optional<std::string_view> value = FindIniValue(file.data, section, key);
    if (!value) return default_value;
    return ParseSettingsInteger(*value).value_or(default_value);
  } catch (const std::bad_alloc&) {
    return default_value;
  }
}

void SettingsFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
  const SettingsValue one{section, key, value};
  WriteIntegers({&one, 1});
}

void SettingsFile::WriteIntegers(std::span<const SettingsValue> values) {
  const QString shown_path = QFileInfo(path_).absoluteFilePath();
  for (const SettingsValue& v : values) {
    if (!IsValidIniName(v.section, ']') || !IsValidIniName(v.key, '=')) {
      ThrowWriteError(shown_path, QStringLiteral("the section or key name is not valid"));
    }
  }
  if (values.empty()) return;
  try {
    const std::optional<QString> target = ResolveLinks(path_);
    if (!target) ThrowWriteError(shown_path, QStringLiteral("too many symbolic links"));
    const QString folder = QFileInfo(*target).absolutePath();
    if (!QDir().mkpath(folder)) {
      ThrowWriteError(shown_path, QStringLiteral("the folder \"%1\" cannot be made").arg(folder));
    }
    SettingsBytes file = ReadSettingsBytes(QFile::encodeName(*target).toStdString());
    if (file.state == SettingsBytes::State::Unusable) {
      ThrowWriteError(shown_path, QString::fromStdString(file.reason));
    }
    std::string text = std::move(file.data);
    for (const SettingsValue& v : values) {
      text = SetIniValue(text, v.section, v.key, Decimal(v.value));
      // A file the game reads must stay one it reads after the game's own writes.
      if (text.size() > kMaxSettingsFileSize) {
        ThrowWriteError(
            shown_path,
            QStringLiteral("it would grow larger than %1 bytes").arg(kMaxSettingsFileSize));
      }
    }
    ReplaceFile(*target, text, shown_path);
  } catch (const std::bad_alloc&) {
    ThrowWriteError(shown_path, QStringLiteral("out of memory"));
  }
}

void SettingsFile::RemoveStrayTemporaryFiles() const {
  const std::optional<QString> target = ResolveLinks(path_);
  if (!target) return;
  const QFileInfo target_info(*target);
  const std::string target_name = QFile::encodeName(target_info.fileName()).toStdString();
  DIR* folder = ::opendir(QFile::encodeName(target_info.absolutePath()).constData());
  if (folder == nullptr) return;
  const int dir = ::dirfd(folder);
  while (const dirent* entry = ::readdir(folder)) {
    if (!IsTemporaryName(entry->d_name, target_name)) continue;
    const int fd =
        ::openat(dir, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) continue;  // a link, or no file of ours
    struct stat info {};
    // A write in progress holds its file locked.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      ::unlinkat(dir, entry->d_name, 0);
    }
    ::close(fd);
  }
  ::closedir(folder);
}

void IgnoreFileSizeSignal() {
  ::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace flopwright
