// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/file_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

#include "settings/atomic_file.h"
#include "settings/file_calls.h"

namespace flopwright {

namespace {

std::string ErrnoText(int error) {
  return std::generic_category().message(error);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

std::string LockFilePath(const std::string& target) {
  return FolderOf(target) + "/." + NameOf(target) + ".lock";
}

FileLock::FileLock(const std::string& target, bool wait) {
  const FileCalls& calls = SettingsFileCalls();
  const std::string path = LockFilePath(target);
  constexpr int kFlags = O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY;
  fd_ = calls.open(path.c_str(), O_RDWR | kFlags, 0666);
  // Another user's lock file, readable only: a read-only descriptor locks as well.
  if (fd_ < 0 && errno == EACCES) fd_ = calls.open(path.c_str(), O_RDONLY | kFlags, 0);
  if (fd_ < 0) {
    error_ = "its lock file cannot be opened (" + ErrnoText(errno) + ")";
    return;
  }
  int result = 0;
  do {
    result = calls.flock(fd_, wait ? LOCK_EX : LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) error_ = "it cannot be locked (" + ErrnoText(errno) + ")";
}

FileLock::~FileLock() {
  // The close releases the lock; the write it guarded is done, whatever the close says.
  if (fd_ >= 0) SettingsFileCalls().close(fd_);
}

void RemoveStrayTemporaryFiles(const std::string& path) {
  const std::optional<std::string> target = ResolveLinks(path);
  if (!target) return;
  const std::string folder_path = FolderOf(*target);
  const std::string target_name = NameOf(*target);
  struct stat folder_info {};
  // No folder yet: nothing was ever written, and the lock file is not made for nothing.
  if (::stat(folder_path.c_str(), &folder_info) != 0 || !S_ISDIR(folder_info.st_mode)) return;
  // Under the writes' lock no write of ours is in progress, so every temporary file found
  // is one that a killed write left. While another program writes, the clean-up waits for
  // the next start rather than holding this one up.
  const FileLock lock(*target, false);
  if (!lock.error().empty()) return;
  DIR* folder = ::opendir(folder_path.c_str());
  if (folder == nullptr) return;
  const int dir = ::dirfd(folder);
  while (const dirent* entry = ::readdir(folder)) {
    if (!IsTemporaryName(entry->d_name, target_name)) continue;
    const int fd =
        ::openat(dir, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) continue;  // a link, or no file of ours
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
      ::unlinkat(dir, entry->d_name, 0);
    }
    ::close(fd);
  }
  ::closedir(folder);
}

}  // namespace flopwright
