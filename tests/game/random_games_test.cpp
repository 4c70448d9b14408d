// Thousands of seeded games of random legal clicks: nothing breaks, the table's invariants
// hold after every click, and every chip is accounted for.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "play_fixture.h"

namespace flopwright {
namespace {

using testing::Click;

// Blind seats per button position, from the seat order alone: the big blind sits at the
// position, the small blind one seat before it (position + 1, 9 standing for 1).
Seat BigBlindAt(int32_t position) {
  return SeatAtPosition(position);
}
Seat SmallBlindAt(int32_t position) {
  return SeatAtPosition(position == 8 ? 1 : position + 1);
}

struct Before {
  int64_t total;  // all chips plus the pot
  int32_t pot;
  int32_t seats_out;
  int32_t street;
  int32_t button;
  int32_t small_bet;
  std::array<int32_t, kSeatCount> chips;
};

Before Snapshot(const testing::Table& t) {
  return {t.ChipSum() + t.s.Pot, t.s.Pot,      t.s.SeatsOut, t.s.Street,
          t.s.ButtonPosition,    t.s.SmallBet, t.s.Chips};
}

bool DealsAHand(const Before& b) {
  bool computer_chips = false;
  for (Seat seat : kComputerSeats) computer_chips = computer_chips || b.chips[seat] > 0;
  return b.chips[Player] > 0 && computer_chips;
}

// The change of chips-plus-pot that a click must make. A new hand replaces the old pot by
// both blinds, whatever the blind seats could pay; the uncontested win pays the whole pot;
// a showdown pays each winner the pot divided by their number, the remainder to nobody.
// The paid pot stays where it is until the next hand.
int64_t ExpectedChange(const testing::Table& t, Click click, const Before& b) {
  int64_t change = 0;
  bool dealt = false;
  if (click == Click::Deal && DealsAHand(b)) {
    dealt = true;
    const int32_t position = b.button <= 1 ? 8 : b.button - 1;
    const int32_t small_blind = b.small_bet / 2;
    const int32_t big_blind = b.small_bet;
    const int64_t paid = (b.chips[SmallBlindAt(position)] > 0 ? small_blind : 0) +
                         (b.chips[BigBlindAt(position)] > 0 ? big_blind : 0);
    change += static_cast<int64_t>(small_blind) + big_blind - paid - b.pot;
  }
  const bool uncontested = t.s.SeatsOut == 7 && (dealt || b.seats_out < 7);
  if (uncontested) change += t.s.Pot;
  if (t.s.PotAwarded) {
    int32_t winners = 0;
    for (Seat seat : testing::kAllSeats) winners += t.view.IsYellow(StatusLabel(seat)) ? 1 : 0;
    EXPECT_GT(winners, 0);
    if (winners > 0) change += static_cast<int64_t>(t.s.Pot / winners) * winners;
  }
  return change;
}

void CheckInvariants(const testing::Table& t, Click click, const Before& b) {
  const TableState& s = t.s;
  int raisers = 0;
  for (Flag f : s.Raiser) raisers += f;
  ASSERT_LE(raisers, 1);
  ASSERT_EQ(s.Raiser[Player], 0);
  ASSERT_GE(s.ButtonPosition, 1);
  ASSERT_LE(s.ButtonPosition, 8);
  ASSERT_GE(s.LeadSeat, 1);
  ASSERT_LE(s.LeadSeat, 8);
  ASSERT_GE(s.Street, Streets::PreFlop);
  ASSERT_LE(s.Street, Streets::HandOver);
  ASSERT_GE(s.SeatsOut, 0);
  ASSERT_LE(s.SeatsOut, 7);

  const bool stay = t.Enabled(Button::btnstay);
  ASSERT_EQ(stay, t.Enabled(Button::btnpass));
  if (t.Enabled(Button::btnnew)) {
    ASSERT_FALSE(stay || t.Enabled(Button::btnbet));
  }
  if (stay) {
    // A hand in play: a pending raise reads "Call"; "Raise" is off only while one is pending.
    ASSERT_LT(s.Street, Streets::HandOver);
    ASSERT_NE(s.Folded[Player], 1);
    if (raisers > 0) {
      ASSERT_EQ(t.Caption(Button::btnstay), "Call");
    }
    if (!t.Enabled(Button::btnbet)) {
      ASSERT_EQ(raisers, 1);
    }
  }
  if (click == Click::Stay && b.street == Streets::PreFlop) {
    ASSERT_EQ(s.Street, Streets::Flop);
  }
  // Only a seat still in the hand is ever shown in yellow (a raise or a win).
  for (Seat seat : testing::kAllSeats)
    if (t.view.IsYellow(StatusLabel(seat))) {
      ASSERT_EQ(s.Folded[seat], 0) << seat;
    }
  for (Seat seat : testing::kAllSeats)
    ASSERT_EQ(t.ChipText(seat), std::to_string(s.Chips[seat])) << seat;
  if (stay) {
    ASSERT_EQ(t.view.Text(Label::betsize), std::to_string(s.Pot));
  }

  ASSERT_EQ(t.ChipSum() + s.Pot, b.total + ExpectedChange(t, click, b))
      << "click " << static_cast<int>(click);
}

// One game; returns the whole log of what the view was told, for the replay check.
std::vector<std::string> PlayRandomGame(uint32_t game, int clicks) {
  std::mt19937 rng(game);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  // Some seats start short or without chips, and the target is near, so that games end.
  std::map<std::string, int32_t> settings;
  for (const char* key :
       {"freak", "player", "geek", "master", "champ", "pinhead", "expert", "robot"}) {
    const int kind = pick(10);
    settings[std::string("cash/") + key] = kind < 7 ? 1200 : kind < 9 ? 1 + pick(30) : -pick(3);
  }
  settings["cash/until"] = 20 + pick(400);
  testing::Table t(game, settings);
  std::vector<std::string> log = t.view.events;

  for (int n = 0; n < clicks; ++n) {
    if (pick(8) == 0) t.game.betchange(1 + pick(5));
    if (pick(8) == 0) t.view.selected[static_cast<int>(RadioGroup::Levels)] = pick(4);
    std::vector<Click> enabled;
    if (t.Enabled(Button::btnnew)) enabled.push_back(Click::Deal);
    if (t.Enabled(Button::btnstay)) enabled.insert(enabled.end(), 3, Click::Stay);
    if (t.Enabled(Button::btnbet)) enabled.insert(enabled.end(), 2, Click::Raise);
    if (t.Enabled(Button::btnpass)) enabled.push_back(Click::Fold);
    if (enabled.empty()) break;  // the game is over
    const Click click = enabled[pick(static_cast<int>(enabled.size()))];
    const Before before = Snapshot(t);
    t.view.ClearLog();
    testing::Do(t, click);
    CheckInvariants(t, click, before);
    if (::testing::Test::HasFatalFailure()) {
      ADD_FAILURE() << "game " << game << " click " << n;
      break;
    }
    log.insert(log.end(), t.view.events.begin(), t.view.events.end());
  }
  return log;
}

// Fewer games under the sanitizers, which slow the evaluation down many times over.
#if defined(__SANITIZE_ADDRESS__)
constexpr uint32_t kGames = 500;
#else
constexpr uint32_t kGames = 2000;
#endif

TEST(RandomGames, InvariantsAndChipAccounting) {
  for (uint32_t game = 0; game < kGames; ++game) {
    PlayRandomGame(game, 30);
    if (HasFailure()) {
      ADD_FAILURE() << "first failing game " << game;
      return;
    }
  }
}

TEST(RandomGames, SameSeedAndClicksPlayTheSameGame) {
  for (uint32_t game = 0; game < 50; ++game)
    ASSERT_EQ(PlayRandomGame(game, 80), PlayRandomGame(game, 80)) << game;
  EXPECT_NE(PlayRandomGame(1, 80), PlayRandomGame(2, 80));
}

}  // namespace
}  // namespace flopwright
