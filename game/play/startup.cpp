// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the table window: the settings file into the table state, the controls
// filled in, and the first hand dealt.
#include "game/play/game.h"
#include "game/ports/settings_keys.h"
#include "game/state/decimal.h"
#include "game/state/deck.h"
#include "game/state/saturate.h"
#include "game/state/seat_lists.h"

namespace flopwright {

void Game::StartUp(uint32_t seed) {
  TableState& s = state_;
  s.PotAwarded = false;
  s.CarriedPot = 0;
  SetButtonEnabled(Button::Deal, false);
  SetPanelVisible(false);
  s.LeadSeat = Robot;

  // One read of every key: a file read key by key can change between the keys, and a
  // read that fails throws before anything is written back. Every key goes back at once,
  // so the file holds all of them after the first start.
  std::array<SettingsValue, kSettingsKeys.size()> values{};
  for (std::size_t i = 0; i < kSettingsKeys.size(); ++i)
    values[i] = {kSettingsKeys[i].section, kSettingsKeys[i].key, kSettingsKeys[i].default_value};
  settings_.ReadAndWriteBack(values);
  for (std::size_t i = 0; i < kSettingsKeys.size(); ++i)
    kSettingsKeys[i].member(s) = values[i].value;

  // A value read from the file is not validated; one outside a group's items selects none.
  SelectItem(RadioGroup::CardBack,
             RadioItemOrNone(SaturatingSub(s.CardBackImage, kCardBackEgypt), 2));
  SelectItem(RadioGroup::Background, RadioItemOrNone(s.BackgroundChoice, 4));
  SetFieldText(Label::InitialCash, Decimal(s.InitialCash).view());
  SetFieldText(Label::Target, Decimal(s.UntilAmount).view());

  s.PlayerBetSum = 0;
  s.HandsDealt = 0;
  s.PlayerAggressive = true;
  s.AiThreshold = 100;
  SelectItem(RadioGroup::AiLevel, 0);

  SeedRandom(s, seed);
  startup_seed_ = seed;
  hands_stamped_ = 0;

  s.Street = Street::PreFlop;
  s.Folded = {};
  s.Raiser = {};
  s.SeatsOut = 0;
  InitDeck(s);

  s.SmallBet = 2;
  s.BigBet = 4;

  TellGameStarted(false);
  StartFirstHand();
}

}  // namespace flopwright
