// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/hand_history_files.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <vector>

#include "game/ports/hand_clock.h"
#include "settings/atomic_file.h"
#include "settings/settings_file.h"

namespace flopwright {

std::string WriteHandsFile(const std::string& path, std::string_view text,
                           std::span<const OwnFile> own) {
  bool given = false;
  return WriteNamedFile(path, own, [&]() -> std::string_view {
    if (given) return {};
    given = true;
    return text;
  });
}

std::string HandHistoryFolder::DefaultFolder() {
  return DataFolder() + "/flopwright/hand-histories";
}

void HandHistoryFolder::RemoveStrayTemporaryFiles() const {
  DIR* folder = ::opendir(folder_.c_str());
  if (folder == nullptr) return;
  std::vector<std::string> strays;
  constexpr std::string_view kPrefix = "flopwright-";
  while (const dirent* entry = ::readdir(folder)) {
    const std::string_view name = entry->d_name;
    // ".NAME" + mark + suffix, where NAME is one of this folder's game files.
    const std::size_t dot_txt = name.find(".txt");
    if (!name.starts_with('.') || dot_txt == std::string_view::npos) continue;
    const std::string_view target = name.substr(1, dot_txt + 3);
    if (target.starts_with(kPrefix) && IsTemporaryName(name, target)) strays.emplace_back(name);
  }
  ::closedir(folder);
  for (const std::string& stray : strays) ::unlink((folder_ + "/" + stray).c_str());
}

std::string HandHistoryFolder::Add(const play::ExportedHand& hand) {
  if (!cleaned_) {
    cleaned_ = true;
    RemoveStrayTemporaryFiles();
  }
  if (hand.game != game_) {
    game_ = hand.game;
    const CivilTime t = UtcTimeOf(hand.dealt_at_ms);
    char name[96];
    std::snprintf(name, sizeof name, "flopwright-%04lld%02d%02d-%02d%02d%02d-%lld.txt",
                  static_cast<long long>(t.year), t.month, t.day, t.hour, t.minute, t.second,
                  static_cast<long long>(hand.id));
    file_ = folder_ + "/" + name;
    text_.clear();
  }
  text_ += play::TrackerText(hand) + "\n";
  if (!MakeFolders(folder_)) return "the folder " + folder_ + " cannot be made";
  return ReplaceFile(file_, text_);
}

}  // namespace flopwright
