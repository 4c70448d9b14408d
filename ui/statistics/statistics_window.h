// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window: per seat, for this game and for all games, the hands dealt, how
// often the seat came in and raised before the flop, its showdowns, the hands it won and
// its net chips; and every seat's chips hand by hand over this game. Built when first
// shown; it only reads the figures the table keeps.
#pragma once

#include <QWidget>

#include "game/history/statistics.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace flopwright {

class AllTimeStatistics;

// The chips of every seat over the game, drawn with QPainter: one line per seat.
class ChipsPlot : public QWidget {
  Q_OBJECT

 public:
  explicit ChipsPlot(const stats::Statistics& statistics, QWidget* parent = nullptr);
  QSize sizeHint() const override { return {560, 220}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const stats::Statistics& statistics_;
};

class StatisticsWindow : public QWidget {
  Q_OBJECT

 public:
  StatisticsWindow(const stats::Statistics& statistics, AllTimeStatistics& all_time,
                   QWidget* parent);

  // Shows the figures as they are now.
  void Refresh();

  QTableWidget* ThisGameTable() const { return this_game_; }
  QTableWidget* AllGamesTable() const { return all_games_; }
  QLabel* Notice() const { return notice_; }
  QPushButton* ResetButton() const { return reset_; }
  ChipsPlot* Plot() const { return plot_; }

 private:
  void AskAndReset();

  const stats::Statistics& statistics_;
  AllTimeStatistics& all_time_;
  QLabel* notice_ = nullptr;
  QTableWidget* this_game_ = nullptr;
  QTableWidget* all_games_ = nullptr;
  ChipsPlot* plot_ = nullptr;
  QPushButton* reset_ = nullptr;
};

// The colour of a seat's line in the plot and of its name in the tables.
QColor SeatColor(int seat);

}  // namespace flopwright
