#include "ini_snapshot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

// Debian's SimpleIni keeps the template bodies behind this switch.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include "json_text.h"

namespace flopwright::replay {

namespace {

// The text as the settings reader hands it to SimpleIni: a NUL byte (which would end
// SimpleIni's text) becomes a space, and a "[" line without its "]" is dropped (SimpleIni
// would file the keys after it under a section named by the rest of the text).
std::string AsTheSettingsReaderSeesIt(std::string_view data) {
  std::string text(data);
  std::replace(text.begin(), text.end(), '\0', ' ');
  std::string result;
  result.reserve(text.size());
  std::string_view rest = text;
  while (!rest.empty()) {
    const size_t end = rest.find_first_of("\r\n");
    const std::string_view line = rest.substr(0, end == std::string_view::npos ? end : end + 1);
    const size_t first = line.find_first_not_of(" \t");
    const bool broken_section = first != std::string_view::npos && line[first] == '[' &&
                                line.find(']', first) == std::string_view::npos;
    if (!broken_section) result.append(line);
    rest.remove_prefix(line.size());
  }
  return result;
}

}  // namespace

IniSnapshot ParseIniSnapshot(std::string_view data) {
  const std::string text = AsTheSettingsReaderSeesIt(data);
  // The settings reader's configuration: every duplicate key kept (the first one counts),
  // no multi-line values, no quotes, no key without "=".
  CSimpleIniA ini;
  ini.SetMultiKey(true);
  ini.SetMultiLine(false);
  ini.SetQuotes(false);
  ini.SetAllowKeyOnly(false);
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
  // Like the settings reader: only a regular file of sane size counts, and opening does
  // not block, so a FIFO at the path cannot hang the replay.
  constexpr off_t kMaxFileSize = 16 * 1024 * 1024;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return {};
  struct stat info {};
  std::string text;
  bool usable = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxFileSize;
  char buffer[65536];
  while (usable) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 || text.size() + static_cast<size_t>(count) > static_cast<size_t>(kMaxFileSize)) {
      usable = false;
      break;
    }
    text.append(buffer, static_cast<size_t>(count));
  }
  ::close(fd);
  return usable ? ParseIniSnapshot(text) : IniSnapshot{};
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
