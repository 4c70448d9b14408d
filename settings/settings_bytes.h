// Reading the settings file's bytes, with no Qt, for the settings file and the replay's
// snapshot alike.
#pragma once

#include <cstddef>
#include <string>

namespace flopwright {

// A settings file is a few hundred bytes; anything far larger is not one, and reading it
// whole on every call would cost memory and time for nothing. The game neither reads a
// larger file nor makes its own file larger.
inline constexpr std::size_t kMaxSettingsFileSize = 16 * 1024 * 1024;

struct SettingsBytes {
  enum class State { Missing, Read, Unusable };
  State state = State::Missing;
  std::string data;
  std::string reason;  // why the file is unusable, as in "it is not a regular file"
};

// The whole file at `path`, read only when it is a regular file of at most
// kMaxSettingsFileSize bytes. Opened without blocking and checked on the open descriptor,
// so a FIFO or a device at the path can neither hang nor stream forever.
SettingsBytes ReadSettingsBytes(const std::string& path);

}  // namespace flopwright
