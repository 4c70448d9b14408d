// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/replay/replay_session.h"

#include <span>

#include "tools/replay/json_text.h"

namespace flopwright::replay {

namespace {

// Plays one script line on the game and describes the result as a single JSON object. StartUp and
// Play empty the view's log, run the game and then call Record, which collects the table state,
// what the view shows, the step's log and the settings snapshot. The helpers append to one shared
// string in a fixed order. AppendKey puts a comma before its key, so it needs an earlier member in
// the object; Record opens with "step" by hand for that reason.
void AppendKey(std::string& out, std::string_view key) {
  out += ',';
  AppendJsonString(out, key);
  out += ':';
}
void AppendInt(std::string& out, std::string_view key, int64_t value) {
  AppendKey(out, key);
  out += std::to_string(value);
}
// The form without a key writes a bare value, for array items and for objects whose keys are
// written by hand.
void AppendBool(std::string& out, bool value) {
  out += value ? "true" : "false";
}
void AppendBool(std::string& out, std::string_view key, bool value) {
  AppendKey(out, key);
  AppendBool(out, value);
}

// The callback must append exactly one JSON value to the same string; brackets and commas are
// added here, and an empty span gives [].
template <typename T, typename Write>
void AppendArray(std::string& out, std::span<const T> items, Write write) {
  out += '[';
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ',';
    write(items[i]);
  }
  out += ']';
}

// A card is written as its picture number, the same numbering a hand or the board uses throughout
// the record.
void AppendCards(std::string& out, std::span<const Card> cards) {
  AppendArray(out, cards, [&](const Card& c) { out += std::to_string(Picture(c)); });
}

void AppendDraw(std::string& out, const DrawOp& op) {
  switch (op.kind) {
    case DrawOp::Background:
      out += "[\"background\"," + std::to_string(op.choice) + ']';
      break;
    case DrawOp::Clear:
      out += "[\"clear\",";
      // The area is a plain int in DrawOp, so it is checked against the name table before it is
      // used as an index; a value outside gives "?".
      AppendJsonString(out, op.area >= 0 && op.area < static_cast<int>(kCardAreaNames.size())
                                ? kCardAreaNames[op.area]
                                : "?");
      out += ']';
      break;
    case DrawOp::Card:
      out += "[\"card\"," + std::to_string(op.x) + ',' + std::to_string(op.y) + ',' +
             std::to_string(op.picture) + ']';
      break;
  }
}

// chips, folded, raiser, hole, board.
void AppendSeats(std::string& out, const TableState& s) {
  AppendKey(out, "chips");
  AppendArray(out, std::span<const int32_t>(s.Chips), [&](int32_t v) { out += std::to_string(v); });
  AppendKey(out, "folded");
  AppendArray(out, std::span<const bool>(s.Folded), [&](bool f) { AppendBool(out, f != 0); });
  AppendKey(out, "raiser");
  out += '[';
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (seat > 0) out += ',';
    // Player is tested first, so its Raiser entry is not read; the seat still gets a false, which
    // keeps array positions equal to seat numbers.
    AppendBool(out, seat != Player && s.Raiser[seat]);  // the human has no flag
  }
  out += ']';
  AppendKey(out, "hole");
  AppendArray(out, std::span<const std::array<Card, 4>>(s.HoleCards),
              [&](const std::array<Card, 4>& hole) { AppendCards(out, hole); });
  AppendKey(out, "board");
  AppendCards(out, s.Board);
}

// The integers and flags of the table, pot to noContest.
void AppendCounters(std::string& out, const TableState& s) {
  AppendInt(out, "pot", s.Pot);
  AppendInt(out, "street", static_cast<int32_t>(s.Street));
  // This value comes from BigBlindSeat, passed through PositionNumber as LeadSeat is, and not from
  // the raw seat number.
  AppendInt(out, "buttonPosition", PositionNumber(s.BigBlindSeat));
  AppendInt(out, "leadSeat", PositionNumber(s.LeadSeat));
  AppendInt(out, "seatsOut", s.SeatsOut);
  AppendInt(out, "currentBet", s.CurrentBet);
  AppendInt(out, "raiseAmount", s.RaiseAmount);
  AppendInt(out, "smallBet", s.SmallBet);
  AppendInt(out, "bigBet", s.BigBet);
  AppendInt(out, "smallBlind", s.SmallBlind);
  AppendInt(out, "bigBlind", s.BigBlind);
  AppendInt(out, "handsDealt", s.HandsDealt);
  AppendInt(out, "playerBetSum", s.PlayerBetSum);
  AppendInt(out, "aiThreshold", s.AiThreshold);
  AppendInt(out, "initialCash", s.InitialCash);
  AppendInt(out, "untilAmount", s.UntilAmount);
  AppendInt(out, "backgroundChoice", s.BackgroundChoice);
  AppendInt(out, "cardBackImage", s.CardBackImage);
  AppendBool(out, "playerAggressive", s.PlayerAggressive);
  AppendBool(out, "potAwarded", s.PotAwarded);
  AppendBool(out, "noContest", s.NoContest);
}

