// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/soak/table_checker.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <sstream>
#include <string_view>

#include "game/state/decimal.h"
#include "game/state/edit_integer.h"
#include "game/state/saturate.h"
#include "game/valuation/hand_eval.h"
#include "tests/soak/reference_hand.h"

namespace flopwright::soak {

namespace {

// The checker reasons in the position numbers the records write, Player 8 .. Robot 1.
constexpr Seat SeatAtPosition(int32_t position) {
  return static_cast<Seat>(8 - position);
}

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

constexpr std::array<std::string_view, kSeatCount> kGameOverTexts = {
    "You win!",   "Freak wins",   "Geek wins",   "Master wins",
    "Champ wins", "Pinhead wins", "Expert wins", "Robot wins"};
constexpr std::array<std::string_view, kSeatCount> kSettingsChipKeys = {
    "cash/player", "cash/freak",   "cash/geek",   "cash/master",
    "cash/champ",  "cash/pinhead", "cash/expert", "cash/robot"};
constexpr std::array<int32_t, 4> kLevelThresholds = {100, 70, 50, 20};

// The seats that post the blinds at each button position (index 0 unused).
struct Blinds {
  Seat small_blind;
  Seat big_blind;
};
constexpr std::array<Blinds, 9> kBlinds = {{{Player, Player},
                                            {Expert, Robot},
                                            {Pinhead, Expert},
                                            {Champ, Pinhead},
                                            {Master, Champ},
                                            {Geek, Master},
                                            {Freak, Geek},
                                            {Player, Freak},
                                            {Robot, Player}}};

int64_t Sum(const std::array<int32_t, kSeatCount>& chips) {
  return std::accumulate(chips.begin(), chips.end(), int64_t{0});
}

bool StillIn(const TableState& s, int seat) {
  return s.Folded[seat] == 0 && s.Chips[seat] > 0;
}

std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\') {
      constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[(static_cast<unsigned char>(c) >> 4) & 15];
      out += kHex[c & 15];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string Join(const std::vector<std::string>& texts) {
  std::string out = "[";
  for (const std::string& t : texts) out += (out.size() > 1 ? ", " : "") + Quote(t);
  return out + "]";
}

// The result line the showdown writes for these winners: their names joined by ", ".
std::string ResultText(const std::array<bool, kSeatCount>& winner) {
  std::string text;
  int count = 0;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (!winner[seat]) continue;
    text += text.empty() ? "" : ", ";
    text += seat == Player ? "You" : std::string(kSeatNames[seat].name);
    ++count;
  }
  if (count == 0) return text;
  return text + (winner[Player] || count >= 2 ? " win" : " wins");
}

bool IsHumanAction(Control kind) {
  return kind == Control::CheckOrCall || kind == Control::Raise || kind == Control::Fold;
}

}  // namespace

Snapshot Snapshot::Of(const TableState& s, const RecordingView& view) {
  Snapshot snap;
  snap.chips = s.Chips;
  snap.folded = s.Folded;
  for (int seat = 0; seat < kSeatCount; ++seat)
    for (int i = 0; i < 4; ++i) snap.dealt[seat * 4 + i] = s.HoleCards[seat][i];
  for (int j = 0; j < 5; ++j) snap.dealt[32 + j] = s.Board[j];
  snap.colors = view.colors;
  for (int b = 0; b < kButtonCount; ++b) snap.enabled[b] = view.buttons[b].enabled;
  snap.pot = s.Pot;
  snap.street = s.Street;
  snap.seats_out = s.SeatsOut;
  snap.button_position = PositionNumber(s.BigBlindSeat);
  snap.lead_seat = PositionNumber(s.LeadSeat);
  snap.hands_dealt = s.HandsDealt;
  snap.small_bet = s.SmallBet;
  snap.initial_cash = s.InitialCash;
  snap.until_amount = s.UntilAmount;
  snap.background = s.BackgroundChoice;
  snap.card_back = s.CardBackImage;
  snap.money = view.Text(Label::InitialCash);
  snap.until = view.Text(Label::Target);
  return snap;
}

