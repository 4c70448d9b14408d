// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics as the table window keeps them: this game's figures (heard from the play),
// all games' (in their file), the timed write of that file, and the window that shows
// them, made on first use.
#pragma once

#include <QObject>
#include <QPointer>
#include <string>

#include "game/history/statistics.h"
#include "settings/statistics_file.h"

class QTimer;
class QWidget;

namespace flopwright {

class StatisticsWindow;

class StatisticsHost : public QObject {
  Q_OBJECT

 public:
  explicit StatisticsHost(std::string all_time_path);
  // Every hand played is in the file when the host goes (a quit, a close, SIGTERM).
  ~StatisticsHost() override;

  stats::Statistics& statistics() { return statistics_; }
  const stats::Statistics& statistics() const { return statistics_; }
  AllTimeStatistics& allTime() { return all_time_; }
  const std::string& Path() const { return all_time_.Path(); }
  // The hands of all games go to their file a few seconds after the first one unwritten
  // (one sync for all that end meanwhile), and before the window shows them.
  QTimer* writeTimer() const { return write_timer_; }
  void Write();
  void RemoveStrayTemporaryFiles() const { all_time_.RemoveStrayTemporaryFiles(); }

  // The window, made on first use as a window of `parent`'s.
  StatisticsWindow* window(QWidget* parent);
  // Shows it with what the file holds now, this run's hands in it.
  void Show(QWidget* parent);
  // A new game starts its figures afresh before any hand of it ends.
  void RefreshIfShown();

 private:
  // After every hand: the figures of all games added, their write due, the window anew.
  void HandEnded(const stats::Figures& hand);
  // The file's notice, told once on standard error when it changes.
  void TellNotice();

  stats::Statistics statistics_;
  AllTimeStatistics all_time_;
  QTimer* write_timer_ = nullptr;
  QPointer<StatisticsWindow> window_;
  std::string notice_;  // the last notice told on standard error
};

}  // namespace flopwright
