// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/presentation/frame_keeper.h"

#include <algorithm>
#include <variant>

#include "game/state/saturate.h"
#include "game/state/seat_lists.h"

namespace flopwright {

namespace {

// The events that make a step of a click: a computer seat's action, a new street, the end
// of the hand. The human's own move shows with the click.
bool MakesStep(const play::Event& event) {
  if (const auto* acted = std::get_if<play::SeatActed>(&event)) return acted->seat != Player;
  return std::holds_alternative<play::StreetOpened>(event) ||
         std::holds_alternative<play::ShowdownHeld>(event) ||
         std::holds_alternative<play::WonUncontested>(event);
}

ShowdownPicks PicksOf(const play::ShowdownHeld& showdown) {
  ShowdownPicks picks;
  picks.held = true;
  for (int i = 0; i < showdown.hand_count; ++i) {
    const play::ShownHand& hand = showdown.hands[static_cast<size_t>(i)];
    const bool won = showdown.winner[hand.seat];
    picks.shown[hand.seat] = true;
    picks.winner[hand.seat] = won;
    for (size_t c = 0; c < 4; ++c)
      for (const Card& used : hand.best.hole)
        if (hand.hole[c] == used) picks.hole_picked[hand.seat][c] = true;
    for (int b = 0; b < showdown.board_shown && b < 5; ++b) {
      for (const Card& used : hand.best.board) {
        if (showdown.board[static_cast<size_t>(b)] != used) continue;
        picks.board_picked[static_cast<size_t>(b)] = true;
        if (won) picks.board_picked_by_winner[static_cast<size_t>(b)] = true;
      }
    }
  }
  return picks;
}

}  // namespace

TableFrame FrameKeeper::Now(FrameStep step) const {
  TableFrame f = frame_;
  f.step = step;
  const TableState& s = state_;
  // While a click's steps are shown the human cannot act: only its final frame enables.
  for (size_t b = 0; b < kButtonCount; ++b)
    f.buttons[b] = {controls_.caption[b], step == FrameStep::Final && controls_.enabled[b]};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    f.chips[static_cast<size_t>(seat)] = s.Chips[static_cast<size_t>(seat)];
    f.in_hand[static_cast<size_t>(seat)] = IsLive(s, static_cast<Seat>(seat));
  }
  f.pot = s.Pot;
  // The tile the table is drawn on, also before the game has painted it.
  f.background = s.BackgroundChoice;
  f.street = s.Street;
  f.street_name = f.showdown.held ? kShowdownName : StreetName(s.Street);
  f.board_shown = BoardCardsShown(s.Street, s.NoContest != 0);
  f.acting = step == FrameStep::SeatActs ? static_cast<int>(f.acted.seat)
             : step == FrameStep::Final && controls_.Enabled(Button::CheckOrCall)
                 ? static_cast<int>(Player)
                 : -1;
  f.your_hand = YourHandNow(s);
  f.chance = chance::PositionOf(s);
  return f;
}

void FrameKeeper::Before(const play::Event& event) {
  if (frame_view_ == nullptr || stepped_ || !MakesStep(event) || !frame_view_->StepsWanted())
    return;
  stepped_ = true;
  // The table as the last event left it: the state has moved on to this one already.
  if (!lead_in_) lead_in_ = Now(FrameStep::Before);
  frame_view_->ShowFrame(*lead_in_);
  lead_in_.reset();
}

void FrameKeeper::After(const play::Event& event) {
  if (frame_view_ == nullptr) return;
  Keep(event);
  if (!frame_view_->StepsWanted()) return;
  if (!MakesStep(event)) {
    if (!stepped_) lead_in_ = Now(FrameStep::Before);
    return;
  }
  if (std::holds_alternative<play::SeatActed>(event)) {
    Hand(FrameStep::SeatActs);
  } else if (!std::holds_alternative<play::StreetOpened>(event)) {
    Hand(FrameStep::HandEnds);
  }
}

void FrameKeeper::StreetDrawn() {
  if (frame_view_ != nullptr && frame_view_->StepsWanted()) Hand(FrameStep::StreetOpens);
}