std::vector<std::string> TableChecker::Check(const Click& click, const Snapshot& before,
                                             const Game& game, const RecordingView& view) {
  faults_.clear();
  ++tally_.clicks;
  const TableState& s = game.state();
  const std::vector<std::string>& messages = view.messages;

  bool hand_started = false;
  switch (click.action.control) {
    case Control::StartUp:
      hand_started = true;
      started_ = true;
      for (int seat = 0; seat < kSeatCount; ++seat)
        chip_settings_[seat] = Setting(view, kSettingsChipKeys[seat], 1200);
      ai_threshold_ = 100;
      break;
    case Control::Deal: {
      const bool computer_left = std::any_of(kComputerSeats.begin(), kComputerSeats.end(),
                                             [&](Seat c) { return before.chips[c] > 0; });
      hand_started = before.chips[Player] > 0 && computer_left;
      const int item = view.selected[static_cast<int>(RadioGroup::AiLevel)];
      if (item >= 0 && item < 4) ai_threshold_ = kLevelThresholds[item];
      if (s.HandsDealt != SaturatingAdd(before.hands_dealt, 1))
        Fail("HandsDealt did not grow by 1");
      if (!hand_started) {
        const std::string_view want = before.chips[Player] <= 0 ? "You lose!" : "You win!";
        if (messages.size() != 1 || messages[0] != want)
          Fail("game over at Deal: want box " + Quote(want) + ", shown " + Join(messages));
        if (std::any_of(view.buttons.begin(), view.buttons.end(),
                        [](const ButtonState& b) { return b.enabled; }))
          Fail("game over at Deal leaves a button enabled");
        want == "You lose!" ? ++tally_.games_lost : ++tally_.games_won;
      }
      break;
    }
    case Control::NewGame: {
      if (messages.empty() || messages[0] != "Are you sure?") Fail("New game asked no question");
      const bool error_shown = messages.size() == 2 && messages[1].rfind("error: ", 0) == 0;
      const bool integer = ParseEditInteger(before.money).has_value();
      hand_started = click.answer && integer;
      const std::size_t want_boxes = click.answer && !integer ? 2 : 1;
      if (messages.size() != want_boxes || (want_boxes == 2 && !error_shown))
        Fail("New game boxes: " + Join(messages) + " for text " + Quote(before.money));
      if (hand_started) ++tally_.new_games;
      if (click.answer && !integer) ++tally_.refused_inputs;
      break;
    }
    default:
      break;
  }
  if (!started_) return faults_;

  if (click.action.control == Control::NewGame && hand_started) awarded_may_linger_ = true;
  if (IsHumanAction(click.action.control) || click.action.control == Control::Deal)
    awarded_may_linger_ = false;
  // "Enter" gives every seat chips, so none is out for want of them any more: SeatsOut
  // then counts the folds alone.
  if (click.action.control == Control::EnterInitialCash && messages.size() == 1 &&
      messages[0] == "New initial cash value confirmation")
    out_at_start_.fill(false);
  if (hand_started) {
    ++tally_.hands;
    CheckHandStart(click, before, s, view);
  }
  CheckLedger(click, before, s, view, hand_started);
  CheckAlways(s, view);

  const bool plays = IsHumanAction(click.action.control) ||
                     (click.action.control == Control::Deal && hand_started);
  if (IsHumanAction(click.action.control)) CheckLeadTakeover(before, s);
  if (click.action.control == Control::Deal && hand_started) {
    Snapshot at_deal = before;  // the Deal gives the lead to the big blind, then seats act
    at_deal.lead_seat = PositionNumber(s.BigBlindSeat);
    CheckLeadTakeover(at_deal, s);
  }
  if (plays) {
    if (click.action.control == Control::Fold) ++tally_.human_folds;
    if (s.Street == Street::HandOver) {
      CheckShowdown(s, view);
    } else {
      // The hand goes on, or every computer seat is out: the only yellow label is the
      // raise the human must answer.
      for (int seat = 0; seat < kSeatCount; ++seat) {
        if (!view.IsYellow(StatusLabel(static_cast<Seat>(seat)))) continue;
        const bool raise_shown = view.Text(StatusLabel(static_cast<Seat>(seat))) == "Raises";
        if (!raise_shown || s.Raiser[seat] == 0)
          Fail(std::string(kSeatNames[seat].name) + "'s label is yellow without a pending raise");
        if (view.ButtonOf(Button::Raise).enabled ||
            view.ButtonOf(Button::CheckOrCall).caption != "Call")
          Fail("a pending computer raise leaves Raise enabled or the caption not \"Call\"");
      }
      if (!messages.empty()) Fail("boxes shown during play: " + Join(messages));
    }
  } else if (click.action.control != Control::Deal) {
    if (view.colors != before.colors) Fail("a click outside play changed a label colour");
  }

  switch (click.action.control) {
    case Control::EnterInitialCash: {
      const bool accepted =
          messages.size() == 1 && messages[0] == "New initial cash value confirmation";
      if (accepted) {
        const int32_t v = s.InitialCash;
        if (std::any_of(s.Chips.begin(), s.Chips.end(), [&](int32_t c) { return c != v; }))
          Fail("Enter accepted but the chips are not all the initial cash");
        if (v < 100 || v > 1000000) Fail("Enter accepted " + std::to_string(v));
        if (Setting(view, "cash/initial", v + 1) != v) Fail("Enter did not store \"initial\"");
      } else {
        ++tally_.refused_inputs;
        if (messages.size() != 1 ||
            (messages[0] != "Invalid value" && messages[0] != "the value is off limits"))
          Fail("Enter refused with boxes " + Join(messages));
        if (s.InitialCash != before.initial_cash || s.Chips != before.chips)
          Fail("a refused Enter changed the initial cash or the chips");
      }
      break;
    }
    case Control::EnterTarget: {
      const bool accepted = messages.size() == 1 && messages[0] == "New until value confirmation";
      if (!accepted) {
        ++tally_.refused_inputs;
        if (messages.size() != 1 ||
            (messages[0] != "Invalid value" && messages[0] != "the value is off limits"))
          Fail("until Enter refused with boxes " + Join(messages));
        if (s.UntilAmount != before.until_amount) Fail("a refused until Enter changed UntilAmount");
      } else if (s.UntilAmount < 100 || s.UntilAmount > 1000000) {
        Fail("until Enter accepted " + std::to_string(s.UntilAmount));
      }
      if (s.Chips != before.chips) Fail("until Enter changed the chips");
      break;
    }
    case Control::BetLimits:
      if (const auto q = static_cast<int32_t>(click.action.number);
          s.SmallBet != 2 * q || s.BigBet != 4 * q)
        Fail("spin position " + std::to_string(click.action.number) + " gives limits " +
             std::to_string(s.SmallBet) + "/" + std::to_string(s.BigBet));
      break;
    default:
      break;
  }
  const bool leaves_table =
      click.action.control == Control::EnterTarget || click.action.control == Control::BetLimits ||
      click.action.control == Control::Level || click.action.control == Control::Background ||
      click.action.control == Control::CardBack || click.action.control == Control::Options ||
      click.action.control == Control::CloseOptions || click.action.control == Control::About ||
      (click.action.control == Control::NewGame && !hand_started);
  if (leaves_table) CheckUnchangedTable(before, s, view);
  if (leaves_table && click.action.control != Control::NewGame && !messages.empty() &&
      click.action.control != Control::EnterTarget)
    Fail("boxes shown by an options click: " + Join(messages));
  return faults_;
}

