// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hints/hand_hints.h"

#include <algorithm>

#include "ui/hints/chance_worker.h"
#include "ui/hints/hand_marks.h"
#include "ui/table/table_labels.h"
#include "ui/text/table_font.h"

namespace flopwright {

namespace {

bool SamePosition(const chance::Position& a, const chance::Position& b) {
  return a.hole == b.hole && a.shown == b.shown && a.opponents == b.opponents &&
         std::equal(a.board.begin(), a.board.begin() + a.shown, b.board.begin());
}

// The same position is always worked out from the same seed, so it shows the same figure.
uint64_t SeedOf(const chance::Position& p) {
  uint64_t seed = 1469598103934665603ull;
  const auto mix = [&seed](int32_t value) {
    seed = (seed ^ static_cast<uint64_t>(value)) * 1099511628211ull;
  };
  for (const Card& c : p.hole) mix(13 * c.suit + c.rank);
  for (int j = 0; j < p.shown; ++j) mix(13 * p.board[j].suit + p.board[j].rank);
  mix(p.opponents);
  return seed;
}

}  // namespace

HandHints::HandHints(QWidget* canvas, const QPalette& white) : QObject(canvas), canvas_(canvas) {
  const QFont normal = TableFont(11);
  your_hand_ =
      TableLabel(canvas_, QStringLiteral("yourhand"), QString(), kYourHandPlace, normal, &white);
  your_hand_->setAccessibleName(tr("Your hand"));
  your_hand_->setToolTip(
      tr("Your best hand now: exactly two of your four cards with three of the board's"));
  your_hand_->hide();
  chance_label_ =
      TableLabel(canvas_, QStringLiteral("yourchance"), QString(), kChancePlace, normal, &white);
  chance_label_->setAccessibleName(tr("Your chance to win"));
  chance_label_->hide();
}

void HandHints::Show(const TableFrame& frame, bool name, bool pick_out, bool chance) {
  const std::optional<YourHand>& yours = frame.your_hand;
  if (yours && name) {
    your_hand_->setText(tr("Your hand: %1").arg(QString::fromStdString(yours->name)));
    your_hand_->adjustSize();
    your_hand_->show();
  } else {
    your_hand_->hide();
  }
  if (pick_out) {
    if (hand_marks_ == nullptr) hand_marks_ = new HandMarks(canvas_);
    hand_marks_->Show(yours, frame.board_shown);
    hand_marks_->show();
    hand_marks_->raise();
  } else if (hand_marks_ != nullptr) {
    hand_marks_->hide();
  }
  ShowChance(chance ? frame.chance : std::nullopt);
}

void HandHints::ShowChance(const std::optional<chance::Position>& position) {
  if (!position) {
    chance_position_.reset();
    chance_label_->hide();
    if (chance_worker_ != nullptr) chance_worker_->Cancel();
    return;
  }
  if (chance_position_ && SamePosition(*chance_position_, *position)) return;
  chance_position_ = position;
  if (chance_worker_ == nullptr) {
    chance_worker_ = new ChanceWorker(
        [this](const chance::Estimate& e) {
          const QString figure = QString::number(100 * e.win, 'f', 1);
          chance_label_->setText(
              e.exact ? tr("Chance to win: %1% (exact)").arg(figure)
                      : tr("Chance to win: %1% (±%2)").arg(figure).arg(100 * e.margin, 0, 'f', 1));
          chance_label_->adjustSize();
        },
        this);
  }
  const int seats = position->opponents;
  const QString against = seats == 1 ? tr("the one seat") : tr("the %1 seats").arg(seats);
  chance_label_->setToolTip(
      tr("Your share of the pot at the showdown against %1 still in, their cards unknown: "
         "every card you cannot see is as likely as any other, and every seat in is taken to "
         "the showdown (how they play is not modelled). A split counts as your share. Exact "
         "on the river against one seat, otherwise sampled to within half a point either "
         "way, 95 times in 100.")
          .arg(against));
  chance_label_->setText(tr("Chance to win: working it out…"));
  chance_label_->adjustSize();
  chance_label_->show();
  chance_worker_->Start(*position, SeedOf(*position));
}

}  // namespace flopwright
