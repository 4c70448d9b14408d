// SPDX-License-Identifier: GPL-3.0-or-later
// Marks laid over the table above the five cards of the human's best hand, when the player
// asks for them. Drawn on a layer of its own over the canvas, which clicks pass through.
#pragma once

#include <QRect>
#include <QWidget>
#include <vector>

#include "game/valuation/hand_hint.h"  // game/: YourHand

namespace flopwright {

class HandMarks : public QWidget {
  Q_OBJECT

 public:
  explicit HandMarks(QWidget* canvas);

  // The marks for `yours` (none for nothing), board cards `shown` of them on the table.
  void Show(const std::optional<YourHand>& yours, int shown);
  const std::vector<QRect>& Marks() const { return marks_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<QRect> marks_;
};

}  // namespace flopwright
