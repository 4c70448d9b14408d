// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/play/game.h"
#include "game/ports/action.h"
#include "game/ports/controls.h"

namespace flopwright {

namespace {

constexpr Button ButtonOf(Control control) {
  switch (control) {
    case Control::CheckOrCall:
      return Button::CheckOrCall;
    case Control::Raise:
      return Button::Raise;
    case Control::Fold:
      return Button::Fold;
    default:
      return Button::Deal;
  }
}

constexpr bool IsButton(Control control) {
  return control == Control::Deal || control == Control::CheckOrCall || control == Control::Raise ||
         control == Control::Fold;
}

constexpr RadioGroup GroupOf(Control control) {
  return control == Control::Level        ? RadioGroup::AiLevel
         : control == Control::Background ? RadioGroup::Background
                                          : RadioGroup::CardBack;
}

constexpr bool IsRadioItem(Control control) {
  return control == Control::Level || control == Control::Background ||
         control == Control::CardBack;
}

ActionResult Choose(Game& game, RadioGroup group, int item, void (Game::*handler)(int)) {
  game.SelectItem(group, item);
  if (handler != nullptr) (game.*handler)(item);
  return ActionResult::Performed;
}

ActionResult Dispatch(Game& game, const Action& action);

ActionResult Run(Game& game, void (Game::*handler)()) {
  (game.*handler)();
  return ActionResult::Performed;
}

}  // namespace

ActionResult Game::Allows(const Action& action) const {
  const ControlInfo& info = InfoOf(action.control);
  if (info.argument == ControlArgument::Number &&
      (action.number < info.low || action.number > info.high))
    return ActionResult::OutOfRange;
  if (IsButton(action.control) && !controls_.Enabled(ButtonOf(action.control)))
    return ActionResult::DisabledButton;
  const int number = static_cast<int>(action.number);
  // The position it has already is no change, like a click at the end of the range.
  if (action.control == Control::BetLimits && controls_.spin_position == number)
    return ActionResult::AlreadyChosen;
  if (IsRadioItem(action.control) && controls_.Selected(GroupOf(action.control)) == number)
    return ActionResult::AlreadyChosen;
  return ActionResult::Performed;
}

ActionResult Perform(Game& game, const Action& action) {
  if (const ActionResult allowed = game.Allows(action); allowed != ActionResult::Performed)
    return allowed;
  // The frames of the click's steps, then its final frame, also after a failed write.
  game.BeginClick();
  ActionResult result = ActionResult::Performed;
  try {
    result = Dispatch(game, action);
  } catch (...) {
    game.EndClick();
    throw;
  }
  game.EndClick();
  return result;
}

namespace {

ActionResult Dispatch(Game& game, const Action& action) {
  const int number = static_cast<int>(action.number);
  switch (action.control) {
    case Control::StartUp:
      game.StartUp(action.number);
      return ActionResult::Performed;
    case Control::Deal:
      return Run(game, &Game::Deal);
    case Control::CheckOrCall:
      return Run(game, &Game::CheckOrCall);
    case Control::Raise:
      return Run(game, &Game::Raise);
    case Control::Fold:
      return Run(game, &Game::Fold);
    case Control::NewGame:
      game.NewGame(action.number);
      return ActionResult::Performed;
    case Control::InitialCashText:
      game.SetFieldText(Label::InitialCash, action.text);
      return ActionResult::Performed;
    case Control::TargetText:
      game.SetFieldText(Label::Target, action.text);
      return ActionResult::Performed;
    case Control::EnterInitialCash:
      return Run(game, &Game::EnterInitialCash);
    case Control::EnterTarget:
      return Run(game, &Game::EnterTarget);
    case Control::BetLimits:
      game.SetSpinPosition(number);
      game.ChangeLimits(number);
      return ActionResult::Performed;
    case Control::Level:
      return Choose(game, RadioGroup::AiLevel, number, nullptr);  // read by the next Deal
    case Control::Background:
      return Choose(game, RadioGroup::Background, number, &Game::ChooseBackground);
    case Control::CardBack:
      return Choose(game, RadioGroup::CardBack, number, &Game::ChooseCardBack);
    case Control::Options:
      return Run(game, &Game::ToggleOptions);
    case Control::CloseOptions:
      return Run(game, &Game::CloseOptions);
    case Control::About:
      return Run(game, &Game::ShowRules);
  }
  return ActionResult::Performed;
}

}  // namespace

}  // namespace flopwright
