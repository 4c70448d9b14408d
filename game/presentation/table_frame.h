// SPDX-License-Identifier: GPL-3.0-or-later
// The table at one moment, whole: what every label says and in which colour, the pictures
// of each card area, the buttons, the bets of this street, the button and blinds, the
// street, the showdown's picked cards, the seat that acts and the hints about your hand.
// The game makes a frame at every step of a click worth showing and one at its end; a
// window paints frames and decides nothing of what they say.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/ports/play_events.h"
#include "game/ports/table_view.h"
#include "game/presentation/cards_shown.h"
#include "game/state/table_state.h"
#include "game/valuation/chance.h"
#include "game/valuation/hand_hint.h"

namespace flopwright {

// The labels of the table itself (not the options panel's): PlayerStatus .. Result.
inline constexpr int kTableLabelCount = static_cast<int>(Label::Result) + 1;

struct FrameButton {
  std::string caption;
  bool enabled = true;
  friend bool operator==(const FrameButton&, const FrameButton&) = default;
};

// The showdown's hands picked out: the cards each hand shown is made of, the winners'.
struct ShowdownPicks {
  bool held = false;
  std::array<bool, kSeatCount> shown{};
  std::array<bool, kSeatCount> winner{};
  std::array<std::array<bool, 4>, kSeatCount> hole_picked{};
  std::array<bool, 5> board_picked{};  // by any hand shown
  std::array<bool, 5> board_picked_by_winner{};
  friend bool operator==(const ShowdownPicks&, const ShowdownPicks&) = default;
};

// Why a frame was made.
enum class FrameStep {
  Before,       // the table as the click's own move left it, before its first step
  SeatActs,     // a computer seat has acted (`acted`)
  StreetOpens,  // a new street's cards are down (`opened`)
  HandEnds,     // the showdown, or the human's uncontested win
  Final,        // the click is over: the table as it stays
};

struct TableFrame {
  FrameStep step = FrameStep::Final;
  play::SeatActed acted;      // with SeatActs
  play::StreetOpened opened;  // with StreetOpens

  std::array<std::string, kTableLabelCount> text;
  std::array<LabelColor, kTableLabelCount> color{};
  std::array<FrameButton, kButtonCount> buttons;
  int32_t background = -1;  // the table's tile (BackgroundChoice), as PaintBackground takes it
  CardsOnTable cards;

  // The betting: each seat's chips and what it put in on this street, the seats still in.
  std::array<int32_t, kSeatCount> chips{};
  std::array<int32_t, kSeatCount> bets{};
  std::array<bool, kSeatCount> in_hand{};
  int32_t pot = 0;
  Street street = Street::NotDealt;  // NotDealt before the first hand
  std::string_view street_name;      // as the table writes it beside the board; empty for none
  Seat big_blind = Robot;            // the dealer's button sits two seats before it
  int board_shown = 0;
  ShowdownPicks showdown;
  // The seat that acts: the computer seat of a SeatActs frame, the human at its turn in the
  // final frame; -1 for none.
  int acting = -1;

  // The hints of that moment: your best hand of the cards shown, your chance's position.
  std::optional<YourHand> your_hand;
  std::optional<chance::Position> chance;

  const std::string& Text(Label label) const { return text[static_cast<size_t>(label)]; }
  LabelColor Color(Label label) const { return color[static_cast<size_t>(label)]; }
  const FrameButton& ButtonOf(Button b) const { return buttons[static_cast<size_t>(b)]; }
};

// The table as a frame, compared for what it shows (the step it was made at aside).
bool SameTable(const TableFrame& a, const TableFrame& b);

// Who is shown the frames. The game hands one at each step of a click worth showing and
// the final one at its end (Perform); a window plays them at its pace.
class FrameView {
 public:
  virtual ~FrameView() = default;
  virtual void ShowFrame(const TableFrame& frame) = 0;
  // Whether the frames of the steps are wanted now, or only the final one (a window that
  // shows each click at once): the game then makes no other.
  virtual bool StepsWanted() const { return true; }
};

}  // namespace flopwright