void TableChecker::CheckHandStart(const Click& click, const Snapshot& before, const TableState& s,
                                  const RecordingView& view) {
  // The chips each seat held when the hand started, before the blinds.
  std::array<int32_t, kSeatCount> start{};
  if (click.action.control == Control::StartUp) {
    start = chip_settings_;
  } else if (click.action.control == Control::NewGame) {
    start.fill(*ParseEditInteger(before.money));
    if (s.InitialCash != start[0]) Fail("New game did not set InitialCash");
  } else {
    start = before.chips;
  }
  for (int seat = 0; seat < kSeatCount; ++seat)
    out_at_start_[seat] = seat != Player && start[seat] <= 0;
  small_bet_at_start_ = s.SmallBet;

  const bool first_hand = click.action.control != Control::Deal;
  const int32_t position = PositionNumber(s.BigBlindSeat);
  if (first_hand && position != 1) Fail("the first hand is not at button position 1");
  if (!first_hand) {
    const int32_t want = before.button_position == 1 ? 8 : before.button_position - 1;
    if (position != want) Fail("the button did not move one seat on");
  }
  if (s.Street != Street::PreFlop) Fail("a new hand is not pre-flop");
  if (s.SmallBlind != s.SmallBet / 2 || s.BigBlind != s.SmallBet) Fail("blinds off the small bet");
  if (position < 1 || position > 8) return;

  const Blinds blinds = kBlinds[position];
  auto after_blind = [&](Seat seat, int32_t blind) {
    return start[seat] > 0 ? SaturatingSub(start[seat], blind) : start[seat];
  };
  if (first_hand) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
      int32_t want = start[seat];
      if (seat == blinds.small_blind) want = after_blind(blinds.small_blind, s.SmallBlind);
      if (seat == blinds.big_blind) want = after_blind(blinds.big_blind, s.BigBlind);
      if (s.Chips[seat] != want)
        Fail(std::string(kSeatNames[seat].name) + " starts the game with " +
             std::to_string(s.Chips[seat]) + ", want " + std::to_string(want));
    }
    if (s.LeadSeat != Robot) Fail("the first hand's lead seat is not Robot");
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (s.Folded[seat] != 0 || s.Raiser[seat] != (seat == Robot ? 1 : 0))
        Fail("the first hand's flags are not clear with Robot's raiser flag set");
    for (Seat seat : kComputerSeats) {
      const std::string_view want = seat == Expert  ? "small blind"
                                    : seat == Robot ? "big blind"
                                                    : "";
      if (view.Text(StatusLabel(seat)) != want)
        Fail(std::string(kSeatNames[seat].name) + " shows " + Quote(view.Text(StatusLabel(seat))));
    }
    if (!view.Text(Label::PlayerStatus).empty() || !view.Text(Label::Result).empty())
      Fail("the first hand leaves the human's status or the result line");
    if (view.ButtonOf(Button::Deal).enabled || !view.ButtonOf(Button::CheckOrCall).enabled ||
        !view.ButtonOf(Button::Raise).enabled || !view.ButtonOf(Button::Fold).enabled ||
        view.ButtonOf(Button::CheckOrCall).caption != "Call")
      Fail("the first hand's buttons are not Call, Raise and Fold");
  } else {
    // The big blind never acts in the Deal, nor does the small blind unless it is Robot;
    // only the human can be paid in it, by an uncontested win.
    const bool uncontested = s.SeatsOut == 7;
    for (const auto& [seat, blind] :
         {std::pair{blinds.big_blind, s.BigBlind}, std::pair{blinds.small_blind, s.SmallBlind}}) {
      if (seat == Robot && position == 8) continue;
      if (seat == Player && uncontested) continue;
      if (s.Chips[seat] != after_blind(seat, blind))
        Fail(std::string(kSeatNames[seat].name) + " did not pay exactly its blind");
    }
  }
}