// labels, then yellow: the status labels in yellow, in seat order.
void AppendLabels(std::string& out, const RecordingView& view) {
  AppendKey(out, "labels");
  out += '{';
  for (int i = 0; i < kLabelCount; ++i) {
    if (i > 0) out += ',';
    AppendJsonString(out, kLabelNames[i]);
    out += ':';
    AppendJsonString(out, view.labels[i]);
  }
  out += '}';
  AppendKey(out, "yellow");
  out += '[';
  // Seats that are not yellow are skipped, so the index cannot decide on the comma: with only
  // seats 1 and 3 yellow, one comma is written, before seat 3.
  bool first = true;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const Label label = StatusLabel(static_cast<Seat>(seat));
    if (!view.IsYellow(label)) continue;
    if (!first) out += ',';
    first = false;
    AppendJsonString(out, kLabelNames[static_cast<int>(label)]);
  }
  out += ']';
}

void AppendButtons(std::string& out, const RecordingView& view) {
  AppendKey(out, "buttons");
  out += '{';
  for (int i = 0; i < kButtonCount; ++i) {
    if (i > 0) out += ',';
    AppendJsonString(out, kButtonNames[i]);
    out += ":{\"enabled\":";
    AppendBool(out, view.buttons[i].enabled);
    out += ",\"caption\":";
    AppendJsonString(out, view.buttons[i].caption);
    out += '}';
  }
  out += '}';
}

void AppendSelected(std::string& out, const RecordingView& view) {
  AppendKey(out, "selected");
  out += '{';
  for (int g = 0; g < 3; ++g) {
    AppendJsonString(out, kRadioGroupNames[g]);
    // The comma can follow every group because UpDown1 always comes after the last one.
    out += ':' + std::to_string(view.selected[g]) + ',';
  }
  out += "\"UpDown1\":" + std::to_string(view.spin_position) + '}';
}

// What this step showed: its message boxes and its canvas operations.
void AppendLog(std::string& out, const RecordingView& view) {
  AppendKey(out, "messages");
  AppendArray(out, std::span<const std::string>(view.messages),
              [&](const std::string& m) { AppendJsonString(out, m); });
  AppendKey(out, "draws");
  AppendArray(out, std::span<const DrawOp>(view.draws),
              [&](const DrawOp& op) { AppendDraw(out, op); });
}

}  // namespace

// Nothing is caught here: a settings error leaves without a record and reaches the caller. The
// step number is not advanced.
std::string ReplaySession::StartUp(uint32_t seed, std::string_view raw) {
  view_.ClearLog();
  game_.StartUp(seed);
  return Record(raw, false);
}

std::string ReplaySession::Play(const ScriptAction& line, std::string_view raw) {
  ++step_;
  // The log must be emptied before the action runs, or the record would repeat the messages and
  // draws of earlier steps.
  view_.ClearLog();
  // Set before Perform, since the game may ask its question during that call. Lines other than
  // newgame carry false, which is No.
  view_.answer = line.answer;
  // If Perform throws, the assignment below does not happen; this reset keeps a DisabledButton
  // from the previous step from marking the failed one as ignored.
  last_result_ = ActionResult::Performed;
  // The window catches a failed settings write around each handler and shows it; the
  // rest of that handler has not run.
  try {
    last_result_ = Perform(game_, line.action);
  } catch (const SettingsWriteError& e) {
    // The error goes into the view's messages before Record runs, so it appears in this step's
    // record and the script can continue. Other exceptions pass through.
    view_.ShowError(e.what());
  }
  return Record(raw, last_result_ == ActionResult::DisabledButton);
}

std::string ReplaySession::Record(std::string_view action, bool ignored) {
  std::string out;
  // This only saves regrowth while appending; a longer record still fits.
  out.reserve(4096);
  out += "{\"step\":" + std::to_string(step_);
  AppendKey(out, "action");
  AppendJsonString(out, action);
  AppendBool(out, "ignored", ignored);
  AppendSeats(out, game_.state());
  AppendCounters(out, game_.state());
  AppendLabels(out, view_);
  AppendButtons(out, view_);
  AppendBool(out, "panelVisible", view_.panel_visible);
  AppendSelected(out, view_);
  AppendLog(out, view_);
  AppendKey(out, "ini");
  // The snapshot is taken after the action has run, so it shows what the step left in the store,
  // also when one of its writes failed.
  AppendIniJson(out, store_.Snapshot());
  out += '}';
  return out;
}

}  // namespace flopwright::replay
