// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/statistics_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

#include "settings/atomic_file.h"
#include "settings/file_calls.h"
#include "settings/file_lock.h"
#include "settings/settings_file.h"

namespace flopwright {

namespace {

// Far beyond any real file (about 500 bytes); a larger one is not ours.
constexpr off_t kMaxBytes = 64 * 1024;

std::string ErrnoText(int error) {
  return std::generic_category().message(error);
}

// Reads the whole regular file; the reason it cannot, or nothing when it does not exist.
struct ReadResult {
  bool missing = false;
  std::string error;
  std::string text;
};
ReadResult ReadWhole(const std::string& path) {
  ReadResult result;
  const FileCalls& calls = SettingsFileCalls();
  // O_NONBLOCK keeps the open from waiting for a writer when a FIFO stands at the path; the type
  // is then checked on the descriptor, so the file examined is the one read.
  const int fd = calls.open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0);
  if (fd < 0) {
    // Only ENOENT counts as a missing file. ENOTDIR is an error here, unlike in ReadSettingsBytes.
    if (errno == ENOENT) {
      result.missing = true;
    } else {
      result.error = ErrnoText(errno);
    }
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    result.error = ErrnoText(errno);
  } else if (!S_ISREG(info.st_mode)) {
    result.error = "it is not a regular file";
  } else if (info.st_size > kMaxBytes) {
    result.error = "it is larger than a statistics file can be";
  } else {
    char buffer[4096];
    while (true) {
      const ssize_t count = calls.read(fd, buffer, sizeof buffer);
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) {
        result.error = ErrnoText(errno);
        break;
      }
      if (count == 0) break;
      result.text.append(buffer, static_cast<size_t>(count));
      // The file may grow after fstat, so the limit is checked again after each block. The text
      // read so far stays in the result, so callers must look at `error` before `text`.
      if (result.text.size() > static_cast<size_t>(kMaxBytes)) {
        result.error = "it is larger than a statistics file can be";
        break;
      }
    }
  }
  calls.close(fd);
  return result;
}

// Renames `path` to the first free "PATH.bad", "PATH.bad-2", ...: never over a file.
std::optional<std::string> MoveAside(const std::string& path) {
  // Tries ".bad", ".bad-2" and so on up to ".bad-999", then gives up.
  for (int n = 1; n < 1000; ++n) {
    const std::string aside = path + (n == 1 ? ".bad" : ".bad-" + std::to_string(n));
    // RENAME_NOREPLACE makes the test for a free name and the rename one step, so a file created
    // in between is not lost.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
      return aside;
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

// "/a/b.txt" gives "/a"; "/b.txt" gives "/", where the plain substr would be empty.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

}  // namespace

std::string AllTimeStatistics::DefaultPath() {
  return DataFolder() + "/flopwright/statistics.txt";
}

const stats::Figures& AllTimeStatistics::Figures() {
  if (!loaded_) Load();
  return figures_;
}

void AllTimeStatistics::AddHand(const stats::Figures& hand) {
  unwritten_ += hand;
  has_unwritten_ = true;
  figures_ += hand;
}

void AllTimeStatistics::Flush() {
  Update(false);
}

void AllTimeStatistics::Reset() {
  Update(true);
}

void AllTimeStatistics::RemoveStrayTemporaryFiles() const {
  flopwright::RemoveStrayTemporaryFiles(path_);
}

void AllTimeStatistics::Load() {
  loaded_ = true;
  // The lock only keeps the moving aside of a bad file from crossing another program's
  // write; a read goes ahead without it (a folder not made yet, one that takes no file).
  const std::optional<std::string> target = ResolveLinks(path_);
  const FileLock lock(target.value_or(path_), true);
  in_file_ = {};
  ReadFile(in_file_);
  figures_ = in_file_;
  figures_ += unwritten_;
}

bool AllTimeStatistics::ReadFile(stats::Figures& figures) {
  figures = {};
  const ReadResult read = ReadWhole(path_);
  if (read.missing) return true;
  std::string problem = read.error;
  if (problem.empty()) {
    if (std::optional<stats::Figures> parsed = stats::ParseFiguresText(read.text)) {
      figures = *parsed;
      return true;
    }
    problem = "it does not hold the statistics";
  }
  if (const std::optional<std::string> aside = MoveAside(path_)) {
    notice_ = "The statistics file \"" + path_ + "\" could not be used (" + problem +
              "); it has been kept as \"" + *aside + "\", and the statistics of all games " +
              "start afresh.";
    write_failed_ = false;
    return true;
  }
  writable_ = false;
  notice_ = "The statistics file \"" + path_ + "\" could not be used (" + problem +
            ") nor moved aside (" + ErrnoText(errno) + "); it is left as it is, and the " +
            "statistics of all games are kept for this session only.";
  return false;
}

void AllTimeStatistics::Update(bool reset) {
  loaded_ = true;
  if (reset) {
    unwritten_ = {};
    has_unwritten_ = false;
  }
  // A bad file that could not be moved aside: the figures live in this session only.
  const std::string failure = writable_ ? ReadAndWrite(reset) : std::string();
  figures_ = in_file_;
  figures_ += unwritten_;
  // A bad load's notice stays until a write fails; a write that works again clears a
  // failed write's notice.
  if (!failure.empty()) {
    WriteFailed(failure);
  } else if (write_failed_ && writable_) {
    notice_.clear();
    write_failed_ = false;
  }
}

std::string AllTimeStatistics::ReadAndWrite(bool reset) {
  if (!MakeFolders(FolderOf(path_))) return "its folder cannot be made (" + ErrnoText(errno) + ")";
  const std::optional<std::string> target = ResolveLinks(path_);
  if (!target) return "too many symbolic links";
  // Held from before the read to after the rename: what another program wrote in between
  // is read here and kept, and its next write reads this one's.
  const FileLock lock(*target, true);
  if (!lock.error().empty()) return lock.error();
  stats::Figures now{};
  const bool usable = ReadFile(now);
  in_file_ = now;
  // Nothing of ours to add: the file read is the figures, and no sync is spent.
  if (!usable || (!reset && !has_unwritten_)) return {};
  stats::Figures written{};
  if (!reset) {
    written = now;
    written += unwritten_;
  }
  std::string failure = ReplaceFile(*target, stats::FiguresText(written));
  if (failure.empty()) {
    in_file_ = written;
    unwritten_ = {};
    has_unwritten_ = false;
  }
  return failure;
}

void AllTimeStatistics::WriteFailed(const std::string& failure) {
  notice_ = "The statistics file \"" + path_ + "\" cannot be written: " + failure + ".";
  write_failed_ = true;
}

}  // namespace flopwright
