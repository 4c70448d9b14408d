// SPDX-License-Identifier: GPL-3.0-or-later
// The table window's controls as the game knows them: one table that the actions, the
// replay reader and the window share, and the state of every control, which the game
// holds and the window only shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/ports/table_view.h"

namespace flopwright {

// Every control of the window that the player acts on, and the window's opening.
enum class Control {
  StartUp,           // the window opens; number: the seed
  Deal,              // btnnew
  CheckOrCall,       // btnstay
  Raise,             // btnbet
  Fold,              // btnpass
  NewGame,           // the menu's "New game"; number: the seed (the clock)
  InitialCashText,   // text: typed into `money`
  TargetText,        // text: typed into `until`
  EnterInitialCash,  // "Enter" beside `money`
  EnterTarget,       // "Enter" beside `until`
  BetLimits,         // number: the spin control's new position, 1..5
  Level,             // number: the item of `Levels` chosen, 0..3
  Background,        // number: the item of `background` chosen, 0..3
  CardBack,          // number: the item of `cardbacks` chosen, 0..1
  Options,           // the menu's "Options"
  CloseOptions,      // the panel's "Close"
  About,             // the menu's "About"
};

// What follows a control's replay keyword.
enum class ControlArgument {
  None,          // "deal"
  Number,        // "spin 3": one decimal number in [low, high]
  Text,          // "money 500": the rest of the line after one space
  SeedAndAnswer  // "newgame 7 yes"
};

struct ControlInfo {
  Control control;
  std::string_view object_name;  // the window's control, as other programs find it
  std::string_view keyword;      // the line omaha-replay reads
  ControlArgument argument;
  uint32_t low = 0;  // the range of a Number
  uint32_t high = 0;
};

// In Control order.
inline constexpr std::array<ControlInfo, 17> kControls = {{
    {Control::StartUp, "", "seed", ControlArgument::Number, 0, 4294967295u},
    {Control::Deal, "btnnew", "deal", ControlArgument::None},
    {Control::CheckOrCall, "btnstay", "stay", ControlArgument::None},
    {Control::Raise, "btnbet", "raise", ControlArgument::None},
    {Control::Fold, "btnpass", "fold", ControlArgument::None},
    {Control::NewGame, "Pokervariant1", "newgame", ControlArgument::SeedAndAnswer},
    {Control::InitialCashText, "money", "money", ControlArgument::Text},
    {Control::TargetText, "until", "until", ControlArgument::Text},
    {Control::EnterInitialCash, "enter", "enter", ControlArgument::None},
    {Control::EnterTarget, "unenter", "unenter", ControlArgument::None},
    {Control::BetLimits, "UpDown1", "spin", ControlArgument::Number, 1, 5},
    {Control::Level, "Levels", "level", ControlArgument::Number, 0, 3},
    {Control::Background, "background", "background", ControlArgument::Number, 0, 3},
    {Control::CardBack, "cardbacks", "cardback", ControlArgument::Number, 0, 1},
    {Control::Options, "Options1", "options", ControlArgument::None},
    {Control::CloseOptions, "Close", "close", ControlArgument::None},
    {Control::About, "About", "about", ControlArgument::None},
}};

constexpr const ControlInfo& InfoOf(Control control) {
  return kControls[static_cast<size_t>(control)];
}

static_assert([] {
  for (size_t i = 0; i < kControls.size(); ++i)
    if (static_cast<size_t>(kControls[i].control) != i) return false;
  return true;
}());

// The radio item that shows a value read from the settings or kept in the table: the value
// itself when the group has such an item, else none (-1).
constexpr int RadioItemOrNone(int32_t item, int item_count) {
  return item >= 0 && item < item_count ? static_cast<int>(item) : -1;
}

// The state of every control, as the game last set it; the window shows it and never
// holds a value of its own.
struct ControlState {
  std::array<bool, kButtonCount> enabled = {true, true, true, true};
  std::array<std::string, kButtonCount> caption = {"Deal", "Check", "Raise", "Fold"};
  std::string money;  // the edit fields' texts
  std::string until;
  std::array<int, 3> selected = {-1, -1, -1};  // per RadioGroup, -1 when none is chosen
  int spin_position = 1;  // UpDown1 starts at 1 and keeps its place across new games
  bool panel_visible = false;

  bool Enabled(Button b) const { return enabled[static_cast<size_t>(b)]; }
  // No button is enabled only once a game has ended: New game starts another.
  bool GameOver() const {
    for (bool on : enabled)
      if (on) return false;
    return true;
  }
  int Selected(RadioGroup g) const { return selected[static_cast<size_t>(g)]; }
  const std::string& FieldText(Label field) const { return field == Label::Target ? until : money; }
};

}  // namespace flopwright
