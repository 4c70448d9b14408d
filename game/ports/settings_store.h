// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game keeps its settings: signed 32-bit integers by section and key. The window
// and the replay tool use the settings file; the tests keep them in memory.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace flopwright {

// A failed read or write of the settings. The message names the file. It propagates out
// of the game operation, so the rest of the handler does not run; the window shows it in
// an error box.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SettingsWriteError : public SettingsError {
 public:
  using SettingsError::SettingsError;
};

// The settings exist but cannot be read (an open or read error, a folder or a FIFO at the
// path). Start-up stops there, so that no default is written over a value it never saw.
class SettingsReadError : public SettingsError {
 public:
  using SettingsError::SettingsError;
};

struct SettingsValue {
  std::string_view section;
  std::string_view key;
  int32_t value;
};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // Every key of `values` from one read of the store: each value holds the key's default
  // on the way in and, on the way out, the value stored, or still the default when the key
  // is missing or its value bad. Throws SettingsReadError when the store cannot be read
  // (a store that does not exist yet is no error: every key is missing).
  virtual void ReadIntegers(std::span<SettingsValue> values) = 0;

  // Start-up's read and write-back in one: every key read as ReadIntegers reads it, then
  // all of them written as WriteIntegers writes them. A store that other programs share
  // does both under one lock, so that nothing they write in between is undone.
  virtual void ReadAndWriteBack(std::span<SettingsValue> values) {
    ReadIntegers(values);
    WriteIntegers(values);
  }
  // Throws SettingsWriteError when the write fails.
  virtual void WriteInteger(std::string_view section, std::string_view key, int32_t value) = 0;

  // The same as writing each value in order. A store may do it as one write, leaving the
  // old contents whole when it fails.
  virtual void WriteIntegers(std::span<const SettingsValue> values) {
    for (const SettingsValue& v : values) WriteInteger(v.section, v.key, v.value);
  }
};

}  // namespace flopwright
