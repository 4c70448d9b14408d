// SPDX-License-Identifier: GPL-3.0-or-later
// One thing the player does to the table window, as a plain value, and the one place that
// performs it on a Game. The window's signal handlers, omaha-replay, the soak and the tests
// all go through Perform, so each control's rules are written once.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/ports/controls.h"

namespace flopwright {

class Game;

struct Action {
  Action(Control c = Control::Deal, uint32_t n = 0, std::string t = {})
      : control(c), number(n), text(std::move(t)) {}

  Control control;
  uint32_t number;  // the seed, the spin position or the item
  std::string text;
  friend bool operator==(const Action&, const Action&) = default;
};

enum class ActionResult {
  Performed,
  DisabledButton,  // a click of a disabled button runs nothing
  AlreadyChosen,   // the radio item or spin position already chosen runs nothing
  OutOfRange,      // a number outside the control's range (kControls) runs nothing
};

// Performs the action as the window does: a disabled button runs nothing, choosing what
// is chosen already runs nothing, and an item or position outside the control's range is
// refused (no handler runs, nothing is written). A failed settings write propagates as
// SettingsWriteError, ending the handler there.
ActionResult Perform(Game& game, const Action& action);

}  // namespace flopwright
