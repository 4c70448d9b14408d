// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/file_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace flopwright {
namespace {

// The system's open is variadic, so its address does not fit the table's three-argument pointer.
int SystemOpen(const char* path, int flags, mode_t mode) {
  return ::open(path, flags, mode);
}
ssize_t SystemRead(int fd, void* buffer, std::size_t size) {
  return ::read(fd, buffer, size);
}
ssize_t SystemWrite(int fd, const void* buffer, std::size_t size) {
  return ::write(fd, buffer, size);
}
int SystemFsync(int fd) {
  return ::fsync(fd);
}
int SystemRename(const char* from, const char* to) {
  return std::rename(from, to);
}
int SystemFchmod(int fd, mode_t mode) {
  return ::fchmod(fd, mode);
}
int SystemFlock(int fd, int operation) {
  return ::flock(fd, operation);
}
int SystemClose(int fd) {
  return ::close(fd);
}

// The order follows the fields of FileCalls. Fsync and close have the same signature, so swapping
// those two would still compile.
constexpr FileCalls kSystemCalls = {SystemOpen,   SystemRead,   SystemWrite, SystemFsync,
                                    SystemRename, SystemFchmod, SystemFlock, SystemClose};

}  // namespace

// Hands out one mutable table, filled on the first call and shared by its callers. A replaced
// pointer stays in effect until it is put back.
FileCalls& SettingsFileCalls() {
  static FileCalls calls = kSystemCalls;
  return calls;
}

const FileCalls& SystemFileCalls() {
  return kSystemCalls;
}

}  // namespace flopwright
