// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of all games, kept in the user's data folder
// ($XDG_DATA_HOME/flopwright/statistics.txt). The file is read once, when the figures are
// first needed, and replaced whole after every hand. A file that cannot be read or does
// not hold the figures is renamed beside itself, never overwritten, and the figures start
// afresh.
#pragma once

#include <string>

#include "game/history/statistics.h"

namespace flopwright {

class AllTimeStatistics {
 public:
  explicit AllTimeStatistics(std::string path) : path_(std::move(path)) {}

  // statistics.txt in DataFolder()/flopwright.
  static std::string DefaultPath();
  const std::string& Path() const { return path_; }

  // The figures of every game so far, the file read the first time.
  const stats::Figures& Figures();
  // A finished hand's figures are added, and the file written.
  void AddHand(const stats::Figures& hand);
  // Every figure back to zero, and the file written.
  void Reset();

  // What went wrong with the file, for the player to read: empty while all is well.
  const std::string& Notice() const { return notice_; }

 private:
  void Load();
  void Save();

  std::string path_;
  bool loaded_ = false;
  // False when a bad file could not be moved aside: it is then never written over.
  bool writable_ = true;
  bool write_failed_ = false;
  stats::Figures figures_{};
  std::string notice_;
};

}  // namespace flopwright
