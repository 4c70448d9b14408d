// The settings file omaha.ini: signed 32-bit integers by section and key. Every call goes
// to the file itself, so the file is the only copy of the settings and edits made to it
// between calls are seen at once.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

#include "settings_store.h"

namespace flopwright {

class SettingsFile : public SettingsStore {
 public:
  explicit SettingsFile(QString path);

  // omaha.ini in the application's configuration folder (application "flopwright", no
  // organisation): $XDG_CONFIG_HOME/flopwright/omaha.ini, by default
  // ~/.config/flopwright/omaha.ini. Never the working directory.
  static QString DefaultPath();

  const QString& Path() const { return path_; }

  // The first value of the key in the section. A missing or unreadable file, a missing
  // section or key, a value that is not an integer or one outside 32 bits gives
  // default_value. Never throws.
  int32_t ReadInteger(std::string_view section, std::string_view key,
                      int32_t default_value) override;

  // Sets the first entry of the key (or adds the key after the last entry of its section,
  // or the section at the end of the file) to the decimal value and replaces the file
  // atomically. Throws SettingsWriteError naming the file when that fails; the old file
  // is then left as it was.
  void WriteInteger(std::string_view section, std::string_view key, int32_t value) override;

 private:
  QString path_;
};

// A settings value: white space around it is ignored; an optional sign and decimal digits,
// or a lower-case "0x" and hexadecimal digits; the number must fit in signed 32 bits.
std::optional<int32_t> ParseSettingsInteger(std::string_view text);

}  // namespace flopwright