void TableChecker::CheckLedger(const Click& click, const Snapshot& before, const TableState& s,
                               const RecordingView& view, bool hand_started) {
  // The chips on the table, in 64 bits: every seat's chips and the pot not yet paid out.
  // Only the start of a game and "Enter" of the initial cash set them anew.
  int32_t seats_out_before = before.seats_out;
  const bool game_starts = hand_started && click.action.control != Control::Deal;
  if (game_starts) {
    std::array<int32_t, kSeatCount> start{};
    if (click.action.control == Control::StartUp) {
      start = chip_settings_;
    } else {
      start.fill(*ParseEditInteger(before.money));
    }
    ledger_ = Sum(start);
    pot_paid_ = false;
    // The first hand's pot holds the blinds that were paid, nothing else.
    const Blinds blinds = kBlinds[std::clamp(PositionNumber(s.BigBlindSeat), 1, 8)];
    int64_t blinds_paid = 0;
    if (start[blinds.small_blind] > 0) blinds_paid += s.SmallBlind;
    if (start[blinds.big_blind] > 0) blinds_paid += s.BigBlind;
    if (s.Pot != blinds_paid)
      Fail("the first pot is " + std::to_string(s.Pot) + ", the blinds paid " +
           std::to_string(blinds_paid));
  } else if (click.action.control == Control::EnterInitialCash && view.messages.size() == 1 &&
             view.messages[0] == "New initial cash value confirmation") {
    // Every seat gets the amount at once; the pot stays as it was.
    ledger_ = int64_t{8} * s.InitialCash + (pot_paid_ ? 0 : before.pot);
  }
  if (hand_started) {
    // A pot left unpaid stays on the table: the new hand's pot starts from it.
    if (click.action.control == Control::Deal && !pot_paid_ && s.Pot < before.pot)
      Fail("the pot of " + std::to_string(before.pot) + " left unpaid is not in the new pot " +
           std::to_string(s.Pot));
    pot_paid_ = false;
    seats_out_before =
        static_cast<int32_t>(std::count(out_at_start_.begin(), out_at_start_.end(), true));
  }
  if (click.action.control == Control::EnterInitialCash && s.Pot != before.pot)
    Fail("Enter changed the pot");

  const bool plays = IsHumanAction(click.action.control) ||
                     (click.action.control == Control::Deal && hand_started);
  const bool uncontested = plays && seats_out_before < 7 && s.SeatsOut >= 7;
  const bool paid = IsHumanAction(click.action.control) && s.PotAwarded != 0;
  int winners = 0;
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (view.IsYellow(StatusLabel(static_cast<Seat>(seat)))) ++winners;
  if (uncontested) {
    ++tally_.uncontested;
    if (paid) Fail("an uncontested win was paid again at the showdown");
    if (s.Street != Street::HandOver && view.Text(Label::Result) != "you win    ")
      Fail("uncontested win shows result " + Quote(view.Text(Label::Result)));
    if (!view.ButtonOf(Button::Deal).enabled && s.Street != Street::HandOver)
      Fail("an uncontested win leaves Deal disabled");
    pot_paid_ = true;
  } else if (paid) {
    if (winners == 0) {
      Fail("the showdown paid without a winner marked");
    } else {
      ++tally_.showdowns_paid;
      if (winners > 1) ++tally_.split_pots;
    }
    pot_paid_ = true;
  }

  // The pot stays on its label once paid, so it counts only until then.
  const int64_t actual = Sum(s.Chips) + (pot_paid_ ? 0 : s.Pot);
  const int64_t expected = ledger_;
  const bool at_max =
      std::find(s.Chips.begin(), s.Chips.end(), kMax) != s.Chips.end() || s.Pot == kMax;
  const bool at_min =
      std::find(s.Chips.begin(), s.Chips.end(), kMin) != s.Chips.end() || s.Pot == kMin;
  if (at_max || at_min) ++tally_.saturated;
  bool holds = actual == expected;
  // Saturation loses what would have gone past the top and makes up what would have gone
  // below the bottom; the count goes on from what is there.
  if (at_max && !at_min) holds = actual <= expected;
  if (at_min && !at_max) holds = actual >= expected;
  if (at_min && at_max) holds = true;
  if (!holds)
    Fail("chips plus pot " + std::to_string(actual) + ", want " + std::to_string(expected));
  ledger_ = actual;
}

