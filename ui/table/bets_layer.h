// SPDX-License-Identifier: GPL-3.0-or-later
// What the window draws beside the table itself, on a layer of its own over the canvas:
// each seat's chips put in on this street as a small stack with its amount, the dealer
// button and the blinds' marks, the street's name beside the board, the cards of each
// hand shown at the showdown picked out (the winners' most of all), and the mark of the
// seat that acts, all as the frame on the table has them. It lies in the gaps of the
// table's drawing and covers no label, card or button.
#pragma once

#include <QRect>
#include <QWidget>
#include <vector>

#include "game/presentation/table_frame.h"

namespace flopwright {

class BetsLayer : public QWidget {
  Q_OBJECT

 public:
  explicit BetsLayer(QWidget* canvas);

  // The bets, the marks and the street (the player's View item); off, only the mark of
  // the seat that acts is drawn.
  void SetBetsShown(bool shown);
  bool BetsShown() const { return bets_shown_; }
  void Show(const TableFrame& frame);
  const TableFrame& Frame() const { return frame_; }
  // The seat that acts in the frame shown, -1 for none.
  int MarkedSeat() const { return frame_.acting; }

  // The logical rectangles that a paint of the current moment fills, for the tests that
  // check it covers nothing of the table.
  std::vector<QRect> PaintedRects() const;

  // Where a seat's stack and amount go, its button or blind mark, and its acting mark.
  static QRect BetRect(Seat seat);
  static QRect MarkRect(Seat seat);
  static QRect ActingRect(Seat seat);
  static QRect StreetRect();
  // Every place a part of the layer may take, whatever the moment: each paint keeps to
  // one of them.
  static std::vector<QRect> EveryPlace();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Changed();
  // Each part of the paint: its rectangle, then (with a painter) its drawing.
  template <typename Each>
  void ForEachPart(Each each) const;

  TableFrame frame_;
  bool bets_shown_ = true;
};

}  // namespace flopwright
