// SPDX-License-Identifier: GPL-3.0-or-later
// The session's own rules, apart from the game's: which clicks are ignored, which choices
// run no handler, how a failed settings write is shown, what a record holds.
#include "tools/replay/replay_session.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>

namespace flopwright::replay {
namespace {

// Settings in memory, in the order they were first written; writes fail on demand.
class MemoryStore : public SnapshotStore {
 public:
  // A key that is not stored leaves the value as the caller set it, so defaults passed in survive.
  void ReadIntegers(std::span<SettingsValue> read) override {
    for (SettingsValue& v : read) {
      const auto it = values.find(Id(v.section, v.key));
      if (it != values.end()) v.value = it->second;
    }
  }
  void WriteInteger(std::string_view section, std::string_view key, int32_t value) override {
    // Throws before anything is counted or stored, so a failed write leaves the old value in
    // place.
    if (failing) throw SettingsWriteError("cannot write memory.ini");
    ++writes;
    // This check has to come before the assignment below, which creates the key. A later write in
    // another spelling changes the value but keeps the first spelling and place.
    if (!values.contains(Id(section, key))) order.emplace_back(section, key);
    values[Id(section, key)] = value;
  }
  IniSnapshot Snapshot() override {
    IniSnapshot out;
    for (const auto& [section, key] : order) {
      // Only the last section is compared, and by exact spelling, so the keys of a section are
      // grouped when they were first written one after another.
      if (out.empty() || out.back().name != section) out.push_back({section, {}});
      out.back().entries.emplace_back(key, std::to_string(values[Id(section, key)]));
    }
    return out;
  }

  // Makes the lower-case key of the map: "Card" and "Back" give "card/back", the form in which the
  // tests address values. The cast to unsigned char is needed because tolower is undefined for
  // negative values.
  static std::string Id(std::string_view section, std::string_view key) {
    std::string id = std::string(section) + "/" + std::string(key);
    for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return id;
  }

