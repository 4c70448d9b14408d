/*
 * Loads a whole file into memory and reports a failed system call as a state with a reason. The
 * path is used once, for the open; the type and size checks and the reads then work on that
 * descriptor, so they concern the same file even when another is renamed over the path meanwhile.
 */
#include "settings_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace flopwright {
namespace {

SettingsBytes Unusable(std::string reason) {
  return {SettingsBytes::State::Unusable, {}, reason};
}

std::string Because(const char* what, int error) {
  return std::string(what) + " (" + std::generic_category().message(error) + ")";
}

class FdCloser {
 public:
  explicit FdCloser(int fd) : fd_(fd) {}
  ~FdCloser() { ::close(fd_); }
  FdCloser(const FdCloser&) = delete;
  FdCloser& operator=(const FdCloser&) = delete;

 private:
  int fd_;
};

}  // namespace

SettingsBytes ReadSettingsBytes(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    const int error = errno;
    // Only ENOENT gives the default state Missing; another failure, such as a denied permission,
    // is Unusable, so the file is not taken for absent.
    if (error == ENOENT) return {};
    return Unusable(Because("it cannot be opened", error));
  }
  const FdCloser closer(fd);
  struct stat info {};
  if (::fstat(fd, &info) != 0) return Unusable(Because("it cannot be examined", errno));
  if (S_ISDIR(info.st_mode)) return Unusable("it is a folder, not a file");
  if (!S_ISREG(info.st_mode)) return Unusable("it is not a regular file");
  const std::string too_large =
      "it is larger than " + std::to_string(kMaxSettingsFileSize) + " bytes";
  if (static_cast<std::size_t>(info.st_size) > kMaxSettingsFileSize) return Unusable(too_large);

  SettingsBytes bytes{SettingsBytes::State::Read, {}, {}};
  bytes.data.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    // The end is where read reports it, not at st_size, so a file that shrank meanwhile gives
    // fewer bytes and no error.
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      return Unusable(Because("it cannot be read", errno));
    }
    bytes.data.append(buffer, static_cast<std::size_t>(count));
    // The file may grow while it is read.
    if (bytes.data.size() > kMaxSettingsFileSize) return Unusable(too_large);
  }
  return bytes;
}

}  // namespace flopwright
