// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as it stands, for the `ini` field of the records: sections and keys
// in file order, spelled as the file spells them, each key with the value text that
// counts (the first of a key that stands twice in a section, as the settings reader does).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace flopwright::replay {

struct IniSection {
  std::string name;
  std::vector<std::pair<std::string, std::string>> entries;  // key, value text
  friend bool operator==(const IniSection&, const IniSection&) = default;
};
using IniSnapshot = std::vector<IniSection>;

// Parses INI text with the settings file's own reader (settings/settings_text.h): white space
// around names and values is dropped, names compare without regard to case, a section that
// stands twice is one section, a "[" line without "]" is no line at all, a NUL byte counts
// as a space.
IniSnapshot ParseIniSnapshot(std::string_view text);

// Reads and parses the file at `path`; a missing or unreadable file is empty.
IniSnapshot ReadIniSnapshot(const std::string& path);

// Appends the snapshot as a JSON object of objects.
void AppendIniJson(std::string& out, const IniSnapshot& snapshot);

}  // namespace flopwright::replay
