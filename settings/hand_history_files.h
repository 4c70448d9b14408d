// SPDX-License-Identifier: GPL-3.0-or-later
// The files of the tracker exports: one the player chooses, and the folder a tracker
// watches, where each game's hands are kept in a file of their own. Every write replaces
// the file whole (atomic_file.h), so a tracker reads a file's hands before the write or all
// of them, never half a hand.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/history/tracker_export.h"
#include "settings/atomic_file.h"

namespace flopwright {

// Writes `text` to the file at `path` as every file the player names is written
// (WriteNamedFile), never over one of `own`. Returns the reason it failed, empty on
// success; the old file then stays as it was.
std::string WriteHandsFile(const std::string& path, std::string_view text,
                           std::span<const OwnFile> own);

class HandHistoryFolder {
 public:
  // $XDG_DATA_HOME/flopwright/hand-histories (by default ~/.local/share/...).
  static std::string DefaultFolder();
  explicit HandHistoryFolder(std::string folder) : folder_(std::move(folder)) {}

  // Adds a finished hand to its game's file, made with the game's first hand:
  // "flopwright-20200101-000000-ID.txt" (UTC, ASCII only). Returns the reason it failed,
  // empty on success; a later hand writes the whole file again, this hand included.
  std::string Add(const play::ExportedHand& hand);
  // Removes the temporary files that a killed write left in the folder, and only those, so
  // that a tracker watching it never finds an old copy of a game's hands. The first Add of
  // a run does it.
  void RemoveStrayTemporaryFiles() const;
  // The file of the game being played, empty before its first hand.
  const std::string& CurrentFile() const { return file_; }

 private:
  std::string folder_;
  int64_t game_ = -1;
  std::string file_;
  std::string text_;
  bool cleaned_ = false;
};

}  // namespace flopwright
