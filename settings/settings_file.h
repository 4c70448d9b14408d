// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file omaha.ini: signed 32-bit integers by section and key. Every call goes
// to the file itself, so the file is the only copy of the settings and edits made to it
// between calls are seen at once.
#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <string_view>

#include "settings_store.h"
#include "settings_text.h"  // ParseSettingsInteger

namespace flopwright {

class SettingsFile : public SettingsStore {
 public:
  explicit SettingsFile(QString path);

  // omaha.ini in the application's configuration folder (application "flopwright", no
  // organisation): $XDG_CONFIG_HOME/flopwright/omaha.ini, by default
  // ~/.config/flopwright/omaha.ini. Never the working directory: a relative
  // XDG_CONFIG_HOME or HOME is ignored, as the XDG rules say.
  static QString DefaultPath();

  const QString& Path() const { return path_; }

  // The first value of the key in the section. A missing or unreadable file, a missing
  // section or key, a value that is not an integer or one outside 32 bits gives
  // default_value. Never throws.
  int32_t ReadInteger(std::string_view section, std::string_view key,
                      int32_t default_value) override;

  // Sets the first entry of the key (or adds the key after the last entry of its section,
  // or the section at the end of the file) to the decimal value; every other byte of the
  // file stays. The file is replaced atomically. Throws SettingsWriteError naming the file
  // when that fails; the old file is then left as it was.
  void WriteInteger(std::string_view section, std::string_view key, int32_t value) override;

  // The text of all the writes in order, in one replace: the same bytes as writing them one
  // by one. On failure none of them is made.
  void WriteIntegers(std::span<const SettingsValue> values) override;

  // Removes the temporary files that writes cut short (a kill, a power cut) left beside
  // the file: regular files of the user named like a write's temporary file and not held
  // by a write in progress. Never follows a link there. Errors are ignored.
  void RemoveStrayTemporaryFiles() const;

 private:
  QString path_;
};

// Ignores SIGXFSZ, so that a write past the file size limit (ulimit -f) fails with EFBIG
// and is reported, instead of killing the process. For main() of each program.
void IgnoreFileSizeSignal();

}  // namespace flopwright
