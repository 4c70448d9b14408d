// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/atomic_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "settings/file_calls.h"

namespace flopwright {
namespace {

// Deeper than any sane chain of links; stops a loop of dangling links.
constexpr int kMaxLinkDepth = 40;

constexpr std::string_view kTemporaryMark = ".flopwright-tmp-";
constexpr std::string_view kSuffixCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixLength = 6;

std::string ErrnoText(int error) {
  return std::generic_category().message(error);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string RandomSuffix() {
  unsigned char bytes[kSuffixLength] = {};
  // Without the random source the name is still unique enough: O_EXCL tries again.
  if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(std::rand());
  }
  std::string suffix;
  for (unsigned char b : bytes) suffix += kSuffixCharacters[b % kSuffixCharacters.size()];
  return suffix;
}

// The temporary file of a write, removed again unless it has become the file.
struct PendingFile {
  int fd = -1;
  std::string path;
  PendingFile() = default;
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile() {
    if (fd >= 0) SettingsFileCalls().close(fd);
    if (!path.empty()) ::unlink(path.c_str());
  }
};

}  // namespace

std::string AbsolutePath(const std::string& path) {
  if (path.starts_with('/')) return path;
  std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
  if (!cwd) return path;
  std::string absolute = cwd.get();
  if (!absolute.ends_with('/')) absolute += '/';
  return absolute + (path.starts_with("./") ? path.substr(2) : path);
}

std::optional<std::string> ResolveLinks(const std::string& path) {
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    std::string resolved = real;
    std::free(real);
    return resolved;
  }
  std::string current = AbsolutePath(path);
  for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
    char target[PATH_MAX];
    const ssize_t size = ::readlink(current.c_str(), target, sizeof target);
    if (size < 0 || static_cast<std::size_t>(size) >= sizeof target) return current;
    std::string next(target, static_cast<std::size_t>(size));
    if (next.starts_with('/')) {
      current = std::move(next);
    } else {
      current = FolderOf(current);
      current += '/';
      current += next;
    }
  }
  return std::nullopt;
}

bool MakeFolders(const std::string& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
  for (std::size_t at = 1; at <= folder.size(); ++at) {
    if (at < folder.size() && folder[at] != '/') continue;
    const std::string part = folder.substr(0, at);
    if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string TemporaryName(std::string_view target_name, std::string_view suffix) {
  return '.' + std::string(target_name) + std::string(kTemporaryMark) + std::string(suffix);
}

bool IsTemporaryName(std::string_view name, std::string_view target_name) {
  const std::size_t stem = 1 + target_name.size() + kTemporaryMark.size();
  if (name.size() != stem + kSuffixLength || !name.starts_with('.') ||
      name.substr(1, target_name.size()) != target_name ||
      name.substr(1 + target_name.size(), kTemporaryMark.size()) != kTemporaryMark) {
    return false;
  }
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(stem), name.end(),
                     [](char c) { return kSuffixCharacters.find(c) != std::string_view::npos; });
}

namespace {
// Why the file at `target`, as stat found it, must not be replaced; empty when it may be.
std::string Refusal(const std::string& target, bool exists, const struct stat& old) {
  if (exists && S_ISDIR(old.st_mode)) return "it is a folder, not a file";
  // A rename would put a regular file in the place of a FIFO or a device.
  if (exists && !S_ISREG(old.st_mode)) return "it is not a regular file";
  // A file its owner made read-only is left alone, though the rename could replace it and
  // root passes every access check.
  if (exists && ((old.st_mode & S_IWUSR) == 0 ||
                 (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 &&
                  (errno == EACCES || errno == EPERM)))) {
    return "it is not writable";
  }
  return {};
}
}  // namespace

std::string CheckReplaceable(const std::string& target) {
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (std::string refused = Refusal(target, exists, old); !refused.empty()) return refused;
  // The folder must take the temporary file (a read-only file system, a folder of another
  // user's), as the open of ReplaceFile would find.
  if (::faccessat(AT_FDCWD, FolderOf(target).c_str(), W_OK | X_OK, AT_EACCESS) != 0)
    return ErrnoText(errno);
  return {};
}

std::string ReplaceFile(const std::string& target, std::string_view data) {
  bool given = false;
  return ReplaceFileFrom(target, [&]() -> std::string_view {
    if (given) return {};
    given = true;
    return data;
  });
}

std::string ReplaceFileFrom(const std::string& target, const FilePieces& next) {
  const FileCalls& calls = SettingsFileCalls();
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (std::string refused = Refusal(target, exists, old); !refused.empty()) return refused;
  const std::string folder = FolderOf(target);
  const std::string name = NameOf(target);
  // Made here rather than by mkstemp, so that a new file gets its permissions from the
  // umask without the process changing its umask.
  PendingFile temp;
  for (int attempt = 0; temp.fd < 0; ++attempt) {
    temp.path = folder + '/' + TemporaryName(name, RandomSuffix());
    temp.fd = calls.open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (temp.fd < 0 && (errno != EEXIST || attempt == 99)) {
      const int error = errno;
      temp.path.clear();
      return ErrnoText(error);
    }
  }
  if (exists && calls.fchmod(temp.fd, old.st_mode & 0777) != 0) return ErrnoText(errno);
  for (std::string_view data = next(); !data.empty(); data = next()) {
    for (std::size_t done = 0; done < data.size();) {
      // After a short write (file size limit, full disk) the next call fails and says why.
      const ssize_t count = calls.write(temp.fd, data.data() + done, data.size() - done);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return ErrnoText(count < 0 ? errno : ENOSPC);
      done += static_cast<std::size_t>(count);
    }
  }
  // The one sync of the write; a full disk or a failing device may show only here. A file
  // system that cannot sync at all (EINVAL) has nothing to report.
  if (calls.fsync(temp.fd) != 0 && errno != EINVAL && errno != ENOTSUP) return ErrnoText(errno);
  // Some file systems (NFS) report a failed write only at the close.
  const int fd = temp.fd;
  temp.fd = -1;
  if (calls.close(fd) != 0) return ErrnoText(errno);
  if (calls.rename(temp.path.c_str(), target.c_str()) != 0) return ErrnoText(errno);
  temp.path.clear();
  return {};
}

namespace {
// The path with its links followed and its folder spelled canonically, for a file that may
// not exist yet.
std::string Canonical(const std::string& path) {
  std::string resolved = ResolveLinks(path).value_or(AbsolutePath(path));
  const std::string folder = FolderOf(resolved);
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(folder.c_str(), nullptr), &std::free);
  if (!real) return resolved;
  std::string canonical = real.get();
  if (!canonical.ends_with('/')) canonical += '/';
  return canonical + NameOf(resolved);
}
}  // namespace

bool NameSameFile(const std::string& a, const std::string& b) {
  if (AbsolutePath(a) == AbsolutePath(b)) return true;
  struct stat info_a {};
  struct stat info_b {};
  if (::stat(a.c_str(), &info_a) == 0 && ::stat(b.c_str(), &info_b) == 0)
    return info_a.st_dev == info_b.st_dev && info_a.st_ino == info_b.st_ino;
  return Canonical(a) == Canonical(b);
}

std::string WriteNamedFile(const std::string& path, std::span<const OwnFile> own,
                           const FilePieces& next) {
  for (const OwnFile& file : own)
    if (!file.path.empty() && NameSameFile(path, file.path))
      return "it is the game's " + std::string(file.what);
  const std::optional<std::string> target = ResolveLinks(path);
  if (!target) return "too many symbolic links";
  return ReplaceFileFrom(*target, next);
}

}  // namespace flopwright
