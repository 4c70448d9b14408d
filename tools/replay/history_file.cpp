// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/history_file.h"

#include <sys/stat.h>

#include <cstdlib>
#include <optional>

#include "settings/atomic_file.h"

namespace flopwright::replay {
namespace {

// The path with its links followed and its folder spelled canonically, for a file that may
// not exist yet.
std::string Canonical(const std::string& path) {
  std::string resolved = ResolveLinks(path).value_or(AbsolutePath(path));
  const std::size_t slash = resolved.find_last_of('/');
  if (slash == std::string::npos) return resolved;
  const std::string folder = slash == 0 ? "/" : resolved.substr(0, slash);
  char* real = ::realpath(folder.c_str(), nullptr);
  if (real == nullptr) return resolved;
  std::string canonical = real;
  std::free(real);
  if (!canonical.ends_with('/')) canonical += '/';
  return canonical + resolved.substr(slash + 1);
}

}  // namespace

std::string WriteHistoryFile(const std::string& path, std::string_view text) {
  const std::optional<std::string> target = ResolveLinks(path);
  if (!target) return "too many symbolic links";
  return ReplaceFile(*target, text);
}

bool NameSameFile(const std::string& a, const std::string& b) {
  if (AbsolutePath(a) == AbsolutePath(b)) return true;
  struct stat info_a {};
  struct stat info_b {};
  if (::stat(a.c_str(), &info_a) == 0 && ::stat(b.c_str(), &info_b) == 0) {
    return info_a.st_dev == info_b.st_dev && info_a.st_ino == info_b.st_ino;
  }
  return Canonical(a) == Canonical(b);
}

}  // namespace flopwright::replay
