// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the files of play: fixed lists of seats for the per-seat tables,
// the live test and paying into the pot.
#pragma once

#include <array>
#include <cstdint>

#include "game/state/saturate.h"
#include "game/state/table_state.h"

namespace flopwright {

// A fixed, ordered list of at most seven computer seats, for constexpr tables.
struct SeatList {
  std::array<Seat, 7> seats{};
  int count = 0;
  constexpr const Seat* begin() const { return seats.data(); }
  constexpr const Seat* end() const { return seats.data() + count; }
};

template <typename... S>
constexpr SeatList Seats(S... s) {
  return SeatList{{s...}, static_cast<int>(sizeof...(S))};
}

// The computer seats from `first` to `last` in betting order, both included; empty when
// `last` comes before `first`.
constexpr SeatList SeatsFromTo(int first, int last) {
  SeatList list;
  for (int seat = first < Freak ? Freak : first; seat <= last && seat <= Robot; ++seat)
    list.seats[list.count++] = static_cast<Seat>(seat);
  return list;
}

// One list per seat, made by `make(seat)`.
template <typename Make>
constexpr std::array<SeatList, kSeatCount> PerSeat(Make make) {
  std::array<SeatList, kSeatCount> lists{};
  for (int seat = 0; seat < kSeatCount; ++seat) lists[seat] = make(seat);
  return lists;
}

// The computer seats after a seat in betting order, up to Robot: they answer its raise at
// once, take over its lead when it folds, and act before the human when it holds the big
// blind (the human's entry: all seven, when the human is the big blind).
inline constexpr std::array<SeatList, kSeatCount> kSeatsAfter =
    PerSeat([](int seat) { return SeatsFromTo(seat + 1, Robot); });

// The computer seats before a seat in betting order, from Freak.
inline constexpr std::array<SeatList, kSeatCount> kSeatsBefore =
    PerSeat([](int seat) { return SeatsFromTo(Freak, seat - 1); });

// The computer seats from Freak up to and including a seat.
inline constexpr std::array<SeatList, kSeatCount> kSeatsUpTo =
    PerSeat([](int seat) { return SeatsFromTo(Freak, seat); });

// Who pays the blinds, by the big blind's seat: the small blind sits one seat before it.
struct BlindSeats {
  Seat small_blind;
  Seat big_blind;
  bool flags_big_blind;  // the seats after the human up to the big blind still owe answers
};
inline constexpr std::array<BlindSeats, kSeatCount> kBlindSeats = {{
    {Robot, Player, false},
    {Player, Freak, false},
    {Freak, Geek, false},
    {Geek, Master, true},
    {Master, Champ, true},
    {Champ, Pinhead, true},
    {Pinhead, Expert, true},
    {Expert, Robot, true},
}};
constexpr const BlindSeats& BlindSeatsAt(Seat big_blind) {
  return kBlindSeats[static_cast<size_t>(big_blind)];
}

// The dealer's seat, which the button marks: the seat just before the small blind in
// betting order.
constexpr Seat DealerSeat(Seat big_blind) {
  return static_cast<Seat>((BlindSeatsAt(big_blind).small_blind + kSeatCount - 1) % kSeatCount);
}

// A seat puts chips into the pot; neither count wraps at the 32-bit limits.
inline void PayIntoPot(TableState& s, Seat seat, int32_t amount) {
  s.Chips[seat] = SaturatingSub(s.Chips[seat], amount);
  s.Pot = SaturatingAdd(s.Pot, amount);
}

// SeatsOut counts the computer seats out of the hand: with all seven out the human has
// taken the pot uncontested; with one left after the human's fold that seat wins unseen.
inline constexpr int32_t kComputerSeatCount = static_cast<int32_t>(kComputerSeats.size());
inline bool EveryComputerSeatOut(const TableState& s) {
  return s.SeatsOut == kComputerSeatCount;
}
inline bool OneComputerSeatLeft(const TableState& s) {
  return s.SeatsOut == kComputerSeatCount - 1;
}

}  // namespace flopwright