  // Tests may set values here directly to stand for settings already saved. Those get no place in
  // order, so Snapshot does not list them.
  std::map<std::string, int32_t> values;
  std::vector<std::pair<std::string, std::string>> order;
  bool failing = false;
  // Counts successful writes only.
  int writes = 0;
};

// The answer keeps its default, which the declined new game relies on; a test that wants a yes
// sets it afterwards.
ScriptAction Make(Control control, uint32_t number = 0, std::string text = {}) {
  return ScriptAction{{control, number, std::move(text)}};
}

// The part of a record after its "action" and "ignored" fields, which name the step.
std::string Body(const std::string& record) {
  // The record must hold "chips"; without it find returns npos and substr throws.
  return record.substr(record.find("\"chips\""));
}

bool Has(const std::string& record, std::string_view piece) {
  return record.find(piece) != std::string::npos;
}

class SessionTest : public ::testing::Test {
 protected:
  // The store is declared first because the session is built on it and must be destroyed before
  // it. The session sees later changes to the store, such as failing being switched on.
  MemoryStore store;
  ReplaySession session{store};
};

TEST_F(SessionTest, StartUpIsStepZeroAndHoldsEveryFieldInOrder) {
  const std::string record = session.StartUp(5, "seed 5");
  ASSERT_EQ(record.rfind("{\"step\":0,\"action\":\"seed 5\",\"ignored\":false,\"chips\":[", 0), 0u)
      << record;
  // The store is empty here, so the numbers spelled out are the defaults. Card back image 52 is
  // item 0 of its group, and the "ini" entries show that start-up itself writes settings.
  const char* fields[] = {
      "\"chips\":",
      "\"folded\":",
      "\"raiser\":[false,",
      "\"hole\":[[",
      "\"board\":[",
      "\"pot\":",
      "\"street\":1",
      "\"buttonPosition\":",
      "\"leadSeat\":",
      "\"seatsOut\":",
      "\"currentBet\":",
      "\"raiseAmount\":",
      "\"smallBet\":2",
      "\"bigBet\":4",
      "\"smallBlind\":",
      "\"bigBlind\":",
      "\"handsDealt\":",
      "\"playerBetSum\":",
      "\"aiThreshold\":",
      "\"initialCash\":1200",
      "\"untilAmount\":600",
      "\"backgroundChoice\":0",
      "\"cardBackImage\":52",
      "\"playerAggressive\":",
      "\"potAwarded\":",
      "\"noContest\":",
      "\"labels\":{\"playerstatus\":",
      "\"yellow\":[",
      "\"buttons\":{\"btnnew\":{\"enabled\":false,\"caption\":\"Deal\"}",
      "\"panelVisible\":false",
      "\"selected\":{\"Levels\":0,\"background\":0,\"cardbacks\":0,\"UpDown1\":1}",
      "\"messages\":[]",
      "\"draws\":[[",
      "\"ini\":{\"Background\":{\"Color\":\"0\"},\"Cash\":{\"freak\":\"1200\"",
  };
  size_t at = 0;
  for (const char* field : fields) {
    // Each search begins where the last field was found, so a field that comes too early counts as
    // missing.
    const size_t found = record.find(field, at);
    ASSERT_NE(found, std::string::npos) << field << " missing or out of order in " << record;
    at = found;
  }
  EXPECT_EQ(record.back(), '}');
}

TEST_F(SessionTest, ClickOfADisabledButtonIsIgnoredAndChangesNothing) {
  const std::string start = session.StartUp(9, "seed 9");
  ASSERT_FALSE(session.view().ButtonOf(Button::Deal).enabled);  // a hand is running
  const std::string deal = session.Play(Make(Control::Deal), "deal");
  EXPECT_TRUE(Has(deal, "\"step\":1,\"action\":\"deal\",\"ignored\":true,")) << deal;
  // Same state and window; nothing drawn or shown in this step.
  std::string start_body = Body(start);
  // Start-up draws but an ignored click must not, so the draws are cut out of the expected text
  // and an empty list is put in their place. All else, settings included, has to match to the
  // byte.
  start_body = start_body.substr(0, start_body.find("\"draws\":")) + "\"draws\":[]" +
               start_body.substr(start_body.find(",\"ini\":"));
  EXPECT_EQ(Body(deal), start_body);
}

TEST_F(SessionTest, ChoosingTheChosenItemRunsNoHandler) {
  session.StartUp(1, "seed 1");
  // Taken after start-up, which writes settings of its own.
  const int writes = store.writes;
  const std::string same_background = session.Play(Make(Control::Background, 0), "background 0");
  const std::string same_back = session.Play(Make(Control::CardBack, 0), "cardback 0");
  EXPECT_TRUE(Has(same_background, "\"draws\":[]")) << same_background;
  EXPECT_TRUE(Has(same_back, "\"draws\":[]")) << same_back;
  EXPECT_EQ(store.writes, writes);

  // The counterpart: a different item does run the handler, which draws and stores the choice.
  const std::string other = session.Play(Make(Control::Background, 2), "background 2");
  EXPECT_TRUE(Has(other, "\"draws\":[[\"background\",2]")) << other;
  EXPECT_EQ(store.values["background/color"], 2);
  EXPECT_EQ(session.view().selected[static_cast<int>(RadioGroup::Background)], 2);
}

TEST_F(SessionTest, SpinToItsOwnPositionLeavesTheLimits) {
  session.StartUp(1, "seed 1");
  session.Play(Make(Control::BetLimits, 3), "spin 3");
  // Position 3 gives a small bet of 6 and a big bet of 12, against 2 and 4 at position 1. The
  // repeated step must leave them there.
  EXPECT_EQ(session.game().state().SmallBet, 6);
  EXPECT_EQ(session.view().spin_position, 3);
  const std::string again = session.Play(Make(Control::BetLimits, 3), "spin 3");
  EXPECT_TRUE(Has(again, "\"UpDown1\":3}")) << again;
  EXPECT_EQ(session.game().state().BigBet, 12);
}

TEST_F(SessionTest, FailedWriteInAStepIsShownAsAnErrorAndStopsTheHandler) {
  session.StartUp(1, "seed 1");
  // Switched on only after start-up, whose own writes would otherwise throw out of StartUp.
  store.failing = true;
  const std::string record = session.Play(Make(Control::CardBack, 1), "cardback 1");
  EXPECT_TRUE(Has(record, "\"messages\":[\"error: cannot write memory.ini\"]")) << record;
  // The step still counts as carried out: its handler ran and was stopped by the exception, which
  // Play turns into a message.
  EXPECT_TRUE(Has(record, "\"ignored\":false")) << record;
  EXPECT_EQ(store.values["card/back"], 52);  // the file keeps its value

  // Entering an initial cash writes before the chips change; a failed write keeps them.
  session.Play(Make(Control::InitialCashText, 0, "5000"), "money 5000");
  const int32_t chips = session.game().state().Chips[Freak];
  // The confirmation comes first in the messages because the box is shown before the write is
  // tried.
  const std::string enter = session.Play(Make(Control::EnterInitialCash), "enter");
  EXPECT_TRUE(Has(enter,
                  "\"messages\":[\"New initial cash value confirmation\","
                  "\"error: cannot write memory.ini\"]"))
      << enter;
  EXPECT_EQ(session.game().state().Chips[Freak], chips);
}

TEST_F(SessionTest, FailedWriteAtStartUpEscapes) {
  store.failing = true;
  // Unlike Play, StartUp does not turn the exception into a message, so its caller has to handle
  // it.
  EXPECT_THROW(session.StartUp(1, "seed 1"), SettingsWriteError);
}

TEST_F(SessionTest, OutOfRangeSettingsLeaveTheirGroupsWithoutAChoice) {
  // Both values must be in place before StartUp reads them. Neither 60 nor -3 belongs to an item,
  // so both groups report -1.
  store.values["card/back"] = 60;
  store.values["background/color"] = -3;
  const std::string record = session.StartUp(1, "seed 1");
  EXPECT_TRUE(Has(record, "\"selected\":{\"Levels\":0,\"background\":-1,\"cardbacks\":-1,"))
      << record;
  // Any item is then a change, and its handler runs.
  session.Play(Make(Control::CardBack, 0), "cardback 0");
  // With the default settings item 0 would already be chosen and this step would do nothing; from
  // -1 it is a change and sets image 52.
  EXPECT_EQ(session.game().state().CardBackImage, 52);
}

TEST_F(SessionTest, NewGameAnswersTheQuestionAsTheLineSays) {
  session.StartUp(1, "seed 1");
  session.Play(Make(Control::InitialCashText, 0, "50"), "money 50");
  ScriptAction no = Make(Control::NewGame, 7);
  const std::string declined = session.Play(no, "newgame 7 no");
  // The question is shown even when the line answers no, but nothing is drawn and the typed 50 is
  // not taken over.
  EXPECT_TRUE(Has(declined, "\"messages\":[\"Are you sure?\"],\"draws\":[]")) << declined;
  EXPECT_NE(session.game().state().InitialCash, 50);

  ScriptAction yes = Make(Control::NewGame, 7);
  yes.answer = true;
  const std::string accepted = session.Play(yes, "newgame 7 yes");
  EXPECT_TRUE(Has(accepted, "\"messages\":[\"Are you sure?\"]")) << accepted;
  // The text typed before the declined game is still there, so the accepted one takes it.
  EXPECT_EQ(session.game().state().InitialCash, 50);
}

TEST_F(SessionTest, AboutOpensTheRulesWindowAndShowsNoBox) {
  session.StartUp(1, "seed 1");
  const std::string record = session.Play(Make(Control::About), "about");
  // The window is counted in the view and not listed among the messages, which hold the boxes.
  EXPECT_EQ(session.view().about_shown, 1);
  EXPECT_TRUE(Has(record, "\"messages\":[],\"draws\":[]")) << record;
}

}  // namespace
}  // namespace flopwright::replay
