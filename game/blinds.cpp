// The stakes and blinds that open every hand, and the first hand of a game.
#include "deck.h"
#include "game.h"
#include "saturate.h"
#include "seat_lists.h"

namespace flopwright {

namespace {

struct BlindSeats {
  Seat small_blind;
  Seat big_blind;
  bool flags_big_blind;  // the seats after the human up to the big blind still owe answers
};

// Indexed by button position 1..8 (index 0 unused): the big blind sits at the position,
// the small blind one seat before it.
constexpr std::array<BlindSeats, 9> kBlindSeats = {{
    {Player, Player, false},  // unused
    {Expert, Robot, true},
    {Pinhead, Expert, true},
    {Champ, Pinhead, true},
    {Master, Champ, true},
    {Geek, Master, true},
    {Freak, Geek, false},
    {Player, Freak, false},
    {Robot, Player, false},
}};

void PayBlind(TableState& s, TableView& view, Seat seat, std::string_view text, int32_t blind) {
  view.SetLabelText(StatusLabel(seat), text);
  // A seat without chips pays nothing; one with fewer than the blind goes below zero.
  if (s.Chips[seat] > 0) s.Chips[seat] = SaturatingSub(s.Chips[seat], blind);
}

}  // namespace

void Game::SetHandStakes() {
  TableState& s = state_;
  s.SmallBlind = s.SmallBet / 2;
  s.BigBlind = s.SmallBet;
  s.CurrentBet = s.SmallBet;
  // Only the computer seats count: SeatsOut reads as "computer seats out" everywhere.
  int32_t out = 0;
  for (Seat seat : kComputerSeats)
    if (s.Chips[seat] <= 0) ++out;
  s.SeatsOut = out;
  s.Pot = SaturatingAdd(s.SmallBlind, s.BigBlind);
  ShowNumber(view_, Label::betsize, s.Pot);
}

void Game::PostBlinds(int32_t position) {
  TableState& s = state_;
  if (position < 1 || position > 8) return;
  const BlindSeats& blinds = kBlindSeats[position];
  PayBlind(s, view_, blinds.small_blind, "small blind", s.SmallBlind);
  PayBlind(s, view_, blinds.big_blind, "big blind", s.BigBlind);
  ShowNumber(view_, ChipLabel(blinds.small_blind), s.Chips[blinds.small_blind]);
  ShowNumber(view_, ChipLabel(blinds.big_blind), s.Chips[blinds.big_blind]);
  ShowNumber(view_, Label::betsize, s.Pot);
  if (blinds.flags_big_blind) s.Raiser[blinds.big_blind] = 1;
}

void Game::StartFirstHand() {
  TableState& s = state_;
  for (Seat seat : kComputerSeats) view_.SetLabelText(StatusLabel(seat), "");
  s.ButtonPosition = 1;
  s.LeadSeat = 1;
  SetHandStakes();
  RefreshChipLabels();
  ShuffleAndDeal(s);
  DrawCards();
  view_.SetButtonCaption(Button::btnstay, "Call");
  view_.SetButtonEnabled(Button::btnbet, true);
  PostBlinds(1);
}

}  // namespace flopwright
