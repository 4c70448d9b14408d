// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file omaha.ini: signed 32-bit integers by section and key. Every call goes
// to the file itself, so the file is the only copy of the settings and edits made to it
// between calls are seen at once. Paths are bytes, as the environment and the command line
// give them: a name that is not UTF-8 still names its own file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/settings_store.h"
#include "settings/file_lock.h"      // LockFilePath
#include "settings/settings_text.h"  // ParseSettingsInteger

namespace flopwright {

class SettingsFile : public SettingsStore {
 public:
  explicit SettingsFile(std::string path);

  // omaha.ini in the application's configuration folder (application "flopwright", no
  // organisation): $XDG_CONFIG_HOME/flopwright/omaha.ini, by default
  // ~/.config/flopwright/omaha.ini. Never the working directory: a relative
  // XDG_CONFIG_HOME or HOME is ignored, as the XDG rules say.
  static std::string DefaultPath();

  const std::string& Path() const { return path_; }

  // Every key from one read of the file: the first value of the key in the section; a
  // missing file, section or key, a value that is not an integer or one outside 32 bits
  // keeps the default. Throws SettingsReadError naming the file when the file is there but
  // cannot be read (an open or read error, a folder or a FIFO, larger than the limit).
  void ReadIntegers(std::span<SettingsValue> values) override;

  // One key, for the tests and tools that look at a single value: as ReadIntegers, but a
  // file that cannot be read gives `default_value`. Never throws.
  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t default_value);

  // Sets the first entry of the key (or adds the key after the last entry of its section,
  // or the section at the end of the file) to the decimal value; every other byte of the
  // file stays. The file is replaced atomically. Throws SettingsWriteError naming the file
  // when that fails; the old file is then left as it was.
  void WriteInteger(std::string_view section, std::string_view key, int32_t value) override;

  // The text of all the writes in order, in one replace: the same bytes as writing them one
  // by one. On failure none of them is made.
  //
  // A write holds the lock file beside the settings file (".omaha.ini.lock") from before it
  // reads the file until the new one is in place, so two programs writing different keys
  // each change only their own, and no clean-up takes the write's temporary file.
  void WriteIntegers(std::span<const SettingsValue> values) override;

  // ReadIntegers and then WriteIntegers of the values read, under one hold of the lock and
  // on one read of the file. Throws SettingsReadError when the file cannot be read (nothing
  // is written then), SettingsWriteError when it cannot be written.
  void ReadAndWriteBack(std::span<SettingsValue> values) override;

  // The same, with `also_read` taken from that one read but not written back: keys that
  // only the window uses, which a program without the window must never add to the file.
  void ReadAndWriteBack(std::span<SettingsValue> values, std::span<SettingsValue> also_read);

  // Removes the temporary files that writes cut short (a kill, a power cut) left beside
  // the file: regular files of the user named as this program names them
  // (".omaha.ini.flopwright-tmp-" and six letters or digits), under the same lock as the
  // writes, so none of a write in progress. Never follows a link there. When the lock
  // cannot be had at once (another program is writing, or locking fails), nothing is
  // removed this time; a fault of the folder shows in the start-up write that follows.
  void RemoveStrayTemporaryFiles() const;

 private:
  // Under the lock: reads the file, takes the values of `read_into` from it, makes the
  // `writes` and replaces the file.
  void Update(std::span<SettingsValue> read_into, std::span<const SettingsValue> writes);

  std::string path_;
};

// The user's data folder: $XDG_DATA_HOME, else ~/.local/share; a relative XDG_DATA_HOME or
// HOME is ignored, as for the settings' folder.
std::string DataFolder();

// Ignores SIGXFSZ, so that a write past the file size limit (ulimit -f) fails with EFBIG
// and is reported, instead of killing the process. For main() of each program.
void IgnoreFileSizeSignal();

}  // namespace flopwright
