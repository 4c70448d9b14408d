// SPDX-License-Identifier: GPL-3.0-or-later
// The hand history beside the table: the run's games and hands, newest at the bottom,
// following the play while it is at the bottom and keeping its place when scrolled back.
// "Save…" writes the whole history as UTF-8 text to a file the player chooses.
#pragma once

#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "history_text.h"

namespace flopwright {

class HistoryWindow : public QWidget {
  Q_OBJECT

 public:
  // Asks for the file to save to; an empty name cancels.
  using FileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;

  // Shows the lines `history` holds now; later lines come through Append.
  explicit HistoryWindow(const play::HistoryText& history, QWidget* parent = nullptr);

  void Append(const play::HistoryLine& line);

  // Puts the window beside `table` (to its right, or to its left where the screen ends).
  void PlaceBeside(const QWidget* table);

  // The file dialog by default; the tests answer without one.
  void SetFileChooser(FileChooser chooser) { choose_file_ = std::move(chooser); }
  // Asks for a file and writes the history there; a failed write says so in an error box
  // naming the file. Returns whether a file was written.
  bool Save();
  bool SaveTo(const QString& path);

  QPlainTextEdit* TextView() const { return text_; }
  QPushButton* SaveButton() const { return save_; }

 private:
  const play::HistoryText& history_;
  QPlainTextEdit* text_;
  QPushButton* save_;
  FileChooser choose_file_;
  int lines_shown_ = 0;
};

}  // namespace flopwright
