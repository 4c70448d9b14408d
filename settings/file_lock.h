// SPDX-License-Identifier: GPL-3.0-or-later
// The advisory lock that every program of ours holds while it reads, changes and replaces
// one of our files (the settings, the statistics of all games), and the clean-up of the
// temporary files that writes cut short left beside such a file.
#pragma once

#include <string>

namespace flopwright {

// The lock file of the file at `target` (links already followed): ".NAME.lock" beside it.
// A lock file of its own survives the rename that replaces the file, so every program
// locks the same inode.
std::string LockFilePath(const std::string& target);

// Holds the lock of `target` for its lifetime.
class FileLock {
 public:
  // Empty `error()` when the lock is held. `wait` says whether to wait for another
  // program's write to end; without it, a lock held elsewhere is an error "busy".
  FileLock(const std::string& target, bool wait);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  std::string error_;
};

// Removes the temporary files that writes cut short (a kill, a power cut) left beside the
// file at `path`: regular files of the user named as ReplaceFile names them (".NAME" +
// ".flopwright-tmp-" and six letters or digits), under the file's lock, so none of a write
// in progress. Never follows a link there. When the lock cannot be had at once (another
// program is writing, or locking fails), nothing is removed this time.
void RemoveStrayTemporaryFiles(const std::string& path);

}  // namespace flopwright
