// SPDX-License-Identifier: GPL-3.0-or-later
// The game as it stands, read only: its state and its controls. What the announcements'
// answers read, so that they need nothing of the handlers; a Game gives one.
#pragma once

#include "game/ports/controls.h"
#include "game/state/table_state.h"

namespace flopwright {

struct TableNow {
  const TableState& state;
  const ControlState& controls;
};

}  // namespace flopwright
