// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of a random game of legal clicks that the long random-game tests share: the
// seats' starting chips (short stacks and empty seats among them) and a pick among the
// enabled action buttons, Check/Call and Raise weighted so that hands go on to the showdown.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/ports/controls.h"
#include "tools/recording/recording_view.h"

namespace flopwright::testing {

// `pick(n)` draws one of 0..n-1.
template <typename Pick>
void SetRandomStartingChips(RecordingView& view, Pick& pick) {
  for (const char* key :
       {"freak", "player", "geek", "master", "champ", "pinhead", "expert", "robot"}) {
    const int kind = pick(10);
    view.settings[std::string("cash/") + key] = kind < 7 ? 1200 : kind < 9 ? 1 + pick(30) : 0;
  }
  view.settings["cash/until"] = 20 + pick(400);
}

// One of the enabled action buttons, or nothing when none is (the game is over).
template <typename Pick>
std::optional<Control> RandomEnabledButton(const RecordingView& view, Pick& pick) {
  std::vector<Control> enabled;
  if (view.ButtonOf(Button::Deal).enabled) enabled.push_back(Control::Deal);
  if (view.ButtonOf(Button::CheckOrCall).enabled)
    enabled.insert(enabled.end(), 3, Control::CheckOrCall);
  if (view.ButtonOf(Button::Raise).enabled) enabled.insert(enabled.end(), 2, Control::Raise);
  if (view.ButtonOf(Button::Fold).enabled) enabled.push_back(Control::Fold);
  if (enabled.empty()) return std::nullopt;
  return enabled[static_cast<size_t>(pick(static_cast<int>(enabled.size())))];
}

}  // namespace flopwright::testing