void FrameKeeper::EndClick() {
  if (frame_view_ != nullptr) Hand(FrameStep::Final);
  stepped_ = false;
  lead_in_.reset();
}

void FrameKeeper::Hand(FrameStep step) {
  frame_view_->ShowFrame(Now(step));
}

void FrameKeeper::Keep(const play::Event& event) {
  TableFrame& f = frame_;
  if (const auto* started = std::get_if<play::HandStarted>(&event)) {
    f.bets = {};
    f.showdown = {};
    f.big_blind = started->big_blind;
  } else if (const auto* blind = std::get_if<play::BlindPosted>(&event)) {
    f.bets[blind->seat] = SaturatingAdd(f.bets[blind->seat], blind->paid);
  } else if (const auto* acted = std::get_if<play::SeatActed>(&event)) {
    f.bets[acted->seat] = SaturatingAdd(f.bets[acted->seat], acted->paid);
    f.acted = *acted;
  } else if (const auto* street = std::get_if<play::StreetOpened>(&event)) {
    f.bets = {};
    f.opened = *street;
  } else if (const auto* showdown = std::get_if<play::ShowdownHeld>(&event)) {
    // The bets are in the pot now; the hands shown are picked out.
    f.bets = {};
    f.showdown = PicksOf(*showdown);
  } else if (std::holds_alternative<play::WonUncontested>(event) ||
             std::holds_alternative<play::GameStarted>(event)) {
    f.bets = {};
  }
}

void FrameKeeper::SetLabelText(Label label, std::string_view text) {
  if (Keeping() && static_cast<int>(label) < kTableLabelCount)
    frame_.text[static_cast<size_t>(label)] = text;
  next_.SetLabelText(label, text);
}

void FrameKeeper::SetLabelColor(Label label, LabelColor color) {
  if (Keeping() && static_cast<int>(label) < kTableLabelCount)
    frame_.color[static_cast<size_t>(label)] = color;
  next_.SetLabelColor(label, color);
}

void FrameKeeper::PaintBackground(int32_t choice) {
  // A tile the table has covers every card; a choice it has not draws nothing.
  if (Keeping() && choice >= 0 && choice < kBackgroundCount) frame_.cards = {};
  next_.PaintBackground(choice);
}

void FrameKeeper::DrawCard(int x, int y, int32_t picture) {
  const CardSpot spot = Keeping() ? CardSpotAt(x, y) : CardSpot{};
  if (spot.area >= 0) {
    CardsOnTable::Area& area = frame_.cards.area[static_cast<size_t>(spot.area)];
    area.picture[static_cast<size_t>(spot.index)] = picture;
    area.count = std::max(area.count, spot.index + 1);
  }
  next_.DrawCard(x, y, picture);
}

void FrameKeeper::ClearCardArea(CardArea area) {
  if (Keeping()) frame_.cards.area[static_cast<size_t>(area)] = {};
  next_.ClearCardArea(area);
}

bool SameTable(const TableFrame& a, const TableFrame& b) {
  const auto same_hand = [](const std::optional<YourHand>& x, const std::optional<YourHand>& y) {
    if (x.has_value() != y.has_value()) return false;
    return !x || (x->name == y->name && x->hole_place == y->hole_place &&
                  x->board_place == y->board_place);
  };
  const auto same_position = [](const std::optional<chance::Position>& x,
                                const std::optional<chance::Position>& y) {
    if (x.has_value() != y.has_value()) return false;
    return !x || (x->hole == y->hole && x->board == y->board && x->shown == y->shown &&
                  x->opponents == y->opponents);
  };
  return a.text == b.text && a.color == b.color && a.buttons == b.buttons &&
         a.background == b.background && a.cards == b.cards && a.chips == b.chips &&
         a.bets == b.bets && a.in_hand == b.in_hand && a.pot == b.pot && a.street == b.street &&
         a.street_name == b.street_name && a.big_blind == b.big_blind &&
         a.board_shown == b.board_shown && a.showdown == b.showdown && a.acting == b.acting &&
         same_hand(a.your_hand, b.your_hand) && same_position(a.chance, b.chance);
}

}  // namespace flopwright
