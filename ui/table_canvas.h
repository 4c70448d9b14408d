// SPDX-License-Identifier: GPL-3.0-or-later
// The drawn table: a persistent back buffer in logical pixels of the client area, at the
// screen's device pixel ratio. The game draws into it; painting only copies it out. The
// whole table (background, then cards) is drawn anew when the window shows, is resized,
// comes back from being minimised, or is refreshed on purpose. Until the canvas is first
// shown, drawing requests leave the buffer alone: the first paint draws the whole table from
// the game's state, so the table dealt during construction would be drawn twice.
#pragma once

#include <QBrush>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "game/table_view.h"
#include "ui/table_pictures.h"

namespace flopwright {

inline constexpr int kClientWidth = 798;
inline constexpr int kClientHeight = 460;

class TableCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit TableCanvas(QWidget* parent = nullptr);

  // Draws the whole table into the buffer (the game's redraw).
  void SetRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }
  // Tells the cards shown in words, from the game's state.
  void SetDescribe(std::function<std::string()> describe) { describe_ = std::move(describe); }

  void PaintBackground(int32_t choice);
  void DrawCard(int x, int y, int32_t picture);
  void ClearCardArea(CardArea area);
  void FillRect(const QRect& rect);

  // The next paint draws the whole table anew.
  void Invalidate();
  const QImage& Buffer() const { return buffer_; }

  // The cards shown, in words; the canvas's accessible description follows it once the
  // drawing of a click is done.
  QString CardsText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void EnsureBuffer();
  void RoundCardCorners(QPainter& painter, int x, int y);
  void Changed(const QRect& rect);
  void CardsChanged();

  TablePictures pictures_;
  std::function<void()> redraw_;
  QImage buffer_;
  QBrush brush_{Qt::black};
  bool stale_ = true;
  bool painting_ = false;
  std::function<std::string()> describe_;
  bool describing_ = false;  // a new description is due
  bool ever_shown_ = false;
};

}  // namespace flopwright
