// SPDX-License-Identifier: GPL-3.0-or-later
// The bets on the table: where they go (never over a label, a card or a button, however
// wide the labels' texts), what a hand shows on them, the true button, and the table
// exactly as without them once they are turned off, but for the mark of the seat that acts.
#include "ui/table/bets_layer.h"

#include <QTest>
#include <algorithm>
#include <string>

#include "game/state/seat_lists.h"
#include "game/valuation/hand_eval.h"
#include "tests/ui/ui_test_support.h"
#include "ui/table/table_canvas.h"

namespace flopwright::testing {
namespace {

using BetsOnTheTable = TableWindowTest;

// Where the table's cards lie, card by card: each seat's fan, then the board. Written out
// here, apart from the game's own table of them.
std::vector<QRect> CardRects() {
  struct Fan {
    int x, y, dx, dy;
  };
  constexpr Fan kFans[] = {{15, 280, 25, 0},  {15, 65, 13, 2},   {185, 65, 13, 2},
                           {350, 65, 13, 2},  {515, 65, 13, 2},  {680, 65, 13, 2},
                           {680, 275, 13, 2}, {515, 275, 13, 2}, {230, 250, 40, 0}};
  std::vector<QRect> rects;
  for (int f = 0; f < 9; ++f)
    for (int i = 0; i < (f == 8 ? 5 : 4); ++i)
      rects.emplace_back(kFans[f].x + kFans[f].dx * i, kFans[f].y + kFans[f].dy * i, 71, 96);
  return rects;
}

// The widest texts each kind of label shows.
QStringList WidestTexts(Label which) {
  const int index = static_cast<int>(which);
  if (index <= static_cast<int>(Label::RobotStatus)) {
    QStringList words = {"small blind", "big blind", "Calls",   "Raises",
                         "Folds",       "Check",     "you fold"};
    for (int32_t value = 0; value <= 1000; ++value) {
      const std::string_view name = HandNameText(value);
      if (!name.empty()) words << QString::fromLatin1(name.data(), name.size());
    }
    return words;
  }
  if (which == Label::Result)
    return {"You, Freak, Geek, Master, Champ, Pinhead, Expert, Robot win", "you win    ",
            "Pinhead wins"};
  return {"-2147483648", "2147483647"};
}

TEST_F(BetsOnTheTable, NothingOfItCoversALabelACardOrAButton) {
  Open();
  const std::vector<QRect> places = BetsLayer::EveryPlace();
  std::vector<std::pair<QString, QRect>> table;
  for (const QRect& card : CardRects()) table.emplace_back("a card", card);
  for (int i = 0; i < kButtonCount; ++i)
    table.emplace_back(form->button(static_cast<Button>(i))->objectName(),
                       form->button(static_cast<Button>(i))->geometry());
  // The fixed names and every label the game writes, at the widest of its texts.
  for (QLabel* fixed : form->canvas()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
    table.emplace_back(fixed->objectName(), fixed->geometry());
  for (int i = 0; i <= static_cast<int>(Label::Result); ++i) {
    QLabel* label = form->label(static_cast<Label>(i));
    for (const QString& text : WidestTexts(static_cast<Label>(i))) {
      label->setText(text);
      label->adjustSize();
      table.emplace_back(label->objectName() + " \"" + text + "\"", label->geometry());
    }
  }
  for (const QRect& place : places) {
    EXPECT_TRUE(QRect(0, 0, kClientWidth, kClientHeight).contains(place));
    for (const auto& [what, where] : table)
      EXPECT_FALSE(place.intersects(where))
          << "a part at " << place.x() << "," << place.y() << " " << place.width() << "x"
          << place.height() << " covers " << what.toStdString();
  }
}

TEST_F(BetsOnTheTable, AHandShowsItsBetsMarksStreetAndShowdownInTheirPlaces) {
  Open();
  form->SetBetsShown(true);
  const std::vector<QRect> places = BetsLayer::EveryPlace();
  bool saw_bets = false, saw_showdown = false;
  for (int click = 0; click < 24; ++click) {
    QPushButton* stay = form->button(Button::CheckOrCall);
    (stay->isEnabled() ? stay : form->button(Button::Deal))->click();
    const std::vector<QRect> painted = form->betsLayer()->PaintedRects();
    for (const QRect& part : painted)
      EXPECT_NE(std::find(places.begin(), places.end(), part), places.end())
          << "a part outside the places checked";
    // The button and both blinds are always marked once a hand is dealt.
    const TableState& s = form->game().state();
    const BlindSeats& blinds = BlindSeatsAt(s.BigBlindSeat);
    for (Seat marked : {DealerSeat(s.BigBlindSeat), blinds.small_blind, blinds.big_blind})
      EXPECT_NE(std::find(painted.begin(), painted.end(), BetsLayer::MarkRect(marked)),
                painted.end());
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (std::find(painted.begin(), painted.end(), BetsLayer::BetRect(static_cast<Seat>(seat))) !=
          painted.end())
        saw_bets = true;
    }
    if (s.Street == Street::HandOver && painted.size() > 4) saw_showdown = true;
  }
  EXPECT_TRUE(saw_bets);
  EXPECT_TRUE(saw_showdown);
}

TEST_F(BetsOnTheTable, TheButtonIsTheSeatBeforeTheSmallBlind) {
  // The dealer sits two seats before the big blind.
  const struct {
    Seat big_blind;
    Seat button;
  } cases[] = {{Robot, Pinhead}, {Expert, Champ}, {Master, Freak},
               {Geek, Player},   {Freak, Robot},  {Player, Expert}};
  for (const auto& c : cases) {
    EXPECT_EQ(DealerSeat(c.big_blind), c.button) << c.big_blind;
    EXPECT_NE(DealerSeat(c.big_blind), BlindSeatsAt(c.big_blind).small_blind);
    EXPECT_NE(DealerSeat(c.big_blind), BlindSeatsAt(c.big_blind).big_blind);
  }
}

TEST_F(BetsOnTheTable, TurnedOffTheTableIsExactlyAsWithoutIt) {
  Open();
  form->button(Button::CheckOrCall)->click();
  const QImage without = Grab();
  form->betsCommand()->trigger();  // on, through the menu
  EXPECT_TRUE(form->betsLayer()->isVisible());
  EXPECT_FALSE(Grab() == without) << "the layer shows nothing";
  form->betsCommand()->trigger();  // and off again
  // Only the mark of the seat that acts stays: the human's, whose turn it is.
  EXPECT_EQ(form->betsLayer()->PaintedRects(), std::vector<QRect>{BetsLayer::ActingRect(Player)});
  EXPECT_TRUE(Grab() == without);
  EXPECT_EQ(config.Read("View", "bets"), 0);
}

}  // namespace
}  // namespace flopwright::testing
