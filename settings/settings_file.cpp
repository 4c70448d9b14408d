// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "game/decimal.h"
#include "settings/atomic_file.h"
#include "settings/file_calls.h"
#include "settings/file_lock.h"

namespace flopwright {

namespace {
// How long start-up watches an empty settings file for another program's rewrite: five
// looks 20 ms apart, a tenth of a second only when the file is empty.
constexpr int kEmptyFileLooks = 5;
constexpr std::chrono::milliseconds kEmptyFileWait{20};
}  // namespace
namespace {

[[noreturn]] void ThrowWriteError(const std::string& shown_path, const std::string& reason) {
  throw SettingsWriteError("The settings file \"" + shown_path + "\" cannot be written: " + reason +
                           ".");
}

[[noreturn]] void ThrowReadError(const std::string& shown_path, const std::string& reason) {
  throw SettingsReadError("The settings file \"" + shown_path + "\" cannot be read: " + reason +
                          ".");
}

bool IsAbsolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

// The path without empty, "." and ".." parts or a slash at the end, as bytes.
std::string CleanPath(const std::string& path) {
  std::vector<std::string> parts;
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string clean;
  for (const std::string& part : parts) clean += '/' + part;
  return clean.empty() ? "/" : clean;
}

// The XDG folder that `variable` names, else `under_home` in $HOME, each only when
// absolute (the XDG rules call a relative one invalid), else in the account's home.
std::string XdgFolder(const char* variable, const char* under_home) {
  const char* xdg_home = std::getenv(variable);
  if (IsAbsolute(xdg_home)) return xdg_home;
  std::string home;
  if (const char* env_home = std::getenv("HOME"); IsAbsolute(env_home)) {
    home = env_home;
  } else {
    const passwd* account = ::getpwuid(::getuid());
    home = account != nullptr && IsAbsolute(account->pw_dir) ? account->pw_dir : "/";
  }
  home = CleanPath(home);
  return (home == "/" ? "" : home) + under_home;
}

// $XDG_CONFIG_HOME, else $HOME/.config.
std::string ConfigFolder() {
  return XdgFolder("XDG_CONFIG_HOME", "/.config");
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

}  // namespace

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)) {}

std::string DataFolder() {
  return XdgFolder("XDG_DATA_HOME", "/.local/share");
}

std::string SettingsFile::DefaultPath() {
  return ConfigFolder() + "/flopwright/omaha.ini";
}

namespace {

// The values of the keys that the file's text holds; the others keep theirs.
void TakeValues(std::string_view text, std::span<SettingsValue> values) {
  for (SettingsValue& v : values) {
    if (!IsValidIniName(v.section, ']') || !IsValidIniName(v.key, '=')) continue;
    const std::optional<std::string_view> value = FindIniValue(text, v.section, v.key);
    if (value) v.value = ParseSettingsInteger(*value).value_or(v.value);
  }
}

}  // namespace

void SettingsFile::ReadIntegers(std::span<SettingsValue> values) {
  const std::string shown_path = AbsolutePath(path_);
  try {
    const SettingsBytes file = ReadSettingsBytes(path_);
    if (file.state == SettingsBytes::State::Unusable) ThrowReadError(shown_path, file.reason);
    if (file.state == SettingsBytes::State::Read) TakeValues(file.data, values);
  } catch (const std::bad_alloc&) {
    ThrowReadError(shown_path, "out of memory");
  }
}

int32_t SettingsFile::ReadInteger(std::string_view section, std::string_view key,
                                  int32_t default_value) {
  SettingsValue value{section, key, default_value};
  try {
    ReadIntegers({&value, 1});
  } catch (const SettingsReadError&) {
    return default_value;
  }
  return value.value;
}

void SettingsFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
  const SettingsValue one{section, key, value};
  WriteIntegers({&one, 1});
}

void SettingsFile::WriteIntegers(std::span<const SettingsValue> values) {
  Update({}, values);
}

void SettingsFile::ReadAndWriteBack(std::span<SettingsValue> values) {
  Update(values, values);
}

void SettingsFile::ReadAndWriteBack(std::span<SettingsValue> values,
                                    std::span<SettingsValue> also_read) {
  std::vector<SettingsValue> all(values.begin(), values.end());
  all.insert(all.end(), also_read.begin(), also_read.end());
  const std::span<SettingsValue> read(all);
  // The written values alias the read ones, so what goes back is what was read.
  Update(read, read.first(values.size()));
  std::copy_n(all.begin(), values.size(), values.begin());
  std::copy(all.begin() + static_cast<std::ptrdiff_t>(values.size()), all.end(), also_read.begin());
}

void SettingsFile::Update(std::span<SettingsValue> read_into,
                          std::span<const SettingsValue> writes) {
  const std::string shown_path = AbsolutePath(path_);
  for (const SettingsValue& v : writes) {
    if (!IsValidIniName(v.section, ']') || !IsValidIniName(v.key, '=')) {
      ThrowWriteError(shown_path, "the section or key name is not valid");
    }
  }
  if (writes.empty()) return;
  try {
    const std::optional<std::string> target = ResolveLinks(path_);
    if (!target) ThrowWriteError(shown_path, "too many symbolic links");
    const std::string folder = FolderOf(*target);
    if (!MakeFolders(folder)) {
      ThrowWriteError(shown_path, "the folder \"" + folder + "\" cannot be made");
    }
    // Held from before the read to after the rename: the file read is the file replaced,
    // and a write of another key by another program lands before or after this one whole.
    const FileLock lock(*target, true);
    if (!lock.error().empty()) ThrowWriteError(shown_path, lock.error());
    SettingsBytes file = ReadSettingsBytes(*target);
    // An empty file that is there may be another program's rewrite in place, caught between
    // its truncation and its write: start-up looks again a few times before it takes the
    // file for empty and writes the defaults into it.
    for (int look = 0; look < kEmptyFileLooks && !read_into.empty() &&
                       file.state == SettingsBytes::State::Read && file.data.empty();
         ++look) {
      std::this_thread::sleep_for(kEmptyFileWait);
      file = ReadSettingsBytes(*target);
    }
    if (file.state == SettingsBytes::State::Unusable) {
      // What start-up could not read, it must not write over.
      if (!read_into.empty()) ThrowReadError(shown_path, file.reason);
      ThrowWriteError(shown_path, file.reason);
    }
    // `writes` may be `read_into` itself: the values read are the values written.
    TakeValues(file.data, read_into);
    std::string text = file.data;
    for (const SettingsValue& v : writes) {
      text = SetIniValue(text, v.section, v.key, Decimal(v.value));
      // A file the game reads must stay one it reads after the game's own writes.
      if (text.size() > kMaxSettingsFileSize) {
        ThrowWriteError(shown_path, "it would grow larger than " +
                                        std::to_string(kMaxSettingsFileSize) + " bytes");
      }
    }
    // Start-up writes every key back, and mostly the file holds them all already: bytes the
    // file holds are not written again, for a replace costs a sync of the disk. What would
    // have failed the replace before it wrote anything still fails the write.
    const std::string failure =
        text == file.data ? CheckReplaceable(*target) : ReplaceFile(*target, text);
    if (!failure.empty()) ThrowWriteError(shown_path, failure);
  } catch (const std::bad_alloc&) {
    ThrowWriteError(shown_path, "out of memory");
  }
}

void SettingsFile::RemoveStrayTemporaryFiles() const {
  flopwright::RemoveStrayTemporaryFiles(path_);
}

void IgnoreFileSizeSignal() {
  ::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace flopwright
