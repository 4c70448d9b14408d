// SPDX-License-Identifier: GPL-3.0-or-later
// The system calls that read and replace the settings file, called through one table so
// that the tests can make the n-th call of any of them fail and check what the player is
// told and what is left on disk.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace flopwright {

struct FileCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*read)(int fd, void* buffer, std::size_t size);
  ssize_t (*write)(int fd, const void* buffer, std::size_t size);
  int (*fsync)(int fd);
  int (*rename)(const char* from, const char* to);
  int (*fchmod)(int fd, mode_t mode);
  int (*flock)(int fd, int operation);
  int (*close)(int fd);
};

// The calls in use: the system's own unless a test has replaced some.
FileCalls& SettingsFileCalls();
// The system's own calls, for a test to put back or to call through.
const FileCalls& SystemFileCalls();

}  // namespace flopwright
