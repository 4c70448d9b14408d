// SPDX-License-Identifier: GPL-3.0-or-later
// The hand history as a dock of the table window: at the right of the table, or below it
// where the screen is too narrow; it may be floated, and a floating one is placed where it
// covers nothing of the table when the screen has room. Showing it never takes the focus.
#pragma once

#include <QDockWidget>
#include <QRect>
#include <QSize>
#include <vector>

class QShortcut;

namespace flopwright {

class HistoryWindow;

class HistoryDock : public QDockWidget {
  Q_OBJECT

 public:
  // The room it takes beside the table, docked at the right or below.
  static constexpr int kWidth = 470;
  static constexpr int kHeight = 230;

  HistoryDock(HistoryWindow* history, QMainWindow* table);

  HistoryWindow* history() const { return history_; }
  // The area it docks in: the right where the screen has room for the table and it, else
  // the bottom.
  static Qt::DockWidgetArea AreaFor(const QRect& table_frame, const QRect& screen);
  // Where a floating history of `size` goes beside `table_frame` on `screen`: right, left,
  // below or above the table, the first that fits; with none, the right edge of the screen.
  static QRect FloatingPlace(const QRect& table_frame, QSize size, const QRect& screen);

  // The keys of the table, for a floating history: a window of its own, outside the
  // table's shortcuts. Docked, the table's own hear them.
  void AddTableKey(QShortcut* key) { keys_.push_back(key); }

 signals:
  // The player closed it by its title bar's button.
  void closedByPlayer();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Floated(bool floating);

  HistoryWindow* history_;
  QMainWindow* table_;
  std::vector<QShortcut*> keys_;
};

}  // namespace flopwright
