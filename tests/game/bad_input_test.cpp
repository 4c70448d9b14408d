// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile text in the two amount fields through the handlers that read them ("Enter",
// "Enter" beside the target, "New game"), and the extreme amounts that "New game" takes:
// chips at the 32-bit limits must saturate, never wrap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/play/game.h"
#include "tests/game/stepped_game.h"
#include "tools/recording/recording_view.h"

namespace flopwright {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// Valid UTF-8 with no NUL: what a message box can show as it is.
bool IsShowableUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80         ? 1
                          : (c >> 5) == 6  ? 2
                          : (c >> 4) == 14 ? 3
                          : (c >> 3) == 30 ? 4
                                           : 0;
    if (n == 0 || c == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += n;
  }
  return true;
}

bool IsValidUtf8(std::string_view s) {
  std::string copy(s);
  std::replace(copy.begin(), copy.end(), '\0', ' ');
  return IsShowableUtf8(copy);
}

enum class Enter { Invalid, OffLimits, Accepted };

struct BadText {
  const char* what;
  std::string text;
  Enter enter;                   // both "Enter" buttons answer the same
  std::optional<int32_t> chips;  // what "New game" deals every seat; none: the error box
  friend void PrintTo(const BadText& c, std::ostream* out) { *out << c.what; }
};

const std::vector<BadText>& Cases() {
  static const std::vector<BadText> cases = {
      {"empty", "", Enter::Invalid, std::nullopt},
      {"only spaces", "     ", Enter::Invalid, std::nullopt},
      {"a tab", "\t", Enter::Invalid, std::nullopt},
      {"a line end after digits", "150\n", Enter::Invalid, std::nullopt},
      {"CR LF before digits", "\r\n150", Enter::Invalid, std::nullopt},
      {"a space after digits", "150 ", Enter::Invalid, std::nullopt},
      {"a NUL inside",
       std::string("1\0"
                   "50",
                   4),
       Enter::Invalid, std::nullopt},
      {"a terminal escape", "\x1b[31m150", Enter::Invalid, std::nullopt},
      {"a bell and a backspace", "15\a\b0", Enter::Invalid, std::nullopt},
      {"minus zero", "-0", Enter::OffLimits, 0},
      {"plus five", "+5", Enter::OffLimits, 5},
      {"plus a valid amount", "+150", Enter::Accepted, 150},
      {"a thousand leading zeros", std::string(1000, '0') + "150", Enter::Accepted, 150},
      {"the largest integer", "2147483647", Enter::OffLimits, kMax},
      {"one past the largest", "2147483648", Enter::Invalid, std::nullopt},
      {"the smallest integer", "-2147483648", Enter::OffLimits, kMin},
      {"one below the smallest", "-2147483649", Enter::Invalid, std::nullopt},
      {"a megabyte of nines", std::string(1 << 20, '9'), Enter::Invalid, std::nullopt},
      {"a hundred thousand letters", std::string(100000, 'x'), Enter::Invalid, std::nullopt},
      {"full-width digits", "\xef\xbc\x91\xef\xbc\x95\xef\xbc\x90", Enter::Invalid, std::nullopt},
      {"Arabic-Indic digits", "\xd9\xa1\xd9\xa5\xd9\xa0", Enter::Invalid, std::nullopt},
      {"a no-break space inside",
       "1\xc2\xa0"
       "50",
       Enter::Invalid, std::nullopt},
      {"a long run of full-width digits",
       [] {
         std::string s;
         for (int i = 0; i < 30; ++i) s += "\xef\xbc\x99";
         return s;
       }(),
       Enter::Invalid, std::nullopt},
      {"bytes that are not UTF-8",
       "\xff\xfe\x80"
       "150",
       Enter::Invalid, std::nullopt},
      {"hexadecimal", "0x96", Enter::Invalid, std::nullopt},
      {"a digit group", "1,500", Enter::Invalid, std::nullopt},
      {"two signs", "+-150", Enter::Invalid, std::nullopt},
      {"a sign alone", "-", Enter::Invalid, std::nullopt},
      {"below the range", "99", Enter::OffLimits, 99},
      {"above the range", "1000001", Enter::OffLimits, 1000001},
      {"the top of the range", "1000000", Enter::Accepted, 1000000},
  };
  return cases;
}

