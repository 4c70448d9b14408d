// SPDX-License-Identifier: GPL-3.0-or-later
// What the human's Check/Call and Raise put into the pot now: the handlers pay these, and
// the window's tooltips and the announcements tell them.
#pragma once

#include <cstdint>

#include "game/state/saturate.h"
#include "game/state/seat_lists.h"
#include "game/state/table_state.h"

namespace flopwright {

// One unit of the street's bet: the small bet up to the flop, the big bet after.
inline int32_t RaiseUnit(const TableState& s) {
  return s.Street <= Street::Flop ? s.SmallBet : s.BigBet;
}

// A computer seat's raise (or the big blind's flag) waits for the human's answer.
inline bool RaisePending(const TableState& s) {
  for (Seat seat : kComputerSeats)
    if (s.Raiser[seat]) return true;
  return false;
}

inline int32_t RaiseCost(const TableState& s) {
  if (s.Chips[Player] < 2) return 0;  // the raise does nothing then
  // Pre-flop the human's raise pays the small bet on top of the unit.
  return SaturatingAdd(RaiseUnit(s), s.Street == Street::PreFlop ? s.SmallBet : 0);
}

inline int32_t CallCost(const TableState& s) {
  if (!RaisePending(s)) return 0;  // a check: nothing to pay
  // Pre-flop the answer to a raise (or to the big blind's flag) is the small bet.
  return s.Street == Street::PreFlop ? s.SmallBet : s.CurrentBet;
}

}  // namespace flopwright
