// SPDX-License-Identifier: GPL-3.0-or-later
// The recording view of the replay: records like the tests' view, and keeps radio groups to
// their items as the window's groups do.
#pragma once

#include "tools/recording/recording_view.h"

namespace flopwright::replay {

class ReplayView : public RecordingView {
 public:
  // An item number outside the group (a card back or background value out of range read
  // from the file) leaves no item chosen.
  void SelectItem(RadioGroup group, int item) override;
};

// Number of items of each radio group: Levels, background, cardbacks.
inline constexpr std::array<int, 3> kRadioItemCounts = {4, 4, 2};

}  // namespace flopwright::replay
