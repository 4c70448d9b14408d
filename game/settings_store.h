// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game keeps its settings: signed 32-bit integers by section and key. The window
// and the replay tool use the settings file; the tests keep them in memory.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace flopwright {

// A failed write of the settings. The message names the file. It propagates out of the
// game operation, so the rest of the handler does not run; the window shows it in an
// error box.
class SettingsWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SettingsValue {
  std::string_view section;
  std::string_view key;
  int32_t value;
};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // The value of the key; a missing or bad value gives `default_value`. Never throws.
  virtual int32_t ReadInteger(std::string_view section, std::string_view key,
                              int32_t default_value) = 0;
  // Throws SettingsWriteError when the write fails.
  virtual void WriteInteger(std::string_view section, std::string_view key, int32_t value) = 0;

  // The same as writing each value in order. A store may do it as one write, leaving the
  // old contents whole when it fails.
  virtual void WriteIntegers(std::span<const SettingsValue> values) {
    for (const SettingsValue& v : values) WriteInteger(v.section, v.key, v.value);
  }
};

}  // namespace flopwright
