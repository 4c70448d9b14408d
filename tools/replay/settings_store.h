// Where the replay's settings reads and writes go: the real file given by --ini, or a
// stand-in in the tests.
#pragma once

#include <cstdint>
#include <string_view>

#include "ini_snapshot.h"

namespace flopwright::replay {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual int32_t ReadInteger(std::string_view section, std::string_view key,
                              int32_t default_value) = 0;
  // Throws SettingsWriteError when the write fails.
  virtual void WriteInteger(std::string_view section, std::string_view key, int32_t value) = 0;
  // The file's sections and keys as they stand now.
  virtual IniSnapshot Snapshot() = 0;
};

}  // namespace flopwright::replay
