// SPDX-License-Identifier: GPL-3.0-or-later
// The menu commands "New game", "Options" and "About", and the options panel.
#include <algorithm>
#include <optional>
#include <string>

#include "game/play/game.h"
#include "game/state/deck.h"
#include "game/state/edit_integer.h"

namespace flopwright {

namespace {

constexpr int32_t kLowestAmount = 100;
constexpr int32_t kHighestAmount = 1000000;

// The conversion error of "New game"; a very long text is shortened so the box stays usable.
std::string NotAnIntegerMessage(std::string_view text) {
  constexpr std::size_t kShown = 40;
  std::size_t cut = std::min(text.size(), kShown);
  // Never cut inside a UTF-8 character: back up over continuation bytes.
  if (cut < text.size())
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  std::string shown(text.substr(0, cut));
  if (cut < text.size()) shown += "...";
  return "'" + shown + "' is not a valid integer value";
}

// Reads one of the two amount fields for its "Enter" button; shows the refusal itself.
std::optional<int32_t> ReadAmount(TableView& view, std::string_view text) {
  const std::optional<int32_t> v = ParseEditInteger(text);
  if (!v) {
    view.ShowMessage("", "Invalid value");
    return std::nullopt;
  }
  if (*v < kLowestAmount || *v > kHighestAmount) {
    view.ShowMessage("", "the value is off limits");
    return std::nullopt;
  }
  return v;
}

}  // namespace

void Game::NewGame(uint32_t seed) {
  TableState& s = state_;
  // Seeded before the question, so declining still changes the next shuffles.
  SeedRandom(s, seed);
  if (!view_.Ask("New game", "Are you sure?")) return;

  const std::string text = controls_.money;
  const std::optional<int32_t> v = ParseEditInteger(text);
  if (!v) {
    view_.ShowError(NotAnIntegerMessage(text));
    return;
  }
  s.Chips.fill(*v);
  s.InitialCash = *v;
  TellGameStarted(true);

  s.Raiser.fill(0);
  s.Folded.fill(0);
  s.Street = Street::PreFlop;
  s.SeatsOut = 0;
  s.CarriedPot = 0;  // a new game starts with every chip in the seats' hands

  EnableButtons(true);
  StartFirstHand();
}

void Game::ToggleOptions() {
  SetPanelVisible(!controls_.panel_visible);
}

void Game::CloseOptions() {
  SetPanelVisible(false);
}

void Game::EnterInitialCash() {
  const std::optional<int32_t> v = ReadAmount(view_, controls_.money);
  if (!v) return;
  state_.InitialCash = *v;
  view_.ShowMessage("", "New initial cash value confirmation");
  settings_.WriteInteger("Cash", "initial", *v);
  // In the middle of a hand as well: the pot, the cards and the street stay as they are.
  state_.Chips.fill(*v);
  Tell(play::InitialCashEntered{*v});
  // A seat that started the hand without chips is back in it now; left counted as out, its
  // fold would be counted twice and the human paid while other seats are still in.
  int32_t out = 0;
  for (Seat seat : kComputerSeats) out += state_.Folded[seat];
  state_.SeatsOut = out;
}

void Game::EnterTarget() {
  const std::optional<int32_t> v = ReadAmount(view_, controls_.until);
  if (!v) return;
  state_.UntilAmount = *v;
  Tell(play::TargetEntered{*v});
  view_.ShowMessage("", "New until value confirmation");
  settings_.WriteInteger("Cash", "until", *v);
}

void Game::ChangeLimits(int position) {
  if (position < 1 || position > 5) return;  // the control's range; nothing wraps
  state_.SmallBet = 2 * position;
  state_.BigBet = 4 * position;
  Tell(play::LimitsChanged{state_.SmallBet, state_.BigBet});
}

void Game::ChooseBackground(int item) {
  const int32_t shown = state_.BackgroundChoice;
  state_.BackgroundChoice = item;
  try {
    settings_.WriteInteger("Background", "Color", item);
  } catch (const SettingsWriteError&) {
    // Nothing was painted: the table, and the item chosen on it, stay at what it shows.
    state_.BackgroundChoice = shown;
    SelectItem(RadioGroup::Background, RadioItemOrNone(shown, 4));
    throw;
  }
  // The whole table repainted as a step of play: its cards as DrawCards settles them.
  view_.PaintBackground(state_.BackgroundChoice);
  DrawCards();
}

void Game::ChooseCardBack(int item) {
  if (item == 0) state_.CardBackImage = kCardBackEgypt;
  if (item == 1) state_.CardBackImage = kCardBackPalmTree;
  DrawCards();
  settings_.WriteInteger("Card", "back", state_.CardBackImage);
}

void Game::ShowRules() {
  view_.ShowRulesWindow();
}

}  // namespace flopwright