class BadInputTest : public ::testing::TestWithParam<BadText> {
 protected:
  BadInputTest() { game.StartUp(99); }
  RecordingView view;
  SteppedGame game{view, view};
  TableState& s = game.state();
};

TEST_P(BadInputTest, EnterAnswersWithItsMessageAndChangesOnlyWhatItAccepts) {
  const BadText& c = GetParam();
  for (const Label field : {Label::InitialCash, Label::Target}) {
    const auto chips = s.Chips;
    const int32_t pot = s.Pot;
    const auto settings = view.settings;
    game.SetFieldText(field, c.text);
    view.ClearLog();
    field == Label::InitialCash ? game.EnterInitialCash() : game.EnterTarget();

    const bool money = field == Label::InitialCash;
    const std::string accepted =
        money ? "New initial cash value confirmation" : "New until value confirmation";
    const std::string want = c.enter == Enter::Invalid     ? "Invalid value"
                             : c.enter == Enter::OffLimits ? "the value is off limits"
                                                           : accepted;
    EXPECT_EQ(view.messages, std::vector<std::string>{want}) << c.what;
    EXPECT_EQ(s.Pot, pot) << c.what;
    if (c.enter == Enter::Accepted) {
      EXPECT_EQ(money ? s.InitialCash : s.UntilAmount, *c.chips) << c.what;
      EXPECT_EQ(view.settings[money ? "cash/initial" : "cash/until"], *c.chips) << c.what;
      if (money) {
        for (int seat = 0; seat < kSeatCount; ++seat) EXPECT_EQ(s.Chips[seat], *c.chips) << c.what;
      }
    } else {
      EXPECT_EQ(s.InitialCash, 1200) << c.what;
      EXPECT_EQ(s.UntilAmount, 600) << c.what;
      EXPECT_EQ(s.Chips, chips) << c.what;
      EXPECT_EQ(view.settings, settings) << c.what;
    }
  }
}

TEST_P(BadInputTest, NewGameStartsWithAnyIntegerAndRefusesTheRestWithAShortErrorBox) {
  const BadText& c = GetParam();
  const auto chips = s.Chips;
  const auto hole = s.HoleCards;
  game.SetFieldText(Label::InitialCash, c.text);
  view.ClearLog();
  game.NewGame(5);

  ASSERT_FALSE(view.messages.empty()) << c.what;
  EXPECT_EQ(view.messages[0], "Are you sure?") << c.what;
  if (!c.chips) {
    ASSERT_EQ(view.messages.size(), 2u) << c.what;
    const std::string& error = view.messages[1];
    EXPECT_EQ(error.rfind("error: ", 0), 0u) << c.what;
    // The box names the text but stays readable however long the text is, and never cuts
    // a character of valid text in two.
    EXPECT_LE(error.size(), 200u) << c.what;
    if (IsValidUtf8(c.text)) {
      EXPECT_TRUE(IsValidUtf8(error)) << c.what << ": " << error;
    }
    EXPECT_EQ(s.Chips, chips) << c.what;
    EXPECT_EQ(s.HoleCards, hole) << c.what;
    EXPECT_EQ(s.InitialCash, 1200) << c.what;
    return;
  }
  EXPECT_EQ(view.messages.size(), 1u) << c.what;
  const int32_t v = *c.chips;
  EXPECT_EQ(s.InitialCash, v) << c.what;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    int32_t want = v;
    if (seat == Expert && v > 0) want = v - s.SmallBlind;
    if (seat == Robot && v > 0) want = v - s.BigBlind;
    EXPECT_EQ(s.Chips[seat], want) << c.what << ", seat " << seat;
  }
  EXPECT_EQ(s.Pot, v > 0 ? s.SmallBlind + s.BigBlind : 0) << c.what;  // what the blinds paid
  EXPECT_EQ(view.settings["cash/initial"], 1200) << c.what;           // "New game" stores nothing
}