void TableChecker::CheckShowdown(const TableState& s, const RecordingView& view) {
  std::array<bool, kSeatCount> in{};
  std::array<bool, kSeatCount> yellow{};
  bool any_in = false;
  bool any_yellow = false;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    in[seat] = StillIn(s, seat);
    yellow[seat] = view.IsYellow(StatusLabel(static_cast<Seat>(seat)));
    any_in = any_in || in[seat];
    any_yellow = any_yellow || yellow[seat];
    if (yellow[seat] && !in[seat])
      Fail(std::string(kSeatNames[seat].name) + " is marked a winner but is not in the hand");
  }
  if (any_in != any_yellow) Fail("seats are in the hand but nobody won, or the reverse");
  if (!any_in) ++tally_.no_winner;
  if (s.SeatsOut != 7 && (s.PotAwarded != 0) != any_in)
    Fail("the pot was paid with no seat in, or not paid with seats in");
  // The winners hold the best hands by the standard order, judged here by brute force, and
  // each shown hand is named by its category and main rank.
  if (s.NoContest == 0 && any_in) {
    std::array<reference::Description, kSeatCount> hand{};
    reference::Description best;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (!in[seat]) continue;
      hand[seat] = reference::BestOmaha(s.HoleCards[seat], s.Board);
      best = std::max(best, hand[seat]);
    }
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (!in[seat]) continue;
      const std::string name(kSeatNames[seat].name);
      if (yellow[seat] != (hand[seat] == best))
        Fail(name + (yellow[seat] ? " is marked a winner without the best hand"
                                  : " holds the best hand but is not marked a winner"));
      const std::string_view want = HandNameText(reference::NamedValue(hand[seat]));
      if (view.Text(StatusLabel(static_cast<Seat>(seat))) != want)
        Fail(name + "'s hand is named " + Quote(view.Text(StatusLabel(static_cast<Seat>(seat)))) +
             ", want " + Quote(std::string(want)));
    }
    ++tally_.showdowns_judged;
  }
  if (view.Text(Label::Result) != ResultText(yellow))
    Fail("result line " + Quote(view.Text(Label::Result)) + ", want " + Quote(ResultText(yellow)));
  if (s.NoContest != 0)
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (!view.Text(StatusLabel(static_cast<Seat>(seat))).empty())
        Fail("no contest but a status label shows text");

  const int64_t target = int64_t{s.InitialCash} + s.UntilAmount;  // past 32 bits: no target
  std::vector<std::string> want_boxes;
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (s.Chips[seat] >= target) want_boxes.emplace_back(kGameOverTexts[seat]);
  if (view.messages != want_boxes)
    Fail("game-over boxes " + Join(view.messages) + ", want " + Join(want_boxes));
  if (view.ButtonOf(Button::Deal).enabled == !want_boxes.empty())
    Fail("Deal enabled after a game over, or disabled after a plain showdown");
  if (!want_boxes.empty()) {
    (s.Chips[Player] >= target ? tally_.games_won : tally_.games_to_computer) += 1;
  }
}

