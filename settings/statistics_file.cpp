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
  // The old totals must be in memory first, or Save would replace them with this one hand.
  if (!loaded_) Load();
  figures_ += hand;
  Save();
}

void AllTimeStatistics::Reset() {
  // Loads even though the figures are dropped next: an unusable file is thus moved aside, or
  // writing switched off, before Save can replace it.
  if (!loaded_) Load();
  figures_ = {};
  Save();
}

void AllTimeStatistics::Load() {
  // Set before the read, so a failed load is not tried again and the figures in memory count from
  // here on.
  loaded_ = true;
  figures_ = {};
  const ReadResult read = ReadWhole(path_);
  if (read.missing) return;
  std::string problem = read.error;
  if (problem.empty()) {
    if (std::optional<stats::Figures> figures = stats::ParseFiguresText(read.text)) {
      figures_ = *figures;
      return;
    }
    problem = "it does not hold the statistics";
  }
  // Once the bad file is moved, its path is free and the next Save creates a new one there.
  if (const std::optional<std::string> aside = MoveAside(path_)) {
    notice_ = "The statistics file \"" + path_ + "\" could not be used (" + problem +
              "); it has been kept as \"" + *aside + "\", and the statistics of all games " +
              "start afresh.";
  } else {
    // Stops Save from overwriting the file that could not be moved; AddHand and Reset still change
    // the figures in memory.
    writable_ = false;
    notice_ = "The statistics file \"" + path_ + "\" could not be used (" + problem +
              ") nor moved aside (" + ErrnoText(errno) + "); it is left as it is, and the " +
              "statistics of all games are kept for this session only.";
  }
}

void AllTimeStatistics::Save() {
  if (!writable_) return;
  std::string failure;
  if (!MakeFolders(FolderOf(path_))) {
    failure = "its folder cannot be made (" + ErrnoText(errno) + ")";
  } else if (const std::optional<std::string> target = ResolveLinks(path_); !target) {
    failure = "too many symbolic links";
  } else {
    // An empty string from ReplaceFile means success. It gets the resolved target, so a symbolic
    // link at the path stays a link.
    failure = ReplaceFile(*target, stats::FiguresText(figures_));
  }
  // A bad load's notice stays until a write fails; a write that works again clears a
  // failed write's notice.
  if (!failure.empty()) {
    notice_ = "The statistics file \"" + path_ + "\" cannot be written: " + failure + ".";
    write_failed_ = true;
  } else if (write_failed_) {
    notice_.clear();
    write_failed_ = false;
  }
}

}  // namespace flopwright