INSTANTIATE_TEST_SUITE_P(Texts, BadInputTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<BadText>& param) {
                           std::string name;
                           for (const char ch : std::string(param.param.what))
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

// A table started by "New game" with every seat at `amount`.
class ExtremeAmountTest : public ::testing::Test {
 protected:
  void NewGameWith(const std::string& amount) {
    game.StartUp(3);
    game.SetFieldText(Label::InitialCash, amount);
    game.NewGame(11);
  }
  bool Enabled(Button b) const { return view.ButtonOf(b).enabled; }
  std::vector<Seat> Winners() const {
    std::vector<Seat> out;
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (view.IsYellow(StatusLabel(static_cast<Seat>(seat))))
        out.push_back(static_cast<Seat>(seat));
    return out;
  }
  RecordingView view;
  SteppedGame game{view, view};
  TableState& s = game.state();
};

TEST_F(ExtremeAmountTest, WinnersAtTheTopSaturateAndNoSeatReachesATargetBeyondIt) {
  NewGameWith("2147483647");
  ASSERT_EQ(s.Chips[Player], kMax);
  ASSERT_EQ(s.Chips[Expert], kMax - 1);
  ASSERT_EQ(s.Chips[Robot], kMax - 2);

  // The human folds at once: the seven computer seats share the three chips of the blinds.
  view.ClearLog();
  game.Fold();
  const std::vector<Seat> winners = Winners();
  ASSERT_FALSE(winners.empty());
  const int32_t share = 3 / static_cast<int32_t>(winners.size());
  for (Seat w : winners) {
    const int64_t unsaturated = int64_t{w == Expert  ? kMax - 1
                                        : w == Robot ? kMax - 2
                                                     : kMax} +
                                share;
    EXPECT_EQ(s.Chips[w], std::min<int64_t>(unsaturated, kMax)) << "seat " << w;
  }
  // The target is 2147483647 + 600, which no count of chips can reach: the game goes on.
  EXPECT_TRUE(view.messages.empty()) << view.messages.front();
  EXPECT_TRUE(Enabled(Button::Deal));

  // Thirty more hands, played by calling and checking, and raising now and then.
  for (int hand = 0; hand < 30; ++hand) {
    view.ClearLog();
    game.Deal();
    ASSERT_TRUE(Enabled(Button::CheckOrCall)) << "hand " << hand;
    for (int click = 0; click < 200 && Enabled(Button::CheckOrCall); ++click)
      (click % 3 == 1 && Enabled(Button::Raise)) ? game.Raise() : game.CheckOrCall();
    ASSERT_FALSE(Enabled(Button::CheckOrCall)) << "hand " << hand << " does not end";
    EXPECT_TRUE(view.messages.empty()) << "hand " << hand << ": " << view.messages.front();
    EXPECT_TRUE(Enabled(Button::Deal)) << "hand " << hand;
    // No count wrapped round: everything stays within what the hands could have moved.
    for (int seat = 0; seat < kSeatCount; ++seat) {
      EXPECT_GE(s.Chips[seat], kMax - 100000) << "hand " << hand << ", seat " << seat;
      EXPECT_EQ(view.Text(ChipLabel(static_cast<Seat>(seat))), std::to_string(s.Chips[seat]));
    }
    EXPECT_GE(s.Pot, 3);
    EXPECT_LE(s.Pot, 100000);
  }
}

TEST_F(ExtremeAmountTest, AHumanAtTheBottomWhoCallsStaysThereInsteadOfWrapping) {
  NewGameWith("-2147483648");
  ASSERT_EQ(s.Chips[Player], kMin);
  EXPECT_EQ(s.Pot, 0);  // no seat can pay a blind, so the pot holds nothing
  view.ClearLog();
  game.CheckOrCall();  // answers Robot's big blind: pays the small bet it does not have
  EXPECT_EQ(s.Chips[Player], kMin);
  EXPECT_EQ(view.Text(Label::PlayerChips), "-2147483648");
  EXPECT_EQ(s.Pot, 2);
  // The hand plays out with nobody in it, and the next Deal ends the game.
  for (int click = 0; click < 20 && Enabled(Button::CheckOrCall); ++click) game.CheckOrCall();
  EXPECT_FALSE(Enabled(Button::CheckOrCall));
  EXPECT_EQ(view.Text(Label::Result), "");
  view.ClearLog();
  game.Deal();
  EXPECT_EQ(view.messages, std::vector<std::string>{"You lose!"});
}

}  // namespace
}  // namespace flopwright
