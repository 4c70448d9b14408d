// SPDX-License-Identifier: GPL-3.0-or-later
// The run's finished hands as trackers import them, as the table window hosts them: kept
// from the play, exported to a file on demand, and each written into the hand-histories
// folder as it ends while that option is on (kept in the settings file).
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string_view>
#include <vector>

#include "game/history/tracker_export.h"
#include "settings/atomic_file.h"
#include "settings/hand_history_files.h"
#include "ui/settings/window_settings.h"

class QWidget;

namespace flopwright {

class TrackerHost : public QObject {
  Q_OBJECT

 public:
  using ShowError = std::function<void(std::string_view)>;

  // Its boxes stand over `window`; `own` are the files an export must never write over.
  TrackerHost(QWidget* window, WindowSettings& settings, std::vector<OwnFile> own,
              ShowError show_error);

  // The listener of the play that keeps the hands.
  play::TrackerExport& hands() { return export_; }
  const play::TrackerExport& hands() const { return export_; }
  const HandHistoryFolder& folder() const { return folder_; }

  // Writes the hands to `path` (Open Hand History where the name ends in ".ohh", else the
  // tracker text format) and says in a box how many it wrote and left out; a failure says
  // so in an error box. Returns whether the file was written.
  bool Export(const QString& path);
  // The folder option on or off, kept in the settings.
  void SetFolder(bool on);

 private:
  void WriteToFolder(const play::ExportedHand& hand);

  QWidget* window_;
  WindowSettings& settings_;
  std::vector<OwnFile> own_;
  ShowError show_error_;
  play::TrackerExport export_;
  HandHistoryFolder folder_{HandHistoryFolder::DefaultFolder()};
  // A failed write of the folder is told once, until a write succeeds again.
  bool folder_failed_ = false;
};

}  // namespace flopwright
