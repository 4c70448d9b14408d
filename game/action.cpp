// SPDX-License-Identifier: GPL-3.0-or-later
#include "action.h"

#include "game.h"

namespace flopwright {

namespace {

// The enabled check comes before the handler, so a click on a disabled button leaves the game
// untouched and is reported as DisabledButton.
ActionResult Click(Game& game, Button button, void (Game::*handler)()) {
  if (!game.view().ButtonEnabled(button)) return ActionResult::DisabledButton;
  (game.*handler)();
  return ActionResult::Performed;
}

// Compares with the selection the view holds: with item 2 selected, choosing 2 returns
// AlreadyChosen before anything is written. A null handler means that recording the selection is
// the whole effect.
ActionResult Choose(Game& game, RadioGroup group, int item, void (Game::*handler)(int)) {
  TableView& view = game.view();
  if (view.SelectedItem(group) == item) return ActionResult::AlreadyChosen;
  view.SelectItem(group, item);
  if (handler != nullptr) (game.*handler)(item);
  return ActionResult::Performed;
}

ActionResult Run(Game& game, void (Game::*handler)()) {
  (game.*handler)();
  return ActionResult::Performed;
}

}  // namespace

ActionResult Perform(Game& game, const Action& action) {
  TableView& view = game.view();
  // The signed copy serves items and spin positions. StartUp and NewGame take action.number
  // itself, because a seed may use all 32 bits and one above 2147483647 would turn negative here.
  const int number = static_cast<int>(action.number);
  switch (action.control) {
    case Control::StartUp:
      game.StartUp(action.number);
      return ActionResult::Performed;
    case Control::Deal:
      return Click(game, Button::btnnew, &Game::Deal);
    case Control::CheckOrCall:
      return Click(game, Button::btnstay, &Game::CheckOrCall);
    case Control::Raise:
      return Click(game, Button::btnbet, &Game::Raise);
    case Control::Fold:
      return Click(game, Button::btnpass, &Game::Fold);
    case Control::NewGame:
      game.NewGame(action.number);
      return ActionResult::Performed;
    // Typing only stores the text in the view. No Game method is called until a separate
    // EnterInitialCash action arrives, and the target field works the same way with EnterTarget.
    case Control::InitialCashText:
      view.SetLabelText(Label::money, action.text);
      return ActionResult::Performed;
    case Control::TargetText:
      view.SetLabelText(Label::until, action.text);
      return ActionResult::Performed;
    case Control::EnterInitialCash:
      return Run(game, &Game::EnterInitialCash);
    case Control::EnterTarget:
      return Run(game, &Game::EnterTarget);
    case Control::BetLimits:
      // The position it has already is no change, like a click at the end of the range.
      if (view.SpinPosition() == number) return ActionResult::AlreadyChosen;
      // The position is stored before ChangeLimits runs, so the view already holds the new one
      // when the handler starts.
      view.SetSpinPosition(number);
      game.ChangeLimits(number);
      return ActionResult::Performed;
    case Control::Level:
      return Choose(game, RadioGroup::Levels, number, nullptr);  // read by the next Deal
    case Control::Background:
      return Choose(game, RadioGroup::background, number, &Game::ChooseBackground);
    case Control::CardBack:
      return Choose(game, RadioGroup::cardbacks, number, &Game::ChooseCardBack);
    case Control::Options:
      return Run(game, &Game::ToggleOptions);
    case Control::CloseOptions:
      return Run(game, &Game::CloseOptions);
    case Control::About:
      return Run(game, &Game::ShowRules);
  }
  // Each Control enumerator returns from its own case, so only a value outside the enum gets here.
  return ActionResult::Performed;
}

}  // namespace flopwright
