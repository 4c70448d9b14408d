// SPDX-License-Identifier: GPL-3.0-or-later
// Beside the table, from the flop on, as the frame on the table has them: the name of your
// best hand, marks above its five cards, and your chance to win against the seats still
// in, worked out by a worker made the first time it is asked for. The window's own: the
// game's labels, and so the replay's records, never hold them.
#pragma once

#include <QLabel>
#include <QObject>
#include <optional>

#include "game/presentation/table_frame.h"
#include "game/valuation/chance.h"

namespace flopwright {

class ChanceWorker;
class HandMarks;

class HandHints : public QObject {
  Q_OBJECT

 public:
  HandHints(QWidget* canvas, const QPalette& white);

  // The hints of `frame`: the name, the marks and the chance, each when asked for.
  void Show(const TableFrame& frame, bool name, bool pick_out, bool chance);

  QLabel* yourHandLabel() const { return your_hand_; }
  HandMarks* handMarks() const { return hand_marks_; }  // made when first asked for
  QLabel* chanceLabel() const { return chance_label_; }
  ChanceWorker* chanceWorker() const { return chance_worker_; }  // made when first asked for

 private:
  void ShowChance(const std::optional<chance::Position>& position);

  QWidget* canvas_;
  QLabel* your_hand_;
  QLabel* chance_label_;
  HandMarks* hand_marks_ = nullptr;
  ChanceWorker* chance_worker_ = nullptr;
  std::optional<chance::Position> chance_position_;  // the one last asked about
};

}  // namespace flopwright
