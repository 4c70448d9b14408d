// SPDX-License-Identifier: GPL-3.0-or-later
// How a computer seat judges its position: the board alone, the fold and raise chances,
// and the level-gated look at the human's cards. Each decision draws one random number.
#pragma once

#include "table_state.h"

namespace flopwright {

void BoardOnlyValue(TableState& s);
void PeekAtPlayer(TableState& s);
void DecideStay(TableState& s);
void DecideRaise(TableState& s);

}  // namespace flopwright
