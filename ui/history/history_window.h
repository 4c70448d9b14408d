// SPDX-License-Identifier: GPL-3.0-or-later
// The hand history beside the table: the run's games and hands, newest at the bottom,
// following the play while it is at the bottom and keeping its place when scrolled back.
// "Save…" writes the whole history as UTF-8 text to a file the player chooses.
//
// The lines are painted straight from the history: the model hands the view the rows the
// history holds, and the view lays out nothing per line (every line is one row of one
// height), so the window opens at once and a click costs the same at any length.
#pragma once

#include <QAbstractListModel>
#include <QCheckBox>
#include <QListView>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <span>
#include <vector>

#include "game/history/history_text.h"
#include "settings/atomic_file.h"

namespace flopwright {

// The history's lines as the rows of a list; each row's text is read when it is asked for.
class HistoryModel : public QAbstractListModel {
  Q_OBJECT

 public:
  // Its rows are the history's first `shown` lines, or all of them.
  explicit HistoryModel(const play::HistoryText& history, QObject* parent = nullptr,
                        std::size_t shown = SIZE_MAX);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Tells the views of the lines the history has gained since the last call, up to the
  // first `shown` (a play-back holds back the lines of steps it has not shown yet).
  void Grow(std::size_t shown = SIZE_MAX);
  play::HistoryLine LineAt(int row) const;
  // The row of the line with the most code points, shown or still held back: the view is
  // never too narrow for a line it shows.
  int WidestRow() const;
  // How many lines have been read from the history (for their text or to be painted).
  qint64 LinesRead() const { return lines_read_; }

 private:
  const play::HistoryText& history_;
  int rows_ = 0;
  mutable qint64 lines_read_ = 0;
};

// A list of one-height rows, laid out by arithmetic: none of QListView's per-row layout
// is ever built. It stays a QListView so that screen readers get it as a list whose
// current row is an item they read.
class HistoryListView : public QListView {
  Q_OBJECT

 public:
  explicit HistoryListView(QWidget* parent = nullptr);

  QRect visualRect(const QModelIndex& index) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  QModelIndex indexAt(const QPoint& point) const override;
  void doItemsLayout() override;
  void reset() override;
  // Typing a letter searches no row: the search would read every line of a long run.
  void keyboardSearch(const QString& search) override;

  int RowHeight() const;
  // Whether the newest line is kept in view as lines are added.
  bool Following() const { return following_; }

 protected:
  // Each of these stands in for QListView's own, which would keep a position for every
  // row and lay them all out again at every insertion.
  bool event(QEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  void dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                   const QList<int>& roles = QList<int>()) override;
  void rowsInserted(const QModelIndex& parent, int start, int end) override;
  void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void timerEvent(QTimerEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  QModelIndexList selectedIndexes() const override;
  void updateGeometries() override;
  bool isIndexHidden(const QModelIndex& index) const override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  QSize viewportSizeHint() const override;

 private:
  int Rows() const;
  int ContentWidth() const;
  void KeepFollowing();

  mutable int widest_row_ = -1;  // the line whose width is known
  mutable int widest_width_ = 0;
  bool following_ = true;
  bool adjusting_ = false;  // the view moves its own scroll bar
};

// Writes every line of `history`, each ended by "\n", to the file at `path` in place of
// what it held, as omaha-replay writes its --history (settings/atomic_file.h): a regular
// file (or a new one) with its owner's write bit, never one of `own`, its mode kept. A
// failure leaves the file as it was and returns why (empty on success).
QString SaveHistoryText(const play::HistoryText& history, const QString& path,
                        std::span<const OwnFile> own = {});

class HistoryWindow : public QWidget {
  Q_OBJECT

 public:
  // Asks for the file to save to; an empty name cancels.
  using FileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;

  // Shows the first `shown` lines `history` holds now (all by default); later lines come
  // through Append or ShowLines.
  explicit HistoryWindow(const play::HistoryText& history, QWidget* parent = nullptr,
                         std::size_t shown = SIZE_MAX);

  // The history has gained `line`, its newest.
  void Append(const play::HistoryLine& line);
  // Shows the history's lines up to the first `shown`; lines already shown stay.
  void ShowLines(std::size_t shown);

  // Puts the window beside `table` (to its right, or to its left where the screen ends).
  void PlaceBeside(const QWidget* table);

  // The game's own files, which Save… refuses to write over.
  void SetOwnFiles(std::vector<OwnFile> own) { own_files_ = std::move(own); }
  // The file dialog by default; the tests answer without one.
  void SetFileChooser(FileChooser chooser) { choose_file_ = std::move(chooser); }
  // Asks for a file and writes the history there; a failed write says so in an error box
  // naming the file. Returns whether a file was written.
  bool Save();
  bool SaveTo(const QString& path);

  // "Export for trackers…" asks for a file with `export_file_` and then runs `exported`;
  // "Write each hand for trackers" shows `on` and runs `toggled` when clicked. The table
  // window keeps both: they change nothing in the game.
  void SetTrackerExport(std::function<void(const QString& path)> exported,
                        std::function<void(bool on)> toggled, bool on);
  void SetExportChooser(FileChooser chooser) { choose_export_ = std::move(chooser); }
  // Asks for the file and exports to it; returns whether a file was chosen.
  bool Export();
  void ShowTrackerFolder(bool on);

  HistoryListView* TextView() const { return view_; }
  QPushButton* ExportButton() const { return export_; }
  QCheckBox* TrackerFolderBox() const { return tracker_folder_; }
  HistoryModel* Model() const { return model_; }
  QPushButton* SaveButton() const { return save_; }

 private:
  const play::HistoryText& history_;
  HistoryModel* model_;
  HistoryListView* view_;
  QPushButton* save_;
  QPushButton* export_;
  QCheckBox* tracker_folder_;
  FileChooser choose_file_;
  FileChooser choose_export_;
  std::function<void(const QString&)> exported_;
  std::function<void(bool)> folder_toggled_;
  std::vector<OwnFile> own_files_;
};

}  // namespace flopwright
