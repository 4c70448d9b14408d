// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of all games, kept in the user's data folder
// ($XDG_DATA_HOME/flopwright/statistics.txt). The file is read when the figures are first
// needed. Hands are added in memory, and a write adds this program's hands since its last
// write to what the file holds then, under the file's lock (as the settings file's
// writes): two windows playing at once each add their own hands and lose none of the
// other's. A file that cannot be read or does not hold the figures is renamed beside
// itself, never overwritten, and the figures start afresh.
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

  // The figures of every game: the file as last read or written, and this program's hands
  // since. The file is read the first time.
  const stats::Figures& Figures();
  // A finished hand's figures, added here; the file has them from the next Flush.
  void AddHand(const stats::Figures& hand);
  // Whether some hand is not in the file yet.
  bool HasUnwrittenHands() const { return has_unwritten_; }
  // Reads the file anew under its lock and, when hands are unwritten, writes it with them
  // added before the lock is let go. A write that fails keeps them for the next one.
  void Flush();
  // Every figure back to zero, this program's unwritten hands too, and the file written.
  void Reset();

  // Removes the temporary files that killed writes left beside the file (as the settings
  // file's own are removed).
  void RemoveStrayTemporaryFiles() const;

  // What went wrong with the file, for the player to read: empty while all is well.
  const std::string& Notice() const { return notice_; }

 private:
  void Load();
  // Flush and Reset: ReadAndWrite, then the figures and the notice made to follow.
  void Update(bool reset);
  // Under the lock: the file read anew, then written with the unwritten hands added, or
  // with zero figures for a reset. The reason a write failed, empty when none did.
  std::string ReadAndWrite(bool reset);
  // The figures the file holds now, zero for a missing file; a file that cannot be used is
  // moved aside (and the notice says so) and gives zero as well. False when it could not
  // be moved aside either: it is then never written over.
  bool ReadFile(stats::Figures& figures);
  void WriteFailed(const std::string& failure);

  std::string path_;
  bool loaded_ = false;
  // False when a bad file could not be moved aside: it is then never written over.
  bool writable_ = true;
  bool write_failed_ = false;
  stats::Figures in_file_{};    // the file's figures, as last read or written
  stats::Figures unwritten_{};  // this program's hands since its last write
  bool has_unwritten_ = false;
  stats::Figures figures_{};  // the two together
  std::string notice_;
};

}  // namespace flopwright
