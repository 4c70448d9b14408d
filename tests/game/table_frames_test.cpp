// SPDX-License-Identifier: GPL-3.0-or-later
// The table's frames: each step of a click says the word and colour the table shows, every
// frame is a table the game stood at (its chips and pot, its buttons and hints), and the
// final frame is the table the click leaves.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/play/game.h"
#include "game/ports/action.h"
#include "game/presentation/table_frame.h"
#include "game/state/decimal.h"
#include "tools/recording/recording_view.h"

namespace flopwright {
namespace {

struct FrameLog final : FrameView {
  std::vector<TableFrame> frames;
  void ShowFrame(const TableFrame& frame) override { frames.push_back(frame); }
};

struct FramedGame {
  RecordingView view;
  Game game{view, view};
  FrameLog log;
  FramedGame() { game.SetFrameView(&log); }

  // One click; the frames it handed.
  std::vector<TableFrame> Click(const Action& action) {
    log.frames.clear();
    Perform(game, action);
    return log.frames;
  }
};

std::string Where(uint32_t number, int click, size_t frame) {
  return "game " + std::to_string(number) + " click " + std::to_string(click) + " frame " +
         std::to_string(frame);
}

// What the table shows of a computer seat's action, by its move: the word, in yellow for a
// raise; a check leaves the word alone before the flop.
void ExpectTheSeatsWord(const TableFrame& frame, const TableFrame& before) {
  const Seat seat = frame.acted.seat;
  const Label status = StatusLabel(seat);
  EXPECT_EQ(frame.acting, static_cast<int>(seat));
  switch (frame.acted.move) {
    case play::Move::Call:
      EXPECT_EQ(frame.Text(status), "Calls");
      break;
    case play::Move::Raise:
      EXPECT_EQ(frame.Text(status), "Raises");
      EXPECT_EQ(frame.Color(status), LabelColor::Yellow);
      break;
    case play::Move::Fold:
      EXPECT_EQ(frame.Text(status), "Folds");
      EXPECT_EQ(frame.cards.area[static_cast<size_t>(SeatCardArea(seat))].count, 0)
          << "a folded seat's cards stay on the table";
      break;
    case play::Move::Check:
      if (frame.street >= Street::Flop) {
        EXPECT_EQ(frame.Text(status), "Check");
      } else {
        // Left as it was, or emptied with the words of a raise's answers since.
        EXPECT_TRUE(frame.Text(status) == before.Text(status) || frame.Text(status).empty())
            << frame.Text(status);
      }
      break;
  }
  if (frame.acted.move != play::Move::Raise && before.step != FrameStep::Final) {
    EXPECT_EQ(frame.Color(status), before.Color(status)) << "only a raise turns a word yellow";
  }
}

// A frame is a table the game stood at: its counts are the chips and the pot then, no
// button works before the last frame, the board and the hints are of one street.
void ExpectATableThatWas(const TableFrame& f) {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const Seat s = static_cast<Seat>(seat);
    EXPECT_EQ(f.Text(ChipLabel(s)), Decimal(f.chips[static_cast<size_t>(seat)]).view())
        << kSeatNames[static_cast<size_t>(seat)].name << "'s chips";
  }
  EXPECT_EQ(f.Text(Label::Pot), Decimal(f.pot).view()) << "the pot";
  if (f.step != FrameStep::Final) {
    for (const FrameButton& b : f.buttons) EXPECT_FALSE(b.enabled) << b.caption;
    EXPECT_NE(f.acting, static_cast<int>(Player));
  }
  const int board = f.cards.area[static_cast<size_t>(CardArea::Community)].count;
  if (f.street <= Street::River) {
    EXPECT_EQ(board, f.board_shown) << "the board of the street";
  }
  if (f.your_hand) {
    for (int place : f.your_hand->board_place) EXPECT_LT(place, board) << "a hint of a card unseen";
  }
  if (f.chance) {
    EXPECT_EQ(f.chance->shown, board) << "the chance of another street";
  }
}

// Random legal clicks over short stacks and near targets, every frame checked.
TEST(TableFrames, EveryStepIsATableTheGameStoodAtAndTheLastIsTheTableLeft) {
  int seat_steps = 0, street_steps = 0, ends = 0;
  for (uint32_t number = 0; number < 300; ++number) {
    std::mt19937 rng(number);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    FramedGame t;
    for (const char* key :
         {"freak", "player", "geek", "master", "champ", "pinhead", "expert", "robot"})
      t.view.settings[std::string("cash/") + key] = pick(6) == 0 ? 1 + pick(20) : 300;
    t.view.settings["cash/until"] = 50 + pick(300);
    std::vector<TableFrame> frames = t.Click({Control::StartUp, number});
    for (int click = 0; click < 40 && !HasFailure(); ++click) {
      ASSERT_FALSE(frames.empty()) << "a click without its final frame";
      const TableFrame& last = frames.back();
      EXPECT_EQ(last.step, FrameStep::Final);
      // The final frame is the table after the click, as the recording view holds it.
      for (int i = 0; i < kTableLabelCount; ++i) {
        const Label label = static_cast<Label>(i);
        EXPECT_EQ(last.Text(label), t.view.Text(label)) << Where(number, click, frames.size());
        if (label != Label::Result) {
          EXPECT_EQ(last.Color(label), t.view.colors[static_cast<size_t>(i)]);
        }
      }
      for (int b = 0; b < kButtonCount; ++b) {
        EXPECT_EQ(last.buttons[static_cast<size_t>(b)].enabled,
                  t.view.buttons[static_cast<size_t>(b)].enabled);
        EXPECT_EQ(last.buttons[static_cast<size_t>(b)].caption,
                  t.game.controls().caption[static_cast<size_t>(b)]);
      }
      EXPECT_TRUE(SameTable(last, t.game.Frame()));
      EXPECT_EQ(last.acting, t.game.controls().Enabled(Button::CheckOrCall) ? Player : -1);

      for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(Where(number, click, i));
        const TableFrame& f = frames[i];
        ExpectATableThatWas(f);
        if (i == 0 && frames.size() > 1) {
          EXPECT_EQ(f.step, FrameStep::Before);
        }
        if (i > 0) {
          EXPECT_NE(f.step, FrameStep::Before) << "one frame before the steps";
        }
        if (f.step == FrameStep::SeatActs) {
          ++seat_steps;
          ExpectTheSeatsWord(f, frames[i - 1]);
        }
        if (f.step == FrameStep::StreetOpens) {
          ++street_steps;
          EXPECT_EQ(f.street, f.opened.street);
          EXPECT_EQ(f.board_shown, f.opened.shown);
          EXPECT_EQ(f.street_name, StreetName(f.street));
          for (int seat = 0; seat < kSeatCount; ++seat)
            EXPECT_EQ(f.bets[static_cast<size_t>(seat)], 0) << "bets of the last street";
        }
        if (f.step == FrameStep::HandEnds) ++ends;
      }

      std::vector<Control> enabled;
      const ControlState& c = t.game.controls();
      if (c.Enabled(Button::Deal)) enabled.push_back(Control::Deal);
      if (c.Enabled(Button::CheckOrCall)) enabled.insert(enabled.end(), 3, Control::CheckOrCall);
      if (c.Enabled(Button::Raise)) enabled.insert(enabled.end(), 2, Control::Raise);
      if (c.Enabled(Button::Fold)) enabled.push_back(Control::Fold);
      if (enabled.empty()) break;
      frames = t.Click({enabled[static_cast<size_t>(pick(static_cast<int>(enabled.size())))]});
    }
    if (HasFailure()) return;
  }
  EXPECT_GT(seat_steps, 1000);
  EXPECT_GT(street_steps, 100);
  EXPECT_GT(ends, 100);
}