// The lead moves only when its seat folds, to the first live seat after it up to Robot,
// else to the human. Within a click chips only fall and folds stay, so a seat live now was
// live at every moment of the click.
void TableChecker::CheckLeadTakeover(const Snapshot& before, const TableState& s) {
  const int32_t lead = PositionNumber(s.LeadSeat);
  if (lead == before.lead_seat) return;
  if (before.lead_seat < 1 || before.lead_seat > 7 || lead < 1 || lead > 8) {
    Fail("the lead moved from position " + std::to_string(before.lead_seat) + " to " +
         std::to_string(lead));
    return;
  }
  const Seat old_lead = SeatAtPosition(before.lead_seat);
  if (s.Folded[old_lead] == 0) Fail("the lead left a seat that has not folded");
  const int new_index = lead == 8 ? kSeatCount : static_cast<int>(SeatAtPosition(lead));
  if (new_index <= static_cast<int>(old_lead)) Fail("the lead moved back in seat order");
  for (int seat = old_lead + 1; seat < new_index && seat < kSeatCount; ++seat)
    if (StillIn(s, seat))
      Fail("the lead passed over " + std::string(kSeatNames[seat].name) + ", who is live");
}

void TableChecker::CheckUnchangedTable(const Snapshot& before, const TableState& s,
                                       const RecordingView& view) {
  const Snapshot after = Snapshot::Of(s, view);
  if (after.chips != before.chips || after.pot != before.pot) Fail("chips or pot changed");
  if (after.dealt != before.dealt) Fail("the cards changed");
  if (after.folded != before.folded || after.street != before.street ||
      after.seats_out != before.seats_out || after.button_position != before.button_position)
    Fail("the hand's flags, street or button changed");
  if (after.enabled != before.enabled) Fail("a button changed its state");
  if (after.hands_dealt != before.hands_dealt) Fail("HandsDealt changed");
}

