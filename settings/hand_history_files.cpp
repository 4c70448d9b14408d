// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/hand_history_files.h"

#include <cstdio>
#include <optional>

#include "game/hand_clock.h"
#include "settings/atomic_file.h"
#include "settings/settings_file.h"

namespace flopwright {

std::string WriteHandsFile(const std::string& path, std::string_view text,
                           const std::string& settings_path) {
  // The hands would replace the settings with their text.
  if (NameSameFile(path, settings_path)) return "it is the settings file";
  const std::optional<std::string> target = ResolveLinks(path);
  if (!target) return "too many symbolic links";
  return ReplaceFile(*target, text);
}

std::string HandHistoryFolder::DefaultFolder() {
  return DataFolder() + "/flopwright/hand-histories";
}

std::string HandHistoryFolder::Add(const play::ExportedHand& hand) {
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
