#include "ini_snapshot.h"

#include <SimpleIni.h>

#include <fstream>
#include <iterator>

#include "json_text.h"

namespace flopwright::replay {

IniSnapshot ParseIniSnapshot(std::string_view text) {
  // Keeping every duplicate key lets the first one stand, as it does for the game's reads.
  CSimpleIniA ini;
  ini.SetMultiKey(true);
  if (ini.LoadData(text.data(), text.size()) < 0) return {};

  CSimpleIniA::TNamesDepend sections;
  ini.GetAllSections(sections);
  sections.sort(CSimpleIniA::Entry::LoadOrder());

  IniSnapshot snapshot;
  for (const CSimpleIniA::Entry& section : sections) {
    IniSection out{section.pItem, {}};
    CSimpleIniA::TNamesDepend keys;
    ini.GetAllKeys(section.pItem, keys);
    keys.sort(CSimpleIniA::Entry::LoadOrder());
    for (const CSimpleIniA::Entry& key : keys)
      out.entries.emplace_back(key.pItem, ini.GetValue(section.pItem, key.pItem, ""));
    snapshot.push_back(std::move(out));
  }
  return snapshot;
}

IniSnapshot ReadIniSnapshot(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return ParseIniSnapshot(text);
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