// The bets of a street are what each seat put in on it, and go into the pot with the street.
TEST(TableFrames, TheBetsOfAStreetAddUpToWhatWentIntoThePot) {
  FramedGame t;
  t.Click({Control::StartUp, 7});
  for (int click = 0; click < 30; ++click) {
    const ControlState& c = t.game.controls();
    const std::vector<TableFrame> frames =
        t.Click({c.Enabled(Button::CheckOrCall) ? Control::CheckOrCall : Control::Deal});
    for (size_t i = 1; i < frames.size(); ++i) {
      const TableFrame& a = frames[i - 1];
      const TableFrame& b = frames[i];
      if (b.street != a.street || b.showdown.held) continue;
      int32_t put_in = 0;
      for (int seat = 0; seat < kSeatCount; ++seat)
        put_in += b.bets[static_cast<size_t>(seat)] - a.bets[static_cast<size_t>(seat)];
      EXPECT_EQ(put_in, b.pot - a.pot) << "click " << click << " frame " << i;
    }
  }
}

// Without a frame view the game hands no frame and plays the same.
TEST(TableFrames, AGameWithoutAFrameViewPlaysTheSame) {
  FramedGame framed;
  RecordingView plain_view;
  Game plain{plain_view, plain_view};
  Perform(framed.game, {Control::StartUp, 3});
  Perform(plain, {Control::StartUp, 3});
  for (int click = 0; click < 25; ++click) {
    const Control next =
        plain.controls().Enabled(Button::CheckOrCall) ? Control::CheckOrCall : Control::Deal;
    plain_view.ClearLog();
    framed.view.ClearLog();
    Perform(plain, {next});
    Perform(framed.game, {next});
    ASSERT_EQ(framed.view.events, plain_view.events) << "click " << click;
  }
}

}  // namespace
}  // namespace flopwright
