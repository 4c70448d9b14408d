// SPDX-License-Identifier: GPL-3.0-or-later
// The drawn table: what the game draws stays drawn until something is drawn over it, as on
// a sheet of paper. The canvas keeps the list of the drawings (a background fill, a card)
// that still show, in the order they were made, and a paint replays those that cross the
// region it paints; a drawing that later ones cover whole is dropped, so the list stays a
// few dozen long. A drawing is as cheap to keep as its rectangle: the pictures are shared
// with the picture lists, and no image of the whole table is held beside the window's own.
// The whole table (background, then cards) is drawn anew when the window shows, is resized,
// comes back from being minimised, or is refreshed on purpose, from the tile and cards of
// the frame it shows. Until the canvas is first shown, drawing requests are dropped: the
// first paint draws the whole table, so the table dealt during construction would be drawn
// twice.
#pragma once

#include <QBrush>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/ports/table_view.h"
#include "game/presentation/cards_shown.h"
#include "ui/table/table_pictures.h"

namespace flopwright {

inline constexpr int kClientWidth = 798;
inline constexpr int kClientHeight = 460;

class TableCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit TableCanvas(QWidget* parent = nullptr);

  // The tile and the cards of a frame: only the card areas that changed are drawn again
  // (an area cleared, with the areas its rectangle crosses; the new cards of an area that
  // only gained some).
  void ShowTable(int32_t background, const CardsOnTable& cards);
  // Tells the cards shown in words, from the game's state.
  void SetDescribe(std::function<std::string()> describe) { describe_ = std::move(describe); }

  void PaintBackground(int32_t choice);
  void DrawCard(int x, int y, int32_t picture);
  void ClearCardArea(CardArea area);
  void FillRect(const QRect& rect);

  // One drawing: a fill of `rect` with a brush, or a card's picture over `rect`.
  struct Drawing {
    QRect rect;       // in the canvas's logical pixels
    QRegion showing;  // the part of `rect` that no later drawing covers
    QBrush brush;     // a fill's brush
    QPixmap face;     // a card's picture; null for a fill
  };
  // The drawn table: the drawings on a surface of the size and ratio they were made for.
  struct Drawn {
    QSize device_size;  // the canvas's size, at least the client area's, in device pixels
    qreal ratio = 0;    // empty and 0 until something is drawn
    std::vector<Drawing> drawings;
  };

  // The next paint draws the whole table anew.
  void Invalidate();
  // The drawn table as one image at the canvas's ratio, the colour of the window where
  // nothing is drawn: what a paint shows under the labels and buttons. Null until the
  // canvas has drawn.
  QImage DrawnImage() const;
  // The drawings that still show, for the tests that count them.
  const Drawn& drawn() const { return drawn_; }

  // The cards shown, in words; the canvas's accessible description follows it once the
  // drawing of a click is done.
  QString CardsText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // What is drawn on: the canvas, at least the client area, from its top-left corner.
  QRect Surface() const;
  // Starts a new, empty table when the surface's size or the canvas's ratio is not the
  // drawn table's.
  void EnsureSurface();
  void Add(Drawing drawing);
  void Render(QPainter& painter, const QRegion& region) const;
  void Changed(const QRect& rect);
  void CardsChanged();

  // Every card of the table, area by area.
  void DrawAreas(const CardsOnTable& cards);

  TablePictures pictures_;
  int32_t background_ = -1;  // of the frame shown
  CardsOnTable cards_;
  Drawn drawn_;
  QBrush brush_{Qt::black};
  bool stale_ = true;
  bool painting_ = false;
  std::function<std::string()> describe_;
  bool describing_ = false;  // a new description is due
  bool ever_shown_ = false;
};

}  // namespace flopwright