void TableChecker::CheckAlways(const TableState& s, const RecordingView& view) {
  // The 37 cards of the deal are distinct cards of the deck, and the deck is whole.
  std::array<int, 52> seen{};
  for (const Card& c : s.Deck) {
    if (c.suit < 0 || c.suit > 3 || c.rank < 0 || c.rank > 12) {
      Fail("the deck holds a card that is no card");
      break;
    }
    ++seen[Picture(c)];
  }
  if (std::any_of(seen.begin(), seen.end(), [](int n) { return n != 1; }))
    Fail("the deck is not the 52 cards once each");
  std::array<int, 52> dealt{};
  auto count_card = [&](const Card& c) {
    if (c.suit < 0 || c.suit > 3 || c.rank < 0 || c.rank > 12) {
      Fail("a dealt card is no card");
      return;
    }
    if (++dealt[Picture(c)] == 2) Fail("card " + std::to_string(Picture(c)) + " dealt twice");
  };
  for (const auto& hole : s.HoleCards)
    for (const Card& c : hole) count_card(c);
  for (const Card& c : s.Board) count_card(c);

  const int raisers = static_cast<int>(std::count(s.Raiser.begin(), s.Raiser.end(), true));
  if (raisers > 1) Fail("more than one Raiser flag");
  if (s.Raiser[Player] != 0) Fail("the human has a Raiser flag");
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (s.Raiser[seat] != 0 && s.Folded[seat] != 0)
      Fail(std::string(kSeatNames[seat].name) + " holds the open bet but has folded");
  }
  if (s.BigBlindSeat < Player || s.BigBlindSeat > Robot) Fail("BigBlindSeat is no seat");
  if (s.LeadSeat < Player || s.LeadSeat > Robot) Fail("LeadSeat is no seat");
  if (s.Street < Street::PreFlop || s.Street > Street::HandOver) Fail("Street out of 1..5");
  if (s.LeadSeat != Player && s.Folded[s.LeadSeat] != 0) Fail("the lead rests on a folded seat");

  int32_t out = 0;
  for (Seat seat : kComputerSeats) {
    if (out_at_start_[seat] && s.Folded[seat] != 0)
      Fail(std::string(kSeatNames[seat].name) + " folded without chips to play");
    out += (out_at_start_[seat] || s.Folded[seat] != 0) ? 1 : 0;
  }
  if (s.SeatsOut != out)
    Fail("SeatsOut " + std::to_string(s.SeatsOut) + ", but " + std::to_string(out) +
         " computer seats are out");
  if (s.SmallBlind != small_bet_at_start_ / 2 || s.BigBlind != small_bet_at_start_)
    Fail("the blinds are not those of the hand start");
  if (s.AiThreshold != ai_threshold_) Fail("AiThreshold is not the level of the last Deal");
  // "New game" leaves the flag of the last hand as it was, until the next action clears it.
  if (s.PotAwarded != 0 && s.Street != Street::HandOver && !awarded_may_linger_)
    Fail("pot paid before the showdown");

  for (int seat = 0; seat < kSeatCount; ++seat) {
    const Seat st = static_cast<Seat>(seat);
    if (view.Text(ChipLabel(st)) != Decimal(s.Chips[seat]).view())
      Fail(std::string(kSeatNames[seat].name) + "'s chip label shows " +
           Quote(view.Text(ChipLabel(st))) + " for " + std::to_string(s.Chips[seat]));
  }
  if (view.Text(Label::Pot) != Decimal(s.Pot).view())
    Fail("the pot label shows " + Quote(view.Text(Label::Pot)) + " for " + std::to_string(s.Pot));
  if (view.Text(Label::SmallBet) != Decimal(s.SmallBet).view() ||
      view.Text(Label::BigBet) != Decimal(s.BigBet).view())
    Fail("the betting limit labels do not show the limits");
  if (s.BigBet != 2 * s.SmallBet || s.SmallBet < 2 || s.SmallBet > 10 || s.SmallBet % 2 != 0)
    Fail("betting limits off the spin control");

  const ButtonState& deal = view.ButtonOf(Button::Deal);
  const ButtonState& stay = view.ButtonOf(Button::CheckOrCall);
  const ButtonState& bet = view.ButtonOf(Button::Raise);
  const ButtonState& pass = view.ButtonOf(Button::Fold);
  if (stay.enabled != pass.enabled) Fail("Check/Call and Fold disagree");
  if (bet.enabled && !stay.enabled) Fail("Raise enabled outside a hand");
  if (deal.enabled && stay.enabled) Fail("Deal enabled during a hand");
  if (stay.enabled && s.Street == Street::HandOver) Fail("action buttons enabled at street 5");
  if (stay.caption != "Check" && stay.caption != "Call") Fail("Check/Call caption " + stay.caption);
  if (deal.caption != "Deal" || bet.caption != "Raise" || pass.caption != "Fold")
    Fail("a button lost its caption");
  if (s.Folded[Player] != 0) {
    if (s.Street != Street::HandOver || stay.enabled) Fail("the human folded but the hand goes on");
    const std::string& status = view.Text(Label::PlayerStatus);
    if (status != "you fold" && !status.empty()) Fail("the folded human shows " + Quote(status));
  }

  // Settings: the chips only at start-up; the others whenever they change.
  for (int seat = 0; seat < kSeatCount; ++seat)
    if (Setting(view, kSettingsChipKeys[seat], kMin) != chip_settings_[seat])
      Fail("play changed the chip key of " + std::string(kSeatNames[seat].name));
  if (Setting(view, "background/color", kMin) != s.BackgroundChoice ||
      Setting(view, "card/back", kMin) != s.CardBackImage ||
      Setting(view, "cash/until", kMin) != s.UntilAmount)
    Fail("the settings do not hold the background, card back or until amount");
}

