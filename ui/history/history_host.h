// SPDX-License-Identifier: GPL-3.0-or-later
// The hand history as the table window hosts it: its window in a dock beside the table,
// made on first use, shown and hidden (kept in the settings file), the table's keys in it
// when it floats, and the window's size fitted to it so that the table keeps its own.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "game/history/history_text.h"
#include "settings/atomic_file.h"
#include "ui/settings/window_settings.h"

class QMainWindow;
class QShortcut;
class QWidget;

namespace flopwright {

class HistoryDock;
class HistoryWindow;

class HistoryHost : public QObject {
  Q_OBJECT

 public:
  // What the host asks of the window that holds it.
  struct Hooks {
    // The lines of the history the table has shown (during a play-back, up to its step).
    std::function<size_t()> lines_shown;
    // Ends a play-back running now and says whether one was.
    std::function<bool()> finish_playback;
    // The table's action keys made on `parent`, acting as they do on the table.
    std::function<std::vector<QShortcut*>(QWidget* parent)> table_keys;
    // Moves the focus out of a widget that was hidden.
    std::function<void()> keep_focus_visible;
    std::function<void(std::string_view)> show_error;
    // The history window's commands for trackers: export to a file, the folder on or off.
    std::function<void(const QString&)> export_for_trackers;
    std::function<void(bool)> set_tracker_folder;
  };

  // `table` is the window's central widget, `table_size` the size it keeps.
  HistoryHost(QMainWindow* window, QWidget* table, QSize table_size,
              const play::HistoryText& history, WindowSettings& settings,
              std::vector<OwnFile> own_files, Hooks hooks);
  // The history window reads the history: it goes before it.
  ~HistoryHost() override;

  bool Built() const { return dock_ != nullptr; }
  HistoryWindow* window();
  HistoryDock* dock();
  // Docked beside the table (or floating where it was floated), keeping the focus where
  // it is; either is kept in the settings file for the next start. During a play-back
  // they only end it.
  void Show();
  void Hide();
  void Toggle();
  // Shown again at start when it was left shown; made only then.
  void ShowAsLeft();
  // The lines the table has shown, in the window when it is made.
  void ShowLines(size_t shown);
  void ShowTrackerFolder(bool on);

 private:
  void Build();
  // The window's size follows the docked history; the table keeps its size.
  void Fit();
  void Remember(bool shown);

  QMainWindow* main_;
  QWidget* table_;
  QSize table_size_;
  const play::HistoryText& history_;
  WindowSettings& settings_;
  std::vector<OwnFile> own_files_;
  Hooks hooks_;
  // Held by the dock, which the main window holds: gone with it.
  QPointer<HistoryWindow> window_;
  HistoryDock* dock_ = nullptr;
};

}  // namespace flopwright
