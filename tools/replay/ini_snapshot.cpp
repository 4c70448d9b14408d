// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/ini_snapshot.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "settings/settings_text.h"
#include "tools/replay/json_text.h"

namespace flopwright::replay {

// Turns settings text into sections and entries in file order, then writes them out as nested JSON
// objects. Reading a path goes through the same parser, and lookups use folded names while the
// snapshot keeps the spelling met first.
IniSnapshot ParseIniSnapshot(std::string_view text) {
  IniSnapshot snapshot;
  // By folded name: where each section stands, and the keys it already holds.
  std::unordered_map<std::string, size_t> sections;
  std::vector<std::unordered_set<std::string>> keys;
  IniReader lines(text);
  IniLine line;
  while (lines.Next(line)) {
    if (line.kind == IniLine::Kind::Nothing) continue;
    // The size before the push is the index a new section is about to take; keys grows in step, so
    // one index serves both vectors.
    const auto [at, added] = sections.try_emplace(FoldedIniName(line.section), snapshot.size());
    if (added) {
      snapshot.push_back({IniTextAsRead(line.section), {}});
      keys.emplace_back();
    }
    // The insert fails for a key already held, so the first value stays: "[A]", "x=1", "[a]",
    // "X=2" yields one section A with x=1.
    if (line.kind == IniLine::Kind::Entry &&
        keys[at->second].insert(FoldedIniName(line.key)).second) {
      snapshot[at->second].entries.emplace_back(IniTextAsRead(line.key), IniTextAsRead(line.value));
    }
  }
  return snapshot;
}

IniSnapshot ReadIniSnapshot(const std::string& path) {
  const SettingsBytes file = ReadSettingsBytes(path);
  return file.state == SettingsBytes::State::Read ? ParseIniSnapshot(file.data) : IniSnapshot{};
}

void AppendIniJson(std::string& out, const IniSnapshot& snapshot) {
  out += '{';
  for (size_t s = 0; s < snapshot.size(); ++s) {
    if (s > 0) out += ',';
    AppendJsonString(out, snapshot[s].name);
    out += ":{";
    const auto& entries = snapshot[s].entries;
    for (size_t k = 0; k < entries.size(); ++k) {
      if (k > 0) out += ',';
      AppendJsonString(out, entries[k].first);
      out += ':';
      AppendJsonString(out, entries[k].second);
    }
    out += '}';
  }
  out += '}';
}

}  // namespace flopwright::replay