int32_t TableChecker::Setting(const RecordingView& view, std::string_view id,
                              int32_t fallback) const {
  if (settings_reader_) {
    const std::size_t slash = id.find('/');
    return settings_reader_(id.substr(0, slash), id.substr(slash + 1), fallback);
  }
  const auto it = view.settings.find(std::string(id));
  return it == view.settings.end() ? fallback : it->second;
}

std::string DescribeTable(const TableState& s, const RecordingView& view) {
  std::ostringstream out;
  out << "chips";
  for (int32_t c : s.Chips) out << ' ' << c;
  out << " | pot " << s.Pot << " street " << static_cast<int32_t>(s.Street) << " button "
      << PositionNumber(s.BigBlindSeat) << " lead " << PositionNumber(s.LeadSeat) << " out "
      << s.SeatsOut << " bet " << s.CurrentBet << " limits " << s.SmallBet << '/' << s.BigBet
      << " blinds " << s.SmallBlind << '/' << s.BigBlind << " awarded " << int{s.PotAwarded}
      << " nocontest " << int{s.NoContest} << "\nfolded";
  for (bool f : s.Folded) out << ' ' << int{f ? 1 : 0};
  out << " | raiser";
  for (bool f : s.Raiser) out << ' ' << int{f ? 1 : 0};
  out << "\nbuttons";
  for (int b = 0; b < kButtonCount; ++b)
    out << ' ' << kButtonNames[b] << '=' << (view.buttons[b].enabled ? "on" : "off") << '('
        << view.buttons[b].caption << ')';
  out << "\nlabels";
  for (int l = 0; l < kLabelCount; ++l) {
    out << ' ' << kLabelNames[l] << '=' << Quote(view.labels[l]);
    if (view.colors[l] == LabelColor::Yellow) out << "(yellow)";
  }
  return out.str();
}

}  // namespace flopwright::soak
